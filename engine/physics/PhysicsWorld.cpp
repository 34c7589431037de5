#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/ContactPairs.h"

namespace vex {

namespace {

// Box2D asserts (live in the packaged library) on degenerate shapes and zero-length rays, so
// nothing smaller than this reaches it.
constexpr float kMinHalfExtent = 1e-5f;
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(Vec2f v) {
    return Finite(v.x) && Finite(v.y);
}
bool Finite(const Pose& p) {
    return Finite(p.position) && Finite(p.angle) && Finite(p.scale);
}

// Box2D lengths per world unit. Box2D is tuned for bodies of about one of its units: broad-phase
// boxes are fattened by 0.1 and motion is capped at 2 per step. Our colliders measure tenths of a
// world unit, so at a scale of 1 every fattened box reaches its neighbours' and the overlap tests
// of those idle pairs dominate a step (three times slower with 300 colliders). Larger scales
// make Box2D's world-frame overlap test misjudge more pairs (see OverlapInFrameOf). A power of
// two keeps the conversion exact.
constexpr float kScale = 4.0f;

// Finite values are checked first; what is finite may still overflow once multiplied by kScale
// or by the pose's scale, so every length that reaches Box2D passes through here.
float Clamped(float v) {
    return std::clamp(v, -PhysicsWorld::kMaxCoordinate, PhysicsWorld::kMaxCoordinate);
}
bool Holdable(float v) {
    return std::fabs(v) <= PhysicsWorld::kMaxCoordinate;
}
bool Holdable(Vec2f v) {
    return Holdable(v.x) && Holdable(v.y);
}

b2Vec2 ToB2(Vec2f v) {
    return b2Vec2(Clamped(v.x) * kScale, Clamped(v.y) * kScale);
}
Vec2f FromB2(const b2Vec2& v) {
    return Vec2f{v.x / kScale, v.y / kScale};
}

bool InMask(int layer, uint32_t mask) {
    return ((mask >> layer) & 1u) != 0;
}

// One collider: its own body with a single sensor fixture, both pointing back here.
struct Collider {
    ColliderId id = 0;
    ColliderDesc desc;
    Pose pose;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    bool enabled = true;
    bool dynamic = false;
    bool clampWarned = false;  // a pose or shape past kMaxCoordinate has been logged
};

// Logs, once a collider, that its pose or shape reaches past what Box2D is given.
void WarnIfClamped(Collider& c, const char* operation) {
    const Pose& p = c.pose;
    const Vec2f reach{
        std::fabs(c.desc.offset.x * p.scale.x) + std::fabs(c.desc.size.x * p.scale.x) +
            std::fabs(c.desc.radius * std::max(std::fabs(p.scale.x), std::fabs(p.scale.y))),
        std::fabs(c.desc.offset.y * p.scale.y) + std::fabs(c.desc.size.y * p.scale.y)};
    if (c.clampWarned || (Holdable(p.position) && Holdable(reach))) return;
    c.clampWarned = true;
    Log::Warning(std::string("PhysicsWorld::") + operation + ": collider " + std::to_string(c.id) +
                 " reaches past " + std::to_string(int(PhysicsWorld::kMaxCoordinate)) +
                 " world units; clamped there");
}

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Query results: higher draw order first, then lower creation order; the id keeps it total.
bool TieBefore(const Collider& a, const Collider& b) {
    if (a.desc.drawOrder != b.desc.drawOrder) return a.desc.drawOrder > b.desc.drawOrder;
    if (a.desc.creationOrder != b.desc.creationOrder) {
        return a.desc.creationOrder < b.desc.creationOrder;
    }
    return a.id < b.id;
}

// Box2D's own rule for two fixtures' filters (no groups are used).
bool MayMeet(const Collider& a, const Collider& b) {
    return (a.desc.mask & b.desc.category) != 0 && (b.desc.mask & a.desc.category) != 0;
}

std::pair<uint64_t, ColliderId> EventKey(const Collider& c) {
    return {c.desc.creationOrder, c.id};
}

// Writes the collider's shape, in body-local coordinates, into the fixture's shape (whose kind
// matches desc.shape). Shrunk by the touch tolerance; no polygon skin, so what is tested is the
// box itself.
void FillShape(const Collider& c, b2Shape* shape) {
    const Vec2f scale = c.pose.scale;
    const float sx = std::fabs(scale.x);
    const float sy = std::fabs(scale.y);
    const b2Vec2 centre = ToB2({c.desc.offset.x * scale.x, c.desc.offset.y * scale.y});
    if (c.desc.shape == ColliderDesc::Shape::Box) {
        const float hx = std::max(
            (Clamped(0.5f * std::fabs(c.desc.size.x) * sx) - PhysicsWorld::kTouchTolerance) *
                kScale,
            kMinHalfExtent);
        const float hy = std::max(
            (Clamped(0.5f * std::fabs(c.desc.size.y) * sy) - PhysicsWorld::kTouchTolerance) *
                kScale,
            kMinHalfExtent);
        auto* box = static_cast<b2PolygonShape*>(shape);
        box->SetAsBox(hx, hy, centre, 0.0f);
        box->m_radius = 0.0f;
    } else {
        auto* circle = static_cast<b2CircleShape*>(shape);
        circle->m_p = centre;
        circle->m_radius = std::max(
            (Clamped(std::fabs(c.desc.radius) * std::max(sx, sy)) - PhysicsWorld::kTouchTolerance) *
                kScale,
            kMinHalfExtent);
    }
}

// Box2D's sensor test (GJK in world coordinates, against an absolute tolerance of about 1e-6)
// now and then calls a deeply overlapping pair apart when the shapes sit symmetrically and far
// from the origin. The same test in the first shape's frame keeps the numbers small.
bool OverlapInFrameOf(const Collider& a, const Collider& b) {
    b2Transform identity;
    identity.SetIdentity();
    const b2Transform relative = b2MulT(a.body->GetTransform(), b.body->GetTransform());
    return b2TestOverlap(a.fixture->GetShape(), 0, b.fixture->GetShape(), 0, identity, relative);
}

template <typename F>
class QueryFn : public b2QueryCallback {
public:
    explicit QueryFn(F f) : f(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        f(fixture);
        return true;
    }

private:
    F f;
};

template <typename F>
class RayFn : public b2RayCastCallback {
public:
    explicit RayFn(F f) : f(std::move(f)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&,
                        float fraction) override {
        return f(fixture, point, fraction);
    }

private:
    F f;
};

}  // namespace

// Box2D calls the listener only while it steps (the world is locked then, so nothing but
// bookkeeping happens there) and when bodies are destroyed or disabled.
struct PhysicsWorld::State : b2ContactListener {
    b2World world{ToB2({0.0f, -9.81f})};
    std::unordered_map<ColliderId, std::unique_ptr<Collider>> colliders;
    ColliderId nextId = 1;
    int dynamicCount = 0;

