/*
 * Ties scene objects to the physics world: colliders join it as they are enabled, follow their
 * transforms, and get the contacts found by each step. Step runs in a fixed order: poses and
 * forces go in, the world steps, dynamic positions come back, then contact handlers run, so
 * handlers see the positions after the step. The module and the components share the collider's
 * id, where 0 means not in the world, and its cached pose stamp, draw order and dynamic flag.
 * Queries first bring draw orders up to date, then turn world ids back into components.
 */
#include "engine/physics/PhysicsModule.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/scene/World.h"

namespace vex {

// Calling it again returns the module already there, so the physics phase is added only once. The
// callback reads deltaTime when it runs, not at installation.
PhysicsModule& PhysicsModule::Install(Engine& engine) {
    if (PhysicsModule* existing = engine.GetModule<PhysicsModule>()) return *existing;
    PhysicsModule* module = engine.AddModule(std::make_unique<PhysicsModule>());
    Engine* owner = &engine;
    engine.AddPhase(Engine::Phase::Physics,
                    [module, owner] { module->Step(owner->world.time.deltaTime); });
    return *module;
}

PhysicsModule* PhysicsModule::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetModule<PhysicsModule>() : nullptr;
}

Pose PhysicsModule::PoseOf(const GameObject& object) {
    Pose pose;
    Affine2 m = object.transform.WorldMatrix();
    pose.position = {m.tx, m.ty};
    // Transforms hold degrees and the world takes radians: 90 becomes about 1.571.
    pose.angle = object.transform.Rotation() * std::numbers::pi_v<float> / 180.0f;
    // Signed: a mirrored object mirrors its collider's offset, as drawing and taps do.
    Vec3 s = object.transform.LossyScale();
    pose.scale = {s.x, s.y};
    return pose;
}

void PhysicsModule::Register(Collider2D& collider) {
    colliders_.emplace_back(&collider);
}

void PhysicsModule::Unregister(Collider2D& collider) {
    std::erase_if(colliders_, [&](const Handle<Collider2D>& h) {
        Collider2D* c = h.Get();
        // Handles that no longer resolve are dropped along with the given collider.
        return !c || c == &collider;
    });
}

void PhysicsModule::RefreshDrawOrders() {
    // Without a drawOrderOf the flag stays false, so a callback set later takes effect at the next
    // query.
    if (drawOrdersFresh_ || !drawOrderOf) return;
    drawOrdersFresh_ = true;
    for (const auto& h : colliders_) {
        Collider2D* c = h.Get();
        if (!c || !c->Id()) continue;
        // The callback runs while colliders_ is being walked, so it must not enable or disable
        // colliders: that would change the vector under the loop.
        const int order = drawOrderOf(*c->gameObject());
        // drawOrderSet_ matters after a rejoin: the world's new entry knows nothing of the cached
        // order, so even an equal value has to be sent again.
        if (c->drawOrderSet_ && order == c->drawOrder_) continue;
        c->drawOrder_ = order;
        c->drawOrderSet_ = true;
        world.SetDrawOrder(c->Id(), order);
    }
}

PhysicsModule::ContactFilter PhysicsModule::FilterOf(const GameObject& object) const {
    return contactFilter_ ? contactFilter_(object) : ContactFilter{};
}

void PhysicsModule::SetContactFilter(ContactFilterFn filter) {
    contactFilter_ = std::move(filter);
    for (const auto& h : colliders_) {
        Collider2D* c = h.Get();
        if (!c || !c->Id()) continue;
        const ContactFilter bits = FilterOf(*c->gameObject());
        world.SetContactFilter(c->Id(), bits.category, bits.mask);
    }
}

Collider2D* PhysicsModule::ColliderOf(ColliderId id) const {
    // The cast back from void* is valid because OnEnable stores a Collider2D pointer, not one to
    // the derived class. An unknown id gives null.
    return static_cast<Collider2D*>(world.GetUser(id));
}

void PhysicsModule::Deliver(GameObject* receiver, GameObject* other, bool trigger) {
    if (!receiver || receiver->IsMarkedForDestroy() || receiver->IsDestroyed()) return;
    auto components = receiver->Components();
    Handle<GameObject> otherHandle(other);
    for (auto& c : components) {
        // Tested for each component in turn, since an earlier handler may have destroyed or
        // disabled a later one. The other object goes through a handle for the same reason.
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        World::Guard(c.get(), trigger ? "OnTriggerEnter2D" : "OnCollisionEnter2D", [&] {
            if (trigger)
                c->OnTriggerEnter2D(otherHandle.Get());
            else
                c->OnCollisionEnter2D(otherHandle.Get());
        });
    }
}

