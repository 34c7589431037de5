#pragma once

#include <box2d/box2d.h>

#include <vector>

// The physics floor: Box2D 2.4 alone, set up as the engine sets it up (one dynamic body a
// collider, gravity scale 0, fixed rotation, one sensor fixture, no sleeping, no continuous
// pass, 8 velocity and 3 position iterations), moving the same shapes the same way, collecting
// begun contacts in a listener. Nothing else: no transforms, no lookups, no event order.
class PhysicsFloor : public b2ContactListener {
public:
    struct Mover {
        float x, y, speed;  // world units; units per second along -x (negative: along +x)
        float halfWidth, halfHeight;
        float radius = 0;  // a circle of this radius when above 0, else a box
        // Box2D's contact filter, as the engine's colliders carry it.
        uint16_t category = 0x0001;
        uint16_t mask = 0xffff;
    };
    // Movers wrap from `minX` to `maxX` (and back, moving along +x) as the bench's walkers do.
    // Box2D gets every length multiplied by `scale` (the engine hands it 4 per world unit);
    // boxes keep Box2D's default polygon skin unless `skin` is false (the engine's have none).
    PhysicsFloor(const std::vector<Mover>& movers, float minX, float maxX, float scale = 1.0f,
                 bool skin = true);

    // A free body moved by the simulation, with a force acting on every step. With one, a frame
    // steps by dt (integrating and testing overlaps in one Box2D step); without, an empty step.
    void AddDynamicCircle(float x, float y, float radius, b2Vec2 force);

    // Moves every mover by dt, then steps; returns the contacts begun.
    int Frame(float dt);

    // Raw queries, for the query bench, in world units: every fixture along the segment, and
    // every fixture overlapping the circle (broad phase, then the exact test).
    int RayCastCount(b2Vec2 from, b2Vec2 to);
    int OverlapCircleCount(b2Vec2 centre, float radius);

    void BeginContact(b2Contact* contact) override;

private:
    b2World world_{b2Vec2(0.0f, -9.81f)};
    std::vector<Mover> movers_;
    std::vector<b2Body*> bodies_;
    std::vector<b2Body*> dynamic_;
    std::vector<b2Vec2> forces_;
    std::vector<b2Contact*> begun_;
    float minX_, maxX_, scale_;
};