    // Pairs in contact as far as events go: a begin is reported only for a pair not in here.
    // Each maps to its place in `doubted`, or kNotDoubted.
    ContactPairs touching;
    static constexpr int32_t kNotDoubted = -1;
    // Pairs Box2D ended mid-step while they may still overlap; re-tested after every step until
    // Box2D begins them again (no new event) or they really part. Both colliders outlive their
    // entry: removing or disabling either forgets it.
    struct Doubt {
        ContactPairs::Key key;
        const Collider* a;
        const Collider* b;
    };
    std::vector<Doubt> doubted;
    struct Begun {
        const Collider* a;
        const Collider* b;
    };
    std::vector<Begun> begun;  // during the current Step
    bool stepping = false;
    // Set during the last Box2D step of a Step, which moves nothing after testing its pairs: an
    // ended pair is then tested once, by SettleDoubted, at the very poses Box2D tested it at.
    bool deferEndTests = false;

    void BeginContact(b2Contact* contact) override {
        const Collider* a = ColliderOf(contact->GetFixtureA());
        const Collider* b = ColliderOf(contact->GetFixtureB());
        auto [place, added] = touching.Insert(ContactPairs::KeyOf(a->id, b->id), kNotDoubted);
        if (added) {
            begun.push_back({a, b});
        } else if (*place != kNotDoubted) {
            const size_t index = size_t(*place);
            *place = kNotDoubted;
            DropDoubt(index);
        }
    }