void PhysicsModule::Step(double dt) {
    std::erase(colliders_, nullptr);
    drawOrdersFresh_ = false;
    for (const auto& h : colliders_) {
        Collider2D* c = h.Get();
        if (!c || !c->Id()) continue;
        // A dynamic body is never posed from its transform here; its x and y flow the other way
        // after the step.
        if (c->dynamic_) {
            if (auto* body = c->gameObject()->GetComponent<Rigidbody2D>()) {
                if (body->pendingForce_.x != 0 || body->pendingForce_.y != 0)
                    world.ApplyForce(c->Id(), {body->pendingForce_.x, body->pendingForce_.y});
                // Cleared once handed over, so a force counts for one step and must be added again
                // each frame to keep pushing.
                body->pendingForce_ = {};
            }
            continue;
        }
        // Only what moved (itself or an ancestor) since the last step is posed again.
        const uint64_t stamp = c->gameObject()->transform.WorldStamp();
        if (stamp == c->poseStamp_ && c->posed_) continue;
        c->poseStamp_ = stamp;
        c->posed_ = true;
        world.SetPose(c->Id(), PoseOf(*c->gameObject()));
    }
    // Poses are already up to date at this point, so queries in a paused frame still find
    // colliders where their objects are.
    if (dt <= 0) return;
    std::vector<PhysicsWorld::ContactEvent> events = world.Step(float(dt));
    for (const auto& h : colliders_) {
        Collider2D* c = h.Get();
        if (!c || !c->Id() || !c->dynamic_) continue;
        Pose pose = world.GetPose(c->Id());
        GameObject* o = c->gameObject();
        Vec3 p = o->transform.Position();
        // Only x and y come from the body. Depth is kept, and rotation is left alone because
        // bodies are created with fixed rotation.
        o->transform.SetPosition({pose.position.x, pose.position.y, p.z});
    }
    for (const auto& e : events) {
        // A contact handler may disable or destroy colliders of later events.
        if (!world.IsLive(e)) continue;
        // The user pointers are raw, so they may be read only after IsLive. Ids are not reused: a
        // collider rebuilt by a handler has a new id, and its remaining events from this step are
        // dropped.
        auto* a = static_cast<Collider2D*>(e.userA);
        auto* b = static_cast<Collider2D*>(e.userB);
        Handle<GameObject> objectA(a->gameObject()), objectB(b->gameObject());
        Deliver(objectA.Get(), objectB.Get(), e.trigger);
        // The first side's handlers may have removed either collider; the second side then gets no
        // call.
        if (!world.IsLive(e)) continue;
        Deliver(objectB.Get(), objectA.Get(), e.trigger);
    }
}

void Collider2D::OnEnable() {
    PhysicsModule* module = PhysicsModule::Current();
    // A collider already in the world is left as it is, so a repeated call adds no second body.
    if (!module || id_) return;
    ColliderDesc desc = Describe();
    desc.user = this;
    desc.layer = gameObject()->layer;
    desc.creationOrder = CreationOrder();
    desc.isTrigger = isTrigger;
    const PhysicsModule::ContactFilter bits = module->FilterOf(*gameObject());
    desc.category = bits.category;
    desc.mask = bits.mask;
    id_ = module->world.Add(desc, PhysicsModule::PoseOf(*gameObject()));
    // The pose was just handed over with Add; noting its stamp keeps the next Step from sending it
    // again.
    poseStamp_ = gameObject()->transform.WorldStamp();
    posed_ = true;
    drawOrderSet_ = false;
    dynamic_ = false;
    module->Register(*this);
    module->drawOrdersFresh_ = false;
    // Covers a body that started before this collider joined, and a rebuild of a dynamic one.
    // Rigidbody2D::Start covers the opposite order.
    if (auto* body = gameObject()->GetComponent<Rigidbody2D>(); body && body->dynamic_) {
        module->world.MakeDynamic(id_, body->mass, body->gravityScale);
        dynamic_ = true;
    }
}

void Collider2D::OnDisable() {
    PhysicsModule* module = PhysicsModule::Current();
    if (!module || !id_) return;
    module->world.Remove(id_);
    module->Unregister(*this);
    // Marking, disabling and destroying can all lead here for one collider; the zeroed id makes
    // the later calls do nothing.
    id_ = 0;
}

void Collider2D::Rebuild() {
    // A collider outside the world needs no rebuild, as OnEnable reads the current flag and layer
    // when it joins.
    if (!id_) return;
    OnDisable();
    OnEnable();
}

void Collider2D::SetTrigger(bool trigger) {
    isTrigger = trigger;
    Rebuild();
}

void Collider2D::OnMarkedForDestroy() { OnDisable(); }
void Collider2D::OnUnmarkedForDestroy() {
    if (IsActiveAndEnabled()) OnEnable();
}
void Collider2D::OnDestroy() { OnDisable(); }

Vec2 Collider2D::WorldCenter() const {
    return gameObject()->transform.TransformPoint(Vec3(offset)).xy();
}

