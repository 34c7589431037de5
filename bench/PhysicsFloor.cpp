/*
 * Mirrors a crowd of movers in a bare Box2D world and counts what that world reports. Positions
 * stay in world units in movers_, whose indexes match bodies_, and lengths are multiplied by
 * scale_ on their way into Box2D. Frame places the bodies and then steps; BeginContact fills
 * begun_ from inside that step, so the count is read after it. The queries see the bodies where
 * the last Frame left them.
 */
#include "PhysicsFloor.h"

namespace {

// Dynamic even for bodies placed by hand, because Box2D makes no contact between two bodies when
// neither is dynamic. A sensor fixture reports touching but pushes nothing apart.
b2Body* AddBody(b2World& world, float x, float y, const b2Shape& shape, uint16_t category = 1,
                uint16_t mask = 0xffff) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.gravityScale = 0.0f;
    def.allowSleep = false;
    def.fixedRotation = true;
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.isSensor = true;
    fixture.density = 0.0f;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    body->CreateFixture(&fixture);
    return body;
}

}  // namespace

PhysicsFloor::PhysicsFloor(const std::vector<Mover>& movers, float minX, float maxX, float scale,
                           bool skin)
    : movers_(movers), minX_(minX), maxX_(maxX), scale_(scale) {
    // The world keeps this raw pointer, so the floor has to stay at one address while it is in
    // use.
    world_.SetContactListener(this);
    world_.SetAllowSleeping(false);
    world_.SetContinuousPhysics(false);
    for (const Mover& m : movers_) {
        b2PolygonShape box;
        box.SetAsBox(m.halfWidth * scale_, m.halfHeight * scale_);
        // Has to precede AddBody, since the fixture clones the shape.
        if (!skin) box.m_radius = 0.0f;
        b2CircleShape circle;
        circle.m_radius = m.radius * scale_;
        bodies_.push_back(m.radius > 0 ? AddBody(world_, m.x * scale_, m.y * scale_, circle,
                                                 m.category, m.mask)
                                       : AddBody(world_, m.x * scale_, m.y * scale_, box,
                                                 m.category, m.mask));
    }
}

void PhysicsFloor::AddDynamicCircle(float x, float y, float radius, b2Vec2 force) {
    b2CircleShape circle;
    circle.m_radius = radius * scale_;
    b2Body* body = AddBody(world_, x * scale_, y * scale_, circle);
    // Density 0 gives no mass, so it is set here. At scale 4 a force of 6 becomes 24 on mass 1,
    // which is 6 world units per second squared.
    b2MassData mass;
    mass.mass = 1.0f;
    mass.center = b2Vec2_zero;
    mass.I = 0.0f;
    body->SetMassData(&mass);
    dynamic_.push_back(body);
    forces_.push_back(scale_ * force);
}

int PhysicsFloor::Frame(float dt) {
    for (size_t i = 0; i < movers_.size(); ++i) {
        Mover& m = movers_[i];
        m.x -= m.speed * dt;
        // The overshoot is dropped: with edges at -4 and 4, a mover at -4.002 lands exactly on 4.
        if (m.x < minX_) m.x = maxX_;
        if (m.x > maxX_) m.x = minX_;
        bodies_[i]->SetTransform(b2Vec2(m.x * scale_, m.y * scale_), 0.0f);
        bodies_[i]->SetLinearVelocity(b2Vec2_zero);
    }
    // Box2D clears forces after a step, so they are applied again each frame.
    for (size_t i = 0; i < dynamic_.size(); ++i) dynamic_[i]->ApplyForceToCenter(forces_[i], true);
    begun_.clear();
    // A step of 0 still updates contacts, and so calls BeginContact, but skips the solver; dynamic
    // circles need the real dt to move.
    world_.Step(dynamic_.empty() ? 0.0f : dt, 8, 3);
    return int(begun_.size());
}

int PhysicsFloor::RayCastCount(b2Vec2 from, b2Vec2 to) {
    struct Count : b2RayCastCallback {
        int hits = 0;
        float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override {
            ++hits;
            // Keeps the ray at full length; returning the hit's fraction would clip it and lose
            // fixtures further on.
            return 1.0f;
        }
    } count;
    // The two ends must differ: Box2D asserts on a ray of no length.
    world_.RayCast(&count, scale_ * from, scale_ * to);
    return count.hits;
}

int PhysicsFloor::OverlapCircleCount(b2Vec2 centre, float radius) {
    struct Count : b2QueryCallback {
        b2CircleShape probe;
        int hits = 0;
        bool ReportFixture(b2Fixture* fixture) override {
            b2Transform identity;
            identity.SetIdentity();
            // QueryAABB compares enlarged boxes, so near misses arrive here too and need the exact
            // test. The probe holds its centre in m_p, hence the identity transform.
            if (b2TestOverlap(fixture->GetShape(), 0, &probe, 0, fixture->GetBody()->GetTransform(),
                              identity))
                ++hits;
            return true;
        }
    } count;
    centre *= scale_;
    radius *= scale_;
    count.probe.m_p = centre;
    count.probe.m_radius = radius;
    b2AABB box;
    box.lowerBound = centre - b2Vec2(radius, radius);
    box.upperBound = centre + b2Vec2(radius, radius);
    world_.QueryAABB(&count, box);
    return count.hits;
}

void PhysicsFloor::BeginContact(b2Contact* contact) {
    begun_.push_back(contact);
}
