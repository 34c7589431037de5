#include "PhysicsFloor.h"

PhysicsFloor::PhysicsFloor(const std::vector<Mover>& movers, float minX, float maxX)
    : movers_(movers), minX_(minX), maxX_(maxX) {
    world_.SetContactListener(this);
    world_.SetAllowSleeping(false);
    world_.SetContinuousPhysics(false);
    for (const Mover& m : movers_) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(m.x, m.y);
        def.gravityScale = 0.0f;
        def.allowSleep = false;
        def.fixedRotation = true;
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(m.halfWidth, m.halfHeight);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = true;
        fixture.density = 0.0f;
        body->CreateFixture(&fixture);
        bodies_.push_back(body);
    }
}

int PhysicsFloor::Frame(float dt) {
    for (size_t i = 0; i < movers_.size(); ++i) {
        Mover& m = movers_[i];
        m.x -= m.speed * dt;
        if (m.x < minX_) m.x = maxX_;
        bodies_[i]->SetTransform(b2Vec2(m.x, m.y), 0.0f);
        bodies_[i]->SetLinearVelocity(b2Vec2_zero);
    }
    begun_.clear();
    world_.Step(0.0f, 8, 3);
    return int(begun_.size());
}

void PhysicsFloor::BeginContact(b2Contact* contact) {
    begun_.push_back(contact);
}
