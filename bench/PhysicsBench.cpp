#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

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
// wrapping at the field's edges, so contacts keep beginning and ending.
struct Crowd {
    PhysicsWorld world;
    std::vector<ColliderId> ids;
    std::vector<Pose> poses;
    std::vector<float> speeds;  // world units per second along x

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
        }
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
    for (int i = 0; i < 60; ++i) crowd.Frame();  // settle the broad phase
    int events = 0;
    for (auto _ : state) events += crowd.Frame();
    state.counters["beginsPerFrame"] =
        benchmark::Counter(events, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsFrame300Moving)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same frame with five dynamic coins drifting through the crowd: with dynamic bodies a step
// also runs the solver over every body and tests overlaps a second time.
void BM_PhysicsFrame300MovingWith5Dynamic(benchmark::State& state) {
    Crowd crowd;
    for (int i = 0; i < 5; ++i) {
        ColliderDesc coin;
        coin.shape = ColliderDesc::Shape::Circle;
        coin.radius = 0.1f;
        Pose p;
        p.position = {-2.0f + static_cast<float>(i), 1.0f};
        const ColliderId id = crowd.world.Add(coin, p);
        crowd.world.MakeDynamic(id, 1.0f, 0.0f);  // no gravity, so they stay on the field
        crowd.world.ApplyForce(id, {0.0f, -6.0f});
    }
    for (int i = 0; i < 60; ++i) crowd.Frame();
    for (auto _ : state) crowd.Frame();
}
BENCHMARK(BM_PhysicsFrame300MovingWith5Dynamic)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same frame plus the queries a busy battle frame makes: a pointer ray, three projectile
// rays along lanes and a freeze-area circle.
void BM_PhysicsFrame300MovingWithQueries(benchmark::State& state) {
    Crowd crowd;
    for (int i = 0; i < 60; ++i) crowd.Frame();
    size_t hits = 0;
    for (auto _ : state) {
        crowd.Frame();
        hits += crowd.world.RayCastAll({0.1f, 0.8f}, {0, 0}).size();
        for (int lane = 0; lane < 3; ++lane) {
            hits += crowd.world.RayCastAll({-kFieldHalfWidth, 0.4f * lane}, {1, 0}, 3000.0f).size();
        }
        hits += crowd.world.OverlapCircle({0, 0.8f}, 0.17f, 1u << 4).size();
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_PhysicsFrame300MovingWithQueries)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
