#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace vex {

// World units throughout (the screen is about two units tall); angles in radians,
// counter-clockwise.
struct Vec2f {
    float x = 0.0f;
    float y = 0.0f;
};

// Where a collider's owner is: position, rotation and the scale that multiplies the collider's
// size and offset. A negative scale mirrors the offset; the size uses its magnitude.
struct Pose {
    Vec2f position;
    float angle = 0.0f;
    Vec2f scale{1.0f, 1.0f};
};

// Everything a collider is made from. Size, radius and offset are in the owner's local units and
// are multiplied by the pose's scale (a circle by the larger of |scale.x| and |scale.y|).
struct ColliderDesc {
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec2f size{1.0f, 1.0f};  // box: full width and height
    float radius = 0.5f;     // circle
    Vec2f offset;            // shape centre relative to the pose's origin
    bool isTrigger = false;
    int layer = 0;  // 0..31; see PhysicsWorld::kIgnoreRaycastLayer
    // Which pairs may make contacts: two colliders do only when each one's mask holds a bit of
    // the other's category. The defaults let everything meet everything. Queries ignore both.
    uint16_t category = 0x0001;
    uint16_t mask = 0xffff;
    // Query tie-breaks, only compared between results at the same distance: higher draw order
    // first, then lower creation order. Creation order also fixes the order of contact events.
    int drawOrder = 0;
    uint64_t creationOrder = 0;
    void* user = nullptr;  // handed back untouched in events and hits; never dereferenced here
};

// 0 is never a valid id. Ids are not reused, so a stale id after Remove stays harmless.
using ColliderId = uint32_t;

// The 2D collision world on Box2D. Knows nothing of scene objects: every collider is one sensor
// fixture on its own body and is named by its id.
//
// Two kinds of body:
// - followers (the default) go exactly where SetPose puts them and are never moved by the
//   simulation; nothing ever pushes anything, since all fixtures are sensors;
// - dynamic bodies (MakeDynamic) fall under gravity and accept forces; read GetPose after Step.
//
// Contacts: a contact begins when two enabled colliders start to overlap, however that happens
// (moved into each other, created overlapping, enabled while overlapping). It is reported once,
// by the Step during which it began; ending contacts are not reported. Shapes are shrunk by
// kTouchTolerance on every side, so colliders touching edge to edge (or overlapping by less than
// twice that) do not begin a contact; queries see the same, slightly shrunk shapes.
//
// Single-threaded. Nothing calls back into game code: Step only returns its events, so every
// method may be called at any time outside Step, including while handling those events.
// Methods given an unknown id (0, removed) do nothing and log a warning, except Remove, which
// quietly ignores it, and the const getters, which return neutral values.
class PhysicsWorld {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    // The default filter of every query: every layer but "Ignore Raycast".
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    // World units taken off every side of every shape (see above).
    static constexpr float kTouchTolerance = 1e-4f;
    // A ray of unlimited length is cast this far (world units).
    static constexpr float kUnlimitedRayLength = 1e6f;
    // The farthest a collider reaches from the origin, in world units on each axis: positions,
    // scaled offsets and half extents beyond it are clamped to it (Box2D aborts on coordinates
    // that overflow once scaled to its units). Queries from beyond it find nothing.
    static constexpr float kMaxCoordinate = 1e6f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Gravity starts at (0, -9.81) world units per second squared.
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Adds an enabled follower collider at POSE. If it overlaps another enabled collider, that
    // contact begins at the next Step. Returns 0 (and logs an error) when DESC or POSE holds a
    // non-finite number; a layer outside 0..31 is logged and taken as 0; a pose or shape reaching
    // past kMaxCoordinate is clamped to it, with a log line (once a collider).
    ColliderId Add(const ColliderDesc& desc, const Pose& pose);
    // At once: its contacts end, it leaves every query, and no event of a later Step names it.
    void Remove(ColliderId id);
    bool Contains(ColliderId id) const;

    // Disabling takes the collider out of every query and ends its contacts at once; enabling it
    // while it overlaps another begins that contact again at the next Step.
    void SetEnabled(ColliderId id, bool enabled);
    bool IsEnabled(ColliderId id) const;  // false for unknown ids

