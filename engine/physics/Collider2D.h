#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

class PhysicsModule;

// A collider on a scene object: a Box2D sensor that follows the object's transform. It takes
// part while it is enabled and its object is active; disabling, hiding or destroying it ends
// its contacts at once and takes it out of every query. Sizes are in the object's local units
// (design pixels under a UI root), scaled by the object's world scale.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset;

    void OnEnable() override;
    void OnDisable() override;
    void OnMarkedForDestroy() override;
    void OnUnmarkedForDestroy() override;
    void OnDestroy() override;

    ColliderId Id() const { return id_; }
    // Takes up a changed trigger flag or object layer: the collider leaves and comes back, so
    // its contacts end and begin again at the next step.
    void Rebuild();
    void SetTrigger(bool trigger);
    // World-space centre and half extents of its bounding box, for taps and debugging.
    Vec2 WorldCenter() const;

protected:
    virtual ColliderDesc Describe() const = 0;
    void Reshape();

private:
    friend class PhysicsModule;
    friend class Rigidbody2D;
    ColliderId id_ = 0;
    // The physics module's caches: the world stamp of the last pose handed to the world, the
    // draw order last handed on, and whether the body is a real dynamic one.
    uint64_t poseStamp_ = 0;
    bool posed_ = false;
    int drawOrder_ = 0;
    bool drawOrderSet_ = false;
    bool dynamic_ = false;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    static void Fields(FieldTable<BoxCollider2D>& t);
    VEX_COMPONENT(BoxCollider2D)
    // Resizes at once (colliders are resized in play).
    void SetSize(Vec2 newSize);
    void SetOffset(Vec2 newOffset);

protected:
    ColliderDesc Describe() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    static void Fields(FieldTable<CircleCollider2D>& t);
    VEX_COMPONENT(CircleCollider2D)

protected:
    ColliderDesc Describe() const override;
};

// Makes the object's collider a real dynamic body: it falls under gravity and takes forces,
// and its position is written back to the transform after each step. Needs a collider on the
// same object (added before or after).
class Rigidbody2D : public Component {
public:
    float mass = 1;
    float gravityScale = 1;
    static void Fields(FieldTable<Rigidbody2D>& t);
    VEX_COMPONENT(Rigidbody2D)
    void Start() override;
    // Removing the body hands its collider back to the transform at once: the object stays
    // where it is and follows its transform again.
    void OnMarkedForDestroy() override;
    // In world units × mass per second²; applied on the next step only.
    void AddForce(Vec2 force);

private:
    friend class PhysicsModule;
    friend class Collider2D;
    Vec2 pendingForce_;
    bool dynamic_ = false;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* object = nullptr;
    float distance = 0;
    Vec2 point;
};

// Queries on the current engine's colliders. Results are in a fixed order: by distance, then
// higher draw order first, then creation order.
class Physics2D {
public:
    static constexpr uint32_t kDefaultRaycastLayers = PhysicsWorld::kDefaultRaycastLayers;
    static constexpr uint32_t kAllLayers = PhysicsWorld::kAllLayers;
    static std::vector<RaycastHit2D> RaycastAll(
        Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
        uint32_t layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     uint32_t layerMask = kAllLayers);
};

}  // namespace vex