    void EndContact(b2Contact* contact) override {
        const Collider* a = ColliderOf(contact->GetFixtureA());
        const Collider* b = ColliderOf(contact->GetFixtureB());
        const ContactPairs::Key key = ContactPairs::KeyOf(a->id, b->id);
        int32_t* place = touching.Find(key);
        if (!place) return;
        if (stepping && (deferEndTests || OverlapInFrameOf(*a, *b))) {
            if (*place == kNotDoubted) {
                *place = int32_t(doubted.size());
                doubted.push_back({key, a, b});
            }
            return;
        }
        if (*place != kNotDoubted) DropDoubt(size_t(*place));
        touching.Erase(key);
    }

    // Takes doubted[INDEX] out of the list (its pair's place must be updated by the caller),
    // moving the last entry into its slot.
    void DropDoubt(size_t index) {
        if (index + 1 != doubted.size()) {
            doubted[index] = doubted.back();
            *touching.Find(doubted[index].key) = int32_t(index);
        }
        doubted.pop_back();
    }

    // A doubted pair that has parted since gets no end from Box2D, which counts it apart already.
    void SettleDoubted() {
        for (size_t i = 0; i < doubted.size();) {
            const Doubt& d = doubted[i];
            if (d.a->enabled && d.b->enabled && OverlapInFrameOf(*d.a, *d.b)) {
                ++i;
                continue;
            }
            const ContactPairs::Key key = d.key;
            DropDoubt(i);
            touching.Erase(key);
        }
    }

    void SetFollowersAwake(bool awake) {
        for (auto& entry : colliders) {
            if (!entry.second->dynamic) entry.second->body->SetAwake(awake);
        }
    }

    // Destroying or disabling a body makes Box2D end each of its contacts in touch (outside a
    // step, which takes the pair out of `touching`); a doubted pair has none left to end.
    void ForgetPairsOf(ColliderId id) {
        for (size_t i = 0; i < doubted.size();) {
            const Doubt& d = doubted[i];
            if (d.a->id != id && d.b->id != id) {
                ++i;
                continue;
            }
            const ContactPairs::Key key = d.key;
            DropDoubt(i);
            touching.Erase(key);
        }
    }

    Collider* Find(ColliderId id) const {
        auto it = colliders.find(id);
        return it == colliders.end() ? nullptr : it->second.get();
    }

    Collider* FindOrWarn(ColliderId id, const char* operation) const {
        Collider* c = Find(id);
        if (!c) {
            Log::Warning(std::string("PhysicsWorld::") + operation + ": no collider " +
                         std::to_string(id));
        }
        return c;
    }

    // After a shape change: re-fits the broad-phase proxy now, so queries see the new size
    // before the next step, and makes that step look for new pairs.
    void RefreshShape(Collider& c) {
        FillShape(c, c.fixture->GetShape());
        c.body->SetTransform(c.body->GetPosition(), c.body->GetAngle());
    }