    // Teleports the body. A follower's velocity is zeroed; a dynamic body keeps its velocity.
    // A changed scale resizes the shape. Contacts that result begin at the next Step.
    void SetPose(ColliderId id, const Pose& pose);
    // The body's pose: for a dynamic body the simulated one, otherwise the last one set.
    Pose GetPose(ColliderId id) const;

    // Resizing keeps current contacts that still overlap (no second begin); new overlaps begin
    // at the next Step. The shape kind is fixed at Add: these log a warning on the other kind.
    void SetBox(ColliderId id, Vec2f size, Vec2f offset);
    void SetCircle(ColliderId id, float radius, Vec2f offset);
    void SetDrawOrder(ColliderId id, int drawOrder);
    // Changes which pairs may make contacts (see ColliderDesc::category). A pair in contact that
    // the new bits part ends at once, with no event; a pair they newly allow begins at the next
    // Step when it overlaps then.
    void SetContactFilter(ColliderId id, uint16_t category, uint16_t mask);
    void* GetUser(ColliderId id) const;  // nullptr for unknown ids

    // Makes the body a real dynamic one: MASS (> 0, else 1) and a gravity scale multiplying the
    // world's gravity. Rotation stays fixed. Speed is capped at 0.5 world units per step (30
    // units per second at 1/60 s).
    void MakeDynamic(ColliderId id, float mass, float gravityScale);
    // Back to a follower: velocity zeroed, stays where the simulation left it until SetPose.
    void MakeFollower(ColliderId id);
    bool IsDynamic(ColliderId id) const;
    // Force in mass x world units per second squared, acting during the next Step only
    // (velocity change = force x dt / mass). Dynamic bodies only; logs a warning on a follower.
    void ApplyForce(ColliderId id, Vec2f force);
    void SetGravity(Vec2f gravity);
    Vec2f GetGravity() const;

    struct ContactEvent {
        ColliderId a = 0;  // a has the lower creation order (then the lower id)
        ColliderId b = 0;
        void* userA = nullptr;
        void* userB = nullptr;
        bool trigger = false;  // either side is a trigger
    };
    // Advances the simulation by DT seconds (negative or non-finite counts as 0) and returns the
    // contacts that began during it, sorted by (a's creation order, b's creation order), ids
    // breaking ties. Dynamic bodies are tested where the step leaves them, followers where
    // SetPose put them. A DT of 0 moves nothing but still finds the contacts that began.
    //
    // Deliver the events in order and skip one when IsLive(event) is false: a handler that
    // removes or disables a collider must keep it from getting the rest of this step's events.
    std::vector<ContactEvent> Step(float dt);
    // Both sides still exist and are enabled.
    bool IsLive(const ContactEvent& event) const;

    struct Hit {
        ColliderId id = 0;
        void* user = nullptr;
        float distance = 0.0f;  // world units from the origin along the ray
        Vec2f point;            // where the ray enters the shape (the origin when inside)
    };
    // Every enabled collider on a layer in LAYERMASK that the ray touches within MAXDISTANCE
    // (kInfinity allowed), triggers included, each once, nearest first. A collider containing
    // the origin hits at distance 0; with a zero DIRECTION only those hit. Ties: higher draw
    // order first, then lower creation order, then lower id.
    std::vector<Hit> RayCastAll(Vec2f origin, Vec2f direction, float maxDistance = kInfinity,
                                uint32_t layerMask = kDefaultRaycastLayers) const;
    // Enabled colliders containing P, in the tie order above.
    std::vector<ColliderId> OverlapPoint(Vec2f p, uint32_t layerMask = kDefaultRaycastLayers) const;
    // Enabled colliders overlapping the circle (touching counts), in the tie order above. A
    // negative or non-finite radius finds nothing.
    std::vector<ColliderId> OverlapCircle(Vec2f centre, float radius,
                                          uint32_t layerMask = kDefaultRaycastLayers) const;

    size_t ColliderCount() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace vex
