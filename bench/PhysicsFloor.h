#pragma once

#include <box2d/box2d.h>

#include <vector>

// The physics floor: Box2D 2.4 alone, set up as the engine sets it up (one dynamic body a
// collider, gravity scale 0, fixed rotation, one sensor fixture, no sleeping, no continuous
// pass, an empty step of 8 velocity and 3 position iterations), moving the same shapes the
// same way, collecting begun contacts in a listener. Nothing else: no transforms, no lookups.
class PhysicsFloor : public b2ContactListener {
public:
    struct Mover {
        float x, y, speed;  // world units; units per second along -x
        float halfWidth, halfHeight;
    };
    // Movers wrap from `minX` to `maxX` as the bench's walkers do.
    PhysicsFloor(const std::vector<Mover>& movers, float minX, float maxX);

    // Moves every body by dt, then steps; returns the contacts begun.
    int Frame(float dt);

    void BeginContact(b2Contact* contact) override;

private:
    b2World world_{b2Vec2(0.0f, -9.81f)};
    std::vector<Mover> movers_;
    std::vector<b2Body*> bodies_;
    std::vector<b2Contact*> begun_;
    float minX_, maxX_;
};