    template <typename F>
    void ForEachCandidate(const b2AABB& box, uint32_t layerMask, F f) const {
        auto filter = [&](b2Fixture* fixture) {
            Collider* c = ColliderOf(fixture);
            if (InMask(c->desc.layer, layerMask)) f(*c);
        };
        QueryFn<decltype(filter)> query(filter);
        world.QueryAABB(&query, box);
    }
};

PhysicsWorld::PhysicsWorld() : state(std::make_unique<State>()) {
    state->world.SetContactListener(state.get());
    // Sensor pairs are only updated while a body is awake.
    state->world.SetAllowSleeping(false);
    // Sensors take no part in time of impact; skip the pass.
    state->world.SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() = default;

ColliderId PhysicsWorld::Add(const ColliderDesc& desc, const Pose& pose) {
    if (!Finite(pose) || !Finite(desc.size) || !Finite(desc.radius) || !Finite(desc.offset)) {
        Log::Error("PhysicsWorld::Add: collider with a non-finite pose or shape refused");
        return 0;
    }
    if (state->nextId == 0) {
        Log::Error("PhysicsWorld::Add: collider ids exhausted");
        return 0;
    }
    auto owned = std::make_unique<Collider>();
    Collider& c = *owned;
    c.id = state->nextId++;
    c.desc = desc;
    c.pose = pose;
    if (desc.layer < 0 || desc.layer > 31) {
        Log::Warning("PhysicsWorld::Add: layer " + std::to_string(desc.layer) +
                     " is outside 0..31; using 0");
        c.desc.layer = 0;
    }

    WarnIfClamped(c, "Add");
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.position = ToB2(pose.position);
    bodyDef.angle = pose.angle;
    bodyDef.gravityScale = 0.0f;
    bodyDef.allowSleep = false;
    bodyDef.fixedRotation = true;
    bodyDef.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.body = state->world.CreateBody(&bodyDef);

    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape* shape = desc.shape == ColliderDesc::Shape::Box ? static_cast<b2Shape*>(&box)
                                                            : static_cast<b2Shape*>(&circle);
    FillShape(c, shape);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = shape;  // copied by Box2D
    fixtureDef.isSensor = true;
    fixtureDef.density = 0.0f;  // mass is set explicitly by MakeDynamic
    fixtureDef.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    fixtureDef.filter.categoryBits = desc.category;
    fixtureDef.filter.maskBits = desc.mask;
    c.fixture = c.body->CreateFixture(&fixtureDef);

    state->colliders.emplace(c.id, std::move(owned));
    return c.id;
}

void PhysicsWorld::Remove(ColliderId id) {
    auto it = state->colliders.find(id);
    if (it == state->colliders.end()) return;
    if (it->second->dynamic) --state->dynamicCount;
    state->world.DestroyBody(it->second->body);
    state->ForgetPairsOf(id);
    state->colliders.erase(it);
}

bool PhysicsWorld::Contains(ColliderId id) const {
    return state->Find(id) != nullptr;
}

void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    if (Collider* c = state->FindOrWarn(id, "SetEnabled")) {
        c->enabled = enabled;
        c->body->SetEnabled(enabled);
        if (!enabled) state->ForgetPairsOf(id);
    }
}

bool PhysicsWorld::IsEnabled(ColliderId id) const {
    const Collider* c = state->Find(id);
    return c && c->enabled;
}

void PhysicsWorld::SetPose(ColliderId id, const Pose& pose) {
    Collider* c = state->FindOrWarn(id, "SetPose");
    if (!c) return;
    if (!Finite(pose)) {
        Log::Warning("PhysicsWorld::SetPose: non-finite pose for collider " + std::to_string(id) +
                     " ignored");
        return;
    }
    const bool rescaled = pose.scale.x != c->pose.scale.x || pose.scale.y != c->pose.scale.y;
    const b2Vec2 position = ToB2(pose.position);
    const bool moved = position != c->body->GetPosition() || pose.angle != c->body->GetAngle();
    c->pose = pose;
    WarnIfClamped(*c, "SetPose");
    if (rescaled) FillShape(*c, c->fixture->GetShape());
    // An unchanged pose is skipped: teleporting flags the whole world for a pair search.
    if (moved || rescaled) c->body->SetTransform(position, pose.angle);
    if (!c->dynamic) {
        c->body->SetLinearVelocity(b2Vec2_zero);
        c->body->SetAngularVelocity(0.0f);
    }
}

Pose PhysicsWorld::GetPose(ColliderId id) const {
    const Collider* c = state->Find(id);
    if (!c) return Pose{};
    if (!c->dynamic) return c->pose;
    Pose pose = c->pose;
    pose.position = FromB2(c->body->GetPosition());
    pose.angle = c->body->GetAngle();
    return pose;
}

void PhysicsWorld::SetBox(ColliderId id, Vec2f size, Vec2f offset) {
    Collider* c = state->FindOrWarn(id, "SetBox");
    if (!c) return;
    if (c->desc.shape != ColliderDesc::Shape::Box || !Finite(size) || !Finite(offset)) {
        Log::Warning("PhysicsWorld::SetBox: collider " + std::to_string(id) +
                     " is not a box or the size is not finite; ignored");
        return;
    }
    c->desc.size = size;
    c->desc.offset = offset;
    WarnIfClamped(*c, "SetBox");
    state->RefreshShape(*c);
}

void PhysicsWorld::SetCircle(ColliderId id, float radius, Vec2f offset) {
    Collider* c = state->FindOrWarn(id, "SetCircle");
    if (!c) return;
    if (c->desc.shape != ColliderDesc::Shape::Circle || !Finite(radius) || !Finite(offset)) {
        Log::Warning("PhysicsWorld::SetCircle: collider " + std::to_string(id) +
                     " is not a circle or the radius is not finite; ignored");
        return;
    }
    c->desc.radius = radius;
    c->desc.offset = offset;
    WarnIfClamped(*c, "SetCircle");
    state->RefreshShape(*c);
}

void PhysicsWorld::SetDrawOrder(ColliderId id, int drawOrder) {
    if (Collider* c = state->FindOrWarn(id, "SetDrawOrder")) c->desc.drawOrder = drawOrder;
}

void PhysicsWorld::SetContactFilter(ColliderId id, uint16_t category, uint16_t mask) {
    Collider* c = state->FindOrWarn(id, "SetContactFilter");
    if (!c || (c->desc.category == category && c->desc.mask == mask)) return;
    c->desc.category = category;
    c->desc.mask = mask;
    b2Filter filter = c->fixture->GetFilterData();
    filter.categoryBits = category;
    filter.maskBits = mask;
    // Box2D only flags the body's contacts here and destroys the parted ones at its next step;
    // their pairs are forgotten now, so that the end Box2D reports then finds nothing. Pairs
    // newly allowed are looked for only once the world is told a body moved.
    c->fixture->SetFilterData(filter);
    c->body->SetTransform(c->body->GetPosition(), c->body->GetAngle());
    for (size_t i = 0; i < state->doubted.size();) {
        const State::Doubt& d = state->doubted[i];
        if ((d.a != c && d.b != c) || MayMeet(*d.a, *d.b)) {
            ++i;
            continue;
        }
        const ContactPairs::Key key = d.key;
        state->DropDoubt(i);
        state->touching.Erase(key);
    }
    for (b2ContactEdge* edge = c->body->GetContactList(); edge; edge = edge->next) {
        const Collider* other = ColliderOf(edge->other->GetFixtureList());
        if (!MayMeet(*c, *other)) state->touching.Erase(ContactPairs::KeyOf(c->id, other->id));
    }
}

void* PhysicsWorld::GetUser(ColliderId id) const {
    const Collider* c = state->Find(id);
    return c ? c->desc.user : nullptr;
}

void PhysicsWorld::MakeDynamic(ColliderId id, float mass, float gravityScale) {
    Collider* c = state->FindOrWarn(id, "MakeDynamic");
    if (!c) return;
    if (!c->dynamic) ++state->dynamicCount;
    c->dynamic = true;
    c->body->SetGravityScale(Finite(gravityScale) ? gravityScale : 0.0f);
    b2MassData massData;
    massData.mass = Finite(mass) && mass > 0.0f ? mass : 1.0f;
    massData.center = b2Vec2_zero;
    massData.I = 0.0f;
    c->body->SetMassData(&massData);
}

void PhysicsWorld::MakeFollower(ColliderId id) {
    Collider* c = state->FindOrWarn(id, "MakeFollower");
    if (!c || !c->dynamic) return;
    --state->dynamicCount;
    c->dynamic = false;
    c->pose.position = FromB2(c->body->GetPosition());
    c->pose.angle = c->body->GetAngle();
    c->body->SetGravityScale(0.0f);
    c->body->SetLinearVelocity(b2Vec2_zero);
    c->body->SetAngularVelocity(0.0f);
}

bool PhysicsWorld::IsDynamic(ColliderId id) const {
    const Collider* c = state->Find(id);
    return c && c->dynamic;
}

void PhysicsWorld::ApplyForce(ColliderId id, Vec2f force) {
    Collider* c = state->FindOrWarn(id, "ApplyForce");
    if (!c) return;
    if (!c->dynamic || !Finite(force)) {
        Log::Warning("PhysicsWorld::ApplyForce: collider " + std::to_string(id) +
                     " is not dynamic or the force is not finite; ignored");
        return;
    }
    c->body->ApplyForceToCenter(ToB2(force), true);
}

void PhysicsWorld::SetGravity(Vec2f gravity) {
    if (Finite(gravity)) state->world.SetGravity(ToB2(gravity));
}

Vec2f PhysicsWorld::GetGravity() const {
    return FromB2(state->world.GetGravity());
}

std::vector<PhysicsWorld::ContactEvent> PhysicsWorld::Step(float dt) {
    if (!Finite(dt) || dt < 0.0f) dt = 0.0f;
    state->begun.clear();
    state->stepping = true;
    // A Box2D step tests overlaps first, at the poses set since the last step, and then
    // integrates. Followers never move by themselves, so without dynamic bodies an empty step
    // (pair search and overlap tests, no solver) is all it takes. With dynamic bodies, one step
    // integrates them and a second, empty one tests them where the first left them, so their
    // contacts belong to this step. Followers sleep through the first: Box2D then neither
    // integrates them nor tests pairs of two of them, which the second step does anyway.
    if (state->dynamicCount > 0 && dt > 0.0f) {
        state->SetFollowersAwake(false);
        state->world.Step(dt, kVelocityIterations, kPositionIterations);
        state->SetFollowersAwake(true);
    }
    state->deferEndTests = true;
    state->world.Step(0.0f, kVelocityIterations, kPositionIterations);
    state->deferEndTests = false;
    state->stepping = false;
    state->SettleDoubted();

    auto& pending = state->begun;
    std::erase_if(pending, [](const State::Begun& p) { return !p.a->enabled || !p.b->enabled; });
    for (State::Begun& p : pending) {
        if (EventKey(*p.b) < EventKey(*p.a)) std::swap(p.a, p.b);
    }
    auto key = [](const State::Begun& p) { return std::tuple(EventKey(*p.a), EventKey(*p.b)); };
    std::sort(pending.begin(), pending.end(),
              [&](const State::Begun& l, const State::Begun& r) { return key(l) < key(r); });

    std::vector<ContactEvent> events;
    events.reserve(pending.size());
    for (const State::Begun& p : pending) {
        events.push_back({p.a->id, p.b->id, p.a->desc.user, p.b->desc.user,
                          p.a->desc.isTrigger || p.b->desc.isTrigger});
    }
    return events;
}

bool PhysicsWorld::IsLive(const ContactEvent& event) const {
    return IsEnabled(event.a) && IsEnabled(event.b);
}

std::vector<PhysicsWorld::Hit> PhysicsWorld::RayCastAll(Vec2f origin, Vec2f direction,
                                                        float maxDistance,
                                                        uint32_t layerMask) const {
    struct Found {
        const Collider* collider;
        float distance;
        Vec2f point;
    };
    std::vector<Found> found;
    if (!Holdable(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance < 0.0f) {
        return {};
    }

    const b2Vec2 p1 = ToB2(origin);
    b2AABB at;
    at.lowerBound = p1;
    at.upperBound = p1;
    state->ForEachCandidate(at, layerMask, [&](const Collider& c) {
        if (c.fixture->TestPoint(p1)) found.push_back({&c, 0.0f, origin});
    });
    const size_t inside = found.size();

    const float length = std::hypot(direction.x, direction.y);
    const float reach = std::min(maxDistance, kUnlimitedRayLength);
    if (length > 0.0f && reach > 0.0f) {
        const b2Vec2 unit(direction.x / length, direction.y / length);
        const b2Vec2 p2 = p1 + (reach * kScale) * unit;
        if ((p2 - p1).LengthSquared() > 0.0f) {
            auto report = [&](b2Fixture* fixture, const b2Vec2& point, float fraction) -> float {
                const Collider* c = ColliderOf(fixture);
                if (!InMask(c->desc.layer, layerMask)) return -1.0f;  // skip, keep going
                const auto end = found.begin() + static_cast<std::ptrdiff_t>(inside);
                const bool isInside = std::any_of(found.begin(), end,
                                                  [c](const Found& f) { return f.collider == c; });
                if (!isInside) found.push_back({c, fraction * reach, FromB2(point)});
                return 1.0f;  // the whole ray, so every hit is reported
            };
            RayFn<decltype(report)> ray(report);
            state->world.RayCast(&ray, p1, p2);
        }
    }

    std::sort(found.begin(), found.end(), [](const Found& l, const Found& r) {
        if (l.distance != r.distance) return l.distance < r.distance;
        return TieBefore(*l.collider, *r.collider);
    });
    std::vector<Hit> hits;
    hits.reserve(found.size());
    for (const Found& f : found) {
        hits.push_back({f.collider->id, f.collider->desc.user, f.distance, f.point});
    }
    return hits;
}

namespace {

std::vector<ColliderId> SortedIds(std::vector<const Collider*>& found) {
    std::sort(found.begin(), found.end(),
              [](const Collider* l, const Collider* r) { return TieBefore(*l, *r); });
    std::vector<ColliderId> ids;
    ids.reserve(found.size());
    for (const Collider* c : found) ids.push_back(c->id);
    return ids;
}

}  // namespace

std::vector<ColliderId> PhysicsWorld::OverlapPoint(Vec2f p, uint32_t layerMask) const {
    if (!Holdable(p)) return {};
    const b2Vec2 point = ToB2(p);
    b2AABB at;
    at.lowerBound = point;
    at.upperBound = point;
    std::vector<const Collider*> found;
    state->ForEachCandidate(at, layerMask, [&](const Collider& c) {
        if (c.fixture->TestPoint(point)) found.push_back(&c);
    });
    return SortedIds(found);
}

std::vector<ColliderId> PhysicsWorld::OverlapCircle(Vec2f centre, float radius,
                                                    uint32_t layerMask) const {
    if (!Holdable(centre) || !Finite(radius) || radius < 0.0f) return {};
    b2CircleShape probe;
    probe.m_p = ToB2(centre);
    probe.m_radius = std::min(radius, 2.0f * kMaxCoordinate) * kScale;
    const b2Vec2 extent(probe.m_radius, probe.m_radius);
    b2AABB box;
    box.lowerBound = probe.m_p - extent;
    box.upperBound = probe.m_p + extent;
    b2Transform identity;
    identity.SetIdentity();
    std::vector<const Collider*> found;
    state->ForEachCandidate(box, layerMask, [&](const Collider& c) {
        if (b2TestOverlap(c.fixture->GetShape(), 0, &probe, 0, c.body->GetTransform(), identity)) {
            found.push_back(&c);
        }
    });
    return SortedIds(found);
}

size_t PhysicsWorld::ColliderCount() const {
    return state->colliders.size();
}

}  // namespace vex
