#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AgainstFloor.h"
#include "PhysicsFloor.h"

#include "engine/physics/PhysicsWorld.h"

namespace {

using vex::ColliderDesc;
using vex::ColliderId;
using vex::PhysicsWorld;
using vex::Pose;

constexpr int kColliders = 300;
constexpr int kLanes = 5;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kFieldHalfWidth = 4.0f;  // world units; about a battle field

// A battle-like crowd: boxes and a few circles walking along five lanes in both directions,
// wrapping at the field's edges, so contacts keep beginning and ending. Every figure prints
// beside the same crowd moved in Box2D alone (PhysicsFloor), measured in the same run.
struct Crowd {
    PhysicsWorld world;
    std::vector<ColliderId> ids;
    std::vector<Pose> poses;
    std::vector<float> speeds;                // world units per second along x
    std::vector<PhysicsFloor::Mover> movers;  // the same colliders, for the floor

    Crowd() {
        for (int i = 0; i < kColliders; ++i) {
            ColliderDesc d;
            if (i % 7 == 0) {
                d.shape = ColliderDesc::Shape::Circle;
                d.radius = 0.15f;
            } else {
                d.size = {0.3f, 0.35f};
            }
            d.isTrigger = i % 3 == 0;
            d.layer = i % 4 == 0 ? 4 : 0;
            d.creationOrder = static_cast<uint64_t>(i);
            Pose p;
            p.position = {-kFieldHalfWidth +
                              2 * kFieldHalfWidth * (i * 0.618034f - std::floor(i * 0.618034f)),
                          0.4f * static_cast<float>(i % kLanes)};
            ids.push_back(world.Add(d, p));
            poses.push_back(p);
            speeds.push_back((i % 2 == 0 ? -1.0f : 1.0f) *
                             (0.2f + 0.01f * static_cast<float>(i % 17)));
            // Shrunk by the touch tolerance as the world shrinks them: lanes sit so that the
            // fattened boxes of neighbouring lanes would just touch otherwise.
            const float shrink = PhysicsWorld::kTouchTolerance;
            movers.push_back({p.position.x, p.position.y, -speeds.back(), 0.5f * d.size.x - shrink,
                              0.5f * d.size.y - shrink,
                              d.shape == ColliderDesc::Shape::Circle ? d.radius - shrink : 0.0f});
        }
    }

    // Box2D given the shapes as the world gives them: 4 Box2D units a world unit and no polygon
    // skin. At 1, or with the skin, the fattened boxes of neighbouring lanes overlap and the
    // floor would test far more pairs than the world does.
    PhysicsFloor MakeFloor() const {
        return PhysicsFloor(movers, -kFieldHalfWidth, kFieldHalfWidth, 4.0f, false);
    }

    int Frame() {
        for (int i = 0; i < kColliders; ++i) {
            float& x = poses[i].position.x;
            x += speeds[i] * kDt;
            if (x > kFieldHalfWidth) x -= 2 * kFieldHalfWidth;
            if (x < -kFieldHalfWidth) x += 2 * kFieldHalfWidth;
            world.SetPose(ids[i], poses[i]);
        }
        return static_cast<int>(world.Step(kDt).size());
    }
};

// One frame of the physics line: every collider moved by its transform, then the step.
void BM_PhysicsFrame300Moving(benchmark::State& state) {
    Crowd crowd;
    PhysicsFloor floor = crowd.MakeFloor();
    for (int i = 0; i < 60; ++i) {  // settle both broad phases
        crowd.Frame();
        floor.Frame(kDt);
    }
    int events = 0;
    AgainstFloor(
        state, [&] { events += crowd.Frame(); }, [&] { floor.Frame(kDt); });
    state.counters["beginsPerFrame"] =
        benchmark::Counter(events, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsFrame300Moving)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same frame with five dynamic coins drifting through the crowd: with dynamic bodies a step
// also runs the solver over every body and tests overlaps a second time.
void BM_PhysicsFrame300MovingWith5Dynamic(benchmark::State& state) {
    Crowd crowd;
    PhysicsFloor floor = crowd.MakeFloor();
    for (int i = 0; i < 5; ++i) {
        ColliderDesc coin;
        coin.shape = ColliderDesc::Shape::Circle;
        coin.radius = 0.1f;
        Pose p;
        p.position = {-2.0f + static_cast<float>(i), 1.0f};
        const ColliderId id = crowd.world.Add(coin, p);
        crowd.world.MakeDynamic(id, 1.0f, 0.0f);  // no gravity, so they stay on the field
        crowd.world.ApplyForce(id, {0.0f, -6.0f});
        floor.AddDynamicCircle(p.position.x, p.position.y, coin.radius, b2Vec2_zero);
    }
    for (int i = 0; i < 60; ++i) {
        crowd.Frame();
        floor.Frame(kDt);
    }
    AgainstFloor(
        state, [&] { crowd.Frame(); }, [&] { floor.Frame(kDt); });
}
BENCHMARK(BM_PhysicsFrame300MovingWith5Dynamic)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same frame plus the queries a busy battle frame makes: a pointer ray, three projectile
// rays along lanes and a freeze-area circle.
void BM_PhysicsFrame300MovingWithQueries(benchmark::State& state) {
    Crowd crowd;
    PhysicsFloor floor = crowd.MakeFloor();
    for (int i = 0; i < 60; ++i) {
        crowd.Frame();
        floor.Frame(kDt);
    }
    size_t hits = 0;
    AgainstFloor(
        state,
        [&] {
            crowd.Frame();
            hits += crowd.world.RayCastAll({0.1f, 0.8f}, {0, 0}).size();
            for (int lane = 0; lane < 3; ++lane) {
                hits +=
                    crowd.world.RayCastAll({-kFieldHalfWidth, 0.4f * lane}, {1, 0}, 3000.0f).size();
            }
            hits += crowd.world.OverlapCircle({0, 0.8f}, 0.17f, 1u << 4).size();
        },
        [&] {
            // The pointer ray has no direction: only what contains the point is hit, which
            // the floor finds as a circle of radius 0.
            floor.Frame(kDt);
            hits += size_t(floor.OverlapCircleCount({0.1f, 0.8f}, 0.0f));
            for (int lane = 0; lane < 3; ++lane) {
                hits += size_t(
                    floor.RayCastCount({-kFieldHalfWidth, 0.4f * lane}, {3000.0f, 0.4f * lane}));
            }
            hits += size_t(floor.OverlapCircleCount({0, 0.8f}, 0.17f));
        });
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_PhysicsFrame300MovingWithQueries)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