// Changes the shape in place: id and body stay, unlike in Rebuild, and queries see the new size at
// once. Outside the world it does nothing, since OnEnable will describe the new shape.
void Collider2D::Reshape() {
    PhysicsModule* module = PhysicsModule::Current();
    if (!module || !id_) return;
    ColliderDesc d = Describe();
    if (d.shape == ColliderDesc::Shape::Box)
        module->world.SetBox(id_, d.size, d.offset);
    else
        module->world.SetCircle(id_, d.radius, d.offset);
}

void BoxCollider2D::Fields(FieldTable<BoxCollider2D>& t) {
    t.Field("size", &BoxCollider2D::size)
        .Field("offset", &BoxCollider2D::offset)
        .Field("isTrigger", &BoxCollider2D::isTrigger);
}

ColliderDesc BoxCollider2D::Describe() const {
    ColliderDesc d;
    d.shape = ColliderDesc::Shape::Box;
    d.size = {size.x, size.y};
    d.offset = {offset.x, offset.y};
    return d;
}

void BoxCollider2D::SetSize(Vec2 newSize) {
    size = newSize;
    Reshape();
}

void BoxCollider2D::SetOffset(Vec2 newOffset) {
    offset = newOffset;
    Reshape();
}

void CircleCollider2D::Fields(FieldTable<CircleCollider2D>& t) {
    t.Field("radius", &CircleCollider2D::radius)
        .Field("offset", &CircleCollider2D::offset)
        .Field("isTrigger", &CircleCollider2D::isTrigger);
}

ColliderDesc CircleCollider2D::Describe() const {
    ColliderDesc d;
    d.shape = ColliderDesc::Shape::Circle;
    d.radius = radius;
    d.offset = {offset.x, offset.y};
    return d;
}

void Rigidbody2D::Fields(FieldTable<Rigidbody2D>& t) {
    t.Field("mass", &Rigidbody2D::mass).Field("gravityScale", &Rigidbody2D::gravityScale);
}

void Rigidbody2D::Start() {
    // Set before looking for a module or collider, so that a collider enabled later finds it and
    // becomes dynamic. Mass and gravity scale are read only at that moment; a mass of 0 or less
    // counts as 1.
    dynamic_ = true;
    PhysicsModule* module = PhysicsModule::Current();
    if (!module) return;
    if (auto* c = gameObject()->GetComponent<Collider2D>(); c && c->Id()) {
        module->world.MakeDynamic(c->Id(), mass, gravityScale);
        c->dynamic_ = true;
    }
}

void Rigidbody2D::OnMarkedForDestroy() {
    if (!dynamic_) return;
    // Must be cleared before Rebuild, whose OnEnable would otherwise find this component still
    // dynamic and make the new body dynamic again.
    dynamic_ = false;
    if (auto* c = gameObject()->GetComponent<Collider2D>(); c && c->Id()) c->Rebuild();
}

// Forces add up until the next Step: (3, 0) and then (1, 2) are applied as (4, 2).
void Rigidbody2D::AddForce(Vec2 force) { pendingForce_ = pendingForce_ + force; }

namespace {
RaycastHit2D ToHit(const PhysicsModule& m, const PhysicsWorld::Hit& h) {
    RaycastHit2D hit;
    hit.collider = m.ColliderOf(h.id);
    hit.object = hit.collider ? hit.collider->gameObject() : nullptr;
    hit.distance = h.distance;
    hit.point = {h.point.x, h.point.y};
    return hit;
}
}  // namespace

// The direction need not be of unit length: (0, 5) with distance 3 reaches 3 units up the y axis.
// Colliders containing the origin come first at distance 0, and a zero direction finds only those.
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
    std::vector<RaycastHit2D> out;
    PhysicsModule* m = PhysicsModule::Current();
    if (!m) return out;
    m->RefreshDrawOrders();
    for (const auto& h :
         m->world.RayCastAll({origin.x, origin.y}, {direction.x, direction.y}, distance, layerMask))
        out.push_back(ToHit(*m, h));
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    PhysicsModule* m = PhysicsModule::Current();
    if (!m) return nullptr;
    m->RefreshDrawOrders();
    auto ids = m->world.OverlapPoint({point.x, point.y}, layerMask);
    // The ids come sorted with the highest draw order first, so of two colliders at 2 and 7 the
    // one at 7 is returned.
    return ids.empty() ? nullptr : m->ColliderOf(ids.front());
}

// Results are sorted by draw order and then creation order, not by distance from the centre. A
// negative radius finds nothing.
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius,
                                                     uint32_t layerMask) {
    std::vector<Collider2D*> out;
    PhysicsModule* m = PhysicsModule::Current();
    if (!m) return out;
    m->RefreshDrawOrders();
    for (ColliderId id : m->world.OverlapCircle({center.x, center.y}, radius, layerMask))
        out.push_back(m->ColliderOf(id));
    return out;
}

}  // namespace vex
