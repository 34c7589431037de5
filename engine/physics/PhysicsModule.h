#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace vex {

// The engine's physics: one PhysicsWorld whose colliders follow their objects. At frame
// step 3 it moves every collider to its transform, steps the world by the scaled frame time
// (nothing steps at time scale 0), writes real dynamic bodies back to their transforms and
// then delivers the step's contacts (a collider whose transform and ancestors have not changed
// since the last step keeps its pose without being read again): each side's object gets trigger
// enter (when either side is a trigger) or collision enter with the other side's object; objects
// already marked for destruction get none.
//
// Which pairs may meet at all is the game's to say (SetContactFilter): a pair it keeps apart
// costs the world no overlap tests, and nothing is delivered for it.
class PhysicsModule : public EngineModule {
public:
    // A collider's category and mask bits (see ColliderDesc::category).
    struct ContactFilter {
        uint16_t category = 0x0001;
        uint16_t mask = 0xffff;
    };
    using ContactFilterFn = std::function<ContactFilter(const GameObject&)>;
    static PhysicsModule& Install(Engine& engine);
    // The current engine's module, or none when physics is not installed.
    static PhysicsModule* Current();

    PhysicsWorld world;
    // Tie-break for queries: a higher draw order wins (set by the renderer). Read for every
    // collider at the first query after a step (or after a collider joins), and handed on to
    // the world only where it changed; frames without queries never read it.
    std::function<int(GameObject&)> drawOrderOf;
    // Brings the world's draw orders up to date before a query (Physics2D does this).
    void RefreshDrawOrders();

    // Gives every collider the bits FILTER returns for its object, now for those in the world
    // and from then on whenever one joins it (enabled, rebuilt); none puts back the defaults.
    // Read only then: an object that gains a tag or a component later keeps its bits until its
    // collider is rebuilt or the filter set again.
    void SetContactFilter(ContactFilterFn filter);

    void Step(double dt);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    Collider2D* ColliderOf(ColliderId id) const;
    static Pose PoseOf(const GameObject& object);

private:
    void Deliver(GameObject* receiver, GameObject* other, bool trigger);

    ContactFilter FilterOf(const GameObject& object) const;

    std::vector<Handle<Collider2D>> colliders_;
    ContactFilterFn contactFilter_;
    bool drawOrdersFresh_ = false;  // since the last step
    friend class Collider2D;
};

}  // namespace vex
