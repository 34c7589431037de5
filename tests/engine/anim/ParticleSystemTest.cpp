/*
 * Steps particle systems by frames or by hand and compares their counts, positions and velocities
 * with values worked out from the emission settings. MakeSystem gives the tests the same starting
 * fields: a burst of three, eight births a second and a life of 0.75 s. Tests that emit by hand
 * call Stop first, so the automatic burst does not mix in. Equal seeds are the basis for comparing
 * two runs or two systems particle by particle.
 */
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/device/Random.h"

namespace vex::test {
namespace {

class Particles : public EngineTest {
protected:
    // The step of 1/16 s is half the 1/8 s between births at rate 8, so births fall exactly on
    // frames.
    Particles() : EngineTest(1.0 / 16) { AnimationModule::Install(engine); }
    // Fields are set before the system wakes (and takes its seed), as a template does.
    ParticleSystem* MakeSystem(const char* name = "Sparks", int seed = 0) {
        GameObject* o = world().CreateObject(name);
        o->SetActive(false);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->seed = seed;
        ps->rate = 8;
        ps->burstCount = 3;
        ps->lifetime = 0.75f;
        ps->speedMin = 1;
        ps->speedMax = 3;
        ps->direction = 90;
        ps->spread = 60;
        ps->gravity = 2;
        o->SetActive(true);
        return ps;
    }
};

// The system's own seed stays 0 and just the global Random is seeded, so a replay shows that the
// system draws its seed from there.
TEST_F(Particles, SteppedByHandAtTimeScaleZeroTheyReplayExactlyFromASeed) {
    auto run = [&](uint64_t seed) {
        Random::Seed(seed);
        ParticleSystem* ps = MakeSystem();
        world().time.timeScale = 0;
        std::vector<size_t> counts;
        for (int i = 0; i < 16; ++i) {
            // At time scale 0 the frame itself adds nothing to the system; the unscaled delta
            // passed to Simulate is its whole step.
            Frames(1);
            ps->Simulate(world().time.unscaledDeltaTime);
            counts.push_back(ps->ParticleCount());
        }
        std::vector<ParticleSystem::Particle> out = ps->Particles();
        // The system is removed, and a frame run, so that the next run starts without it.
        world().Destroy(ps->gameObject());
        Frames(1);
        return std::make_pair(counts, out);
    };
    auto [counts, first] = run(7);
    // Three at once, then one every 1/8 s, each living 0.75 s; at 0.75 s the burst dies as the
    // sixth of the rate is born; at 1 s the next cycle's burst comes.
    EXPECT_EQ(counts, (std::vector<size_t>{3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 6, 6, 6, 6, 9}));
    auto [againCounts, again] = run(7);
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(again[i].position, first[i].position);
        EXPECT_EQ(again[i].velocity, first[i].velocity);
    }
    auto [otherCounts, other] = run(8);
    // The seed alters the velocities but not the timing of births and deaths.
    EXPECT_EQ(otherCounts, counts);
    EXPECT_NE(other.front().velocity, first.front().velocity);
}

TEST_F(Particles, StandStillAtTimeScaleZeroAndStepWithScaledTimeOtherwise) {
    ParticleSystem* ps = MakeSystem();
    world().time.timeScale = 0;
    Frames(10);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    world().time.timeScale = 1;
    Frames(4);  // 0.25 s: the burst and two of the rate
    EXPECT_EQ(ps->ParticleCount(), 5u);
}

// A speed of 2 along direction 0 for 0.5 s gives x = 1. Gravity pulls downwards, so y is negative.
TEST_F(Particles, FlightFollowsSpeedDirectionAndGravity) {
    ParticleSystem* ps = MakeSystem();
    ps->Stop();
    ps->speedMin = ps->speedMax = 2;
    ps->spread = 0;
    ps->direction = 0;
    ps->Emit(1);
    ps->Simulate(0.5);
    ASSERT_EQ(ps->ParticleCount(), 1u);
    const auto& p = ps->Particles().front();
    EXPECT_FLOAT_EQ(p.position.x, 1);
    EXPECT_FLOAT_EQ(p.position.y, -0.25f);  // ½ · 2 · 0.5²
    // The sizes are set after the birth and still apply: SizeOf works from the current fields. At
    // age 0.5 of 0.75 s the size is two thirds of the way from 0 to 1.
    ps->startSize = 0;
    ps->endSize = 1;
    EXPECT_FLOAT_EQ(ps->SizeOf(p), 0.5f / 0.75f);
}

// Both systems share seed 99 and cover 0.6 s, one in a single step and one in six. Births inside a
// long step must therefore be placed at their own moments, not at its end. The tolerance covers
// float rounding.
TEST_F(Particles, HowTheTimeIsCutDoesNotChangeTheOutcome) {
    ParticleSystem* whole = MakeSystem("Whole", 99);
    ParticleSystem* cut = MakeSystem("Cut", 99);
    whole->Simulate(0.6);
    for (int i = 0; i < 6; ++i) cut->Simulate(0.1);
    ASSERT_EQ(cut->ParticleCount(), whole->ParticleCount());
    for (size_t i = 0; i < whole->ParticleCount(); ++i) {
        EXPECT_NEAR(cut->Particles()[i].position.x, whole->Particles()[i].position.x, 1e-5);
        EXPECT_NEAR(cut->Particles()[i].position.y, whole->Particles()[i].position.y, 1e-5);
    }
}

TEST_F(Particles, ANonLoopingSystemStopsEmittingAfterItsDurationAndDiesOut) {
    ParticleSystem* ps = MakeSystem();
    ps->Stop();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->Play();
    ps->Simulate(0.5);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_EQ(ps->ParticleCount(), 6u);  // the burst and 1/8 · 3 (the one at 0.5 s is not)
    // The youngest particle is born at 0.375 s and dies at 1.125 s, so at 1.5 s none is left.
    ps->Simulate(1);
    EXPECT_FALSE(ps->IsAlive());
}

// The cap leaves room for two of the four, but the other two must still use up their random draws.
// Otherwise the next particle would take the third set of draws in one system and the fifth in the
// other, and the velocities would differ.
TEST_F(Particles, MaxParticlesCapsWithoutChangingTheSequence) {
    ParticleSystem* capped = MakeSystem("Capped", 5);
    ParticleSystem* free = MakeSystem("Free", 5);
    capped->Stop();
    free->Stop();
    capped->maxParticles = 2;
    capped->Emit(4);
    free->Emit(4);
    capped->Clear();
    free->Clear();
    capped->Emit(1);
    free->Emit(1);
    EXPECT_EQ(capped->Particles()[0].velocity, free->Particles()[0].velocity);
}

// Each case overrides a few fields of a stopped system and then plays it, for three normal steps
// and one of an hour.
TEST_F(Particles, AbsurdEmissionDataIsBoundedPerStep) {
    // Each of these would spin a step for ever (or for minutes) if emission were counted one
    // particle at a time; every step ends, and the live count stays within the hard cap.
    struct Case {
        const char* what;
        void (*set)(ParticleSystem&);
    } cases[] = {
        {"rate 1e30", [](ParticleSystem& p) { p.rate = 1e30f; }},
        {"burstCount 2147483647", [](ParticleSystem& p) { p.burstCount = 2147483647; }},
        {"bursts every 1e-30 s",
         [](ParticleSystem& p) {
             p.duration = 1e-30f;
             p.loop = true;
         }},
        {"born dead at rate 1e30",
         [](ParticleSystem& p) {
             p.rate = 1e30f;
             p.lifetime = 0;
         }},
        {"maxParticles 2147483647",
         [](ParticleSystem& p) {
             p.maxParticles = 2147483647;
             p.rate = 1e6f;
             p.lifetime = 1e30f;
         }},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = MakeSystem(c.what, 7);
        ps->Stop();
        c.set(*ps);
        ps->Play();
        for (int i = 0; i < 3; ++i) ps->Simulate(1.0 / 60);
        ps->Simulate(3600);
        EXPECT_LE(ps->ParticleCount(), size_t(ParticleSystem::kMaxParticles)) << c.what;
        // The systems still loop, so they count as alive even in the case where particles have no
        // lifetime.
        EXPECT_TRUE(ps->IsAlive()) << c.what;
        world().Destroy(ps->gameObject());
    }

    // A burst into a full system skips its draws without changing the sequence.
    ParticleSystem* capped = MakeSystem("Capped", 5);
    ParticleSystem* free = MakeSystem("Free", 5);
    capped->Stop();
    free->Stop();
    capped->maxParticles = 3;
    free->maxParticles = 1000;
    capped->Emit(1000);
    free->Emit(1000);
    EXPECT_EQ(capped->ParticleCount(), 3u);
    capped->Clear();
    free->Clear();
    capped->Emit(1);
    free->Emit(1);
    EXPECT_EQ(capped->Particles()[0].velocity, free->Particles()[0].velocity);
}

TEST_F(Particles, SimulateTakesTheChildSystemsAlong) {
    ParticleSystem* parent = MakeSystem("Parent");
    GameObject* childObject = world().CreateObject("Child", parent->gameObject());
    auto* child = childObject->AddComponent<ParticleSystem>();
    // Set after the component was added, yet the first step bursts two, so the field is read when
    // the burst happens.
    child->burstCount = 2;
    parent->Simulate(0.01);
    EXPECT_EQ(child->ParticleCount(), 2u);
    parent->Simulate(0.01, false);
    EXPECT_EQ(child->ParticleCount(), 2u);
}

}  // namespace
}  // namespace vex::test
