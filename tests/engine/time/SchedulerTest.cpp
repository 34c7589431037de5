/*
 * Runs timed waits, multi-step routines and named Invoke calls on a Counter component, stepping
 * the engine frame by frame and checking how often and when each callback ran. Waits and routines
 * belong to the component that starts them, so the parameterised cases interfere with that owner
 * halfway through a wait. Invoke calls go through a message name and are counted in ticks and in
 * the world's scheduler. Callbacks write to locals of the test body by reference, so the frames
 * that run them are stepped before the body returns.
 */
#include <stdexcept>

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"

namespace vex::test {
namespace {

// A step of 0.05 s keeps every due time of these cases on a frame boundary.
class Scheduling : public EngineTest {
protected:
    Scheduling() : EngineTest(0.05) {}
    Counter* MakeCounter(const char* name = "Timer") {
        return world().CreateObject(name)->AddComponent<Counter>();
    }
};

TEST_F(Scheduling, ZeroSecondWaitFinishesOnTheNextFrameNotWithinTheCall) {
    Counter* c = MakeCounter();
    bool ran = false;
    c->StartWait(0, false, [&] { ran = true; });
    EXPECT_FALSE(ran);
    Frames(1);
    EXPECT_TRUE(ran);
}

// The outer wait runs in frame 1 and starts the inner one from inside its callback. The inner wait
// has to be left for the next frame, so it records 2. A scheduler that picked up new entries in
// the same pass would record 1.
TEST_F(Scheduling, WaitScheduledDuringTheRoutinePhaseStartsNextFrame) {
    Counter* c = MakeCounter();
    int frameOfSecond = -1;
    c->StartWait(0, false, [&] {
        c->StartWait(0, false, [&] { frameOfSecond = int(Time::FrameCount()); });
    });
    Frames(3);
    EXPECT_EQ(frameOfSecond, 2);
}

// One way of interfering with the owner of a pending wait, and whether the wait still finishes.
// The lambdas capture nothing, which lets them convert to the plain function pointer.
struct OwnerCase {
    const char* name;
    void (*act)(World&, Counter&);
    bool runs;
};
// Names the case in test listings instead of its bytes.
inline void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }


class RoutineOwners : public Scheduling, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(RoutineOwners, ActionRunsOnlyWhileItsOwnerLives) {
    Counter* owner = MakeCounter();
    bool ran = false;
    owner->StartWait(1.0, false, [&] { ran = true; });
    Frames(10);  // 0.5 s
    GetParam().act(world(), *owner);
    // Goes on to 2.0 s, a full second past the due time, so an expected false means the action was
    // dropped and not merely late.
    Frames(30);
    EXPECT_EQ(ran, GetParam().runs) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineOwners,
    ::testing::Values(
        OwnerCase{"untouched", [](World&, Counter&) {}, true},
        OwnerCase{"destroyed", [](World& w, Counter& c) { w.Destroy(c.gameObject()); }, false},
        OwnerCase{"deactivated and back", [](World&, Counter& c) {
                      // Coming back to active before the next frame does not revive the wait:
                      // deactivation has already dropped it.
                      c.gameObject()->SetActive(false);
                      c.gameObject()->SetActive(true);
                  }, false},
        OwnerCase{"parent deactivated", [](World& w, Counter& c) {
                      // The owner's own active flag is not touched here. It goes inactive through
                      // its new parent, and that ends the wait as well.
                      GameObject* p = w.CreateObject("P");
                      c.gameObject()->SetParent(p);
                      p->SetActive(false);
                  }, false},
        OwnerCase{"stopped", [](World&, Counter& c) { c.StopAllRoutines(); }, false},
        OwnerCase{"component disabled", [](World&, Counter& c) { c.SetEnabled(false); }, true}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "parent
        // deactivated" becomes "parent_deactivated". The cast to unsigned char is needed because
        // isalnum is undefined for negative char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(Scheduling, ScaledWaitsStandStillAtTimeScaleZeroRealTimeWaitsDoNot) {
    Counter* c = MakeCounter();
    double scaledDoneAt = -1, realDoneAt = -1;
    c->StartWait(1.0, false, [&] { scaledDoneAt = Time::RealtimeSinceStartup(); });
    c->StartWait(1.0, true, [&] { realDoneAt = Time::RealtimeSinceStartup(); });
    Time::SetTimeScale(0);
    Frames(40);  // 2 s of real time
    EXPECT_NEAR(realDoneAt, 1.0, 1e-6);
    EXPECT_LT(scaledDoneAt, 0);
    // The scaled wait has made no progress so far. With the scale at 1 again it needs its full
    // second, 20 frames, and so ends at 2 + 1 = 3 s of real time.
    Time::SetTimeScale(1);
    Frames(20);
    EXPECT_NEAR(scaledDoneAt, 3.0, 1e-6);
}

TEST_F(Scheduling, RoutineStepsChainWithTheirOwnWaits) {
    Counter* c = MakeCounter();
    std::vector<double> at;
    int steps = 0;
    // The first argument is the wait before the first step. Each step returns the wait before the
    // next one, and nullopt ends the routine: 0.1, then 0.1 + 0.2, then 0.3 + 0.2. The 20 frames
    // reach 1.0 s, where a fourth step due at 0.7 would have shown.
    c->StartRoutine(0.1, false, [&]() -> std::optional<double> {
        at.push_back(Time::ScaledSinceStart());
        if (++steps == 3) return std::nullopt;
        return 0.2;
    });
    Frames(20);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 0.1, 1e-6);
    EXPECT_NEAR(at[1], 0.3, 1e-6);
    EXPECT_NEAR(at[2], 0.5, 1e-6);
}

TEST_F(Scheduling, RepeatingCallsFireEveryPeriodAndCatchUpInALongFrame) {
    Counter* c = MakeCounter();
    c->InvokeRepeating("Tick", 0.2, 0.2);
    Frames(3);  // 0.15 s
    EXPECT_EQ(c->ticks, 0);
    Frames(1);  // 0.20 s
    EXPECT_EQ(c->ticks, 1);
    engine.Frame(1.0);  // 1.2 s: the calls due at 0.4 ... 1.2 all fire in this frame
    EXPECT_EQ(c->ticks, 6);
    Frames(4);  // 1.4 s: the schedule did not drift
    EXPECT_EQ(c->ticks, 7);
}

TEST_F(Scheduling, RepeatingCallsStopOnCancelAndOnDestroyButNotWhenInactive) {
    Counter* a = MakeCounter("A");
    Counter* b = MakeCounter("B");
    Counter* d = MakeCounter("D");
    // All three fire once at 0.1 s, in frame 2. The four frames after that reach 0.3 s and give
    // two more calls to whichever still repeats, so only A gets to 3 and only its entry is left in
    // the count.
    for (Counter* c : {a, b, d}) c->InvokeRepeating("Tick", 0.1, 0.1);
    Frames(2);
    EXPECT_EQ(a->ticks, 1);
    a->gameObject()->SetActive(false);  // goes on while inactive
    b->CancelInvoke("Tick");
    EXPECT_FALSE(b->IsInvoking("Tick"));
    world().Destroy(d->gameObject());
    Frames(4);
    EXPECT_EQ(a->ticks, 3);
    EXPECT_EQ(b->ticks, 1);
    EXPECT_EQ(world().scheduler.InvokeCount(), 1u);
}

// The calls one frame gives a repeating call are counted, not stepped, and bounded: a period
// below the spacing of doubles at the due time still moves the schedule on and the frame
// returns.
TEST_F(Scheduling, CatchUpIsCountedAndBoundedPerFrame) {
    // The cases share one world and its clock is not reset between them, so startAt is added to
    // the time already passed. Near 1e6 s doubles lie about 1.2e-10 apart, so adding a period of
    // 1e-12 to a due time changes nothing.
    struct Case {
        const char* name;
        double startAt;  // seconds of scaled time before the call is scheduled
        double period;
        double longFrame;
        int callsInLongFrame;
        int callsInNextFrame;  // one step of 0.05 s after it
    } cases[] = {
        {"a few periods", 0, 0.2, 1.0, 5, 0},
        {"more periods than the bound", 0, 0.001, 5.0, int(Scheduler::kMaxCallsPerFrame), 50},
        {"a period below the spacing of doubles", 1e6, 1e-12, 0.05,
         int(Scheduler::kMaxCallsPerFrame), int(Scheduler::kMaxCallsPerFrame)},
    };
    for (const Case& c : cases) {
        engine.Frame(c.startAt);
        Counter* counter = MakeCounter(c.name);
        counter->InvokeRepeating("Tick", c.period, c.period);
        Frames(1);  // the frame of scheduling calls nothing
        counter->ticks = 0;
        // In the first case the clock goes from 0.05 to 1.05 s and passes 0.2, 0.4, 0.6, 0.8 and
        // 1.0: five calls. In the second, 5.0 / 0.001 periods exceed the bound, and the rest is
        // dropped: the next frame gives 0.05 / 0.001 = 50 calls, not the backlog.
        engine.Frame(c.longFrame);
        EXPECT_EQ(counter->ticks, c.callsInLongFrame) << c.name;
        counter->ticks = 0;
        Frames(1);
        EXPECT_EQ(counter->ticks, c.callsInNextFrame) << c.name;
        // Removes this case's repeating call before the next case advances the clock.
        world().Destroy(counter->gameObject());
        Frames(1);
    }
}

TEST_F(Scheduling, AHandlerThatSchedulesMoreThenThrowsIsLoggedByItsName) {
    struct Boomer : Component {
        VEX_COMPONENT(Boomer)
        void Boom() {
            // The list grows while the scheduler is still inside the call to Boom, so the log text
            // has to come out right even though the running entry may have moved.
            for (int i = 0; i < 64; ++i) InvokeRepeating("Quiet", 1, 1);  // moves the list
            throw std::runtime_error("boom");
        }
        void Quiet() {}
        const MessageTable& Messages() const override {
            static const MessageTable table =
                MessageTable::Of<Boomer>({{"Boom", &Boomer::Boom}, {"Quiet", &Boomer::Quiet}});
            return table;
        }
    };
    world().CreateObject("Thrower")->AddComponent<Boomer>()->Invoke("Boom", 0.1);
    // Clears older entries so that only the throw in the frames below can satisfy the check.
    Log::ClearHistory();
    Frames(3);
    EXPECT_TRUE(Log::Contains("Exception in Boomer.Boom on Thrower: boom"));
}

TEST_F(Scheduling, CancelAllAndAnUnknownMethod) {
    Counter* c = MakeCounter();
    c->InvokeRepeating("Tick", 0.1, 0.1);
    // A second entry under the same name does not replace the first: both count, and both fire at
    // 0.1 s, which makes two ticks.
    c->Invoke("Tick", 0.1);
    c->InvokeRepeating("NoSuchMethod", 0.1, 0.1);  // logged, not scheduled
    EXPECT_EQ(world().scheduler.InvokeCount(), 2u);
    Frames(2);
    EXPECT_EQ(c->ticks, 2);
    // Without a name, this cancels the repeating call of the component whatever its method.
    c->CancelInvoke();
    Frames(10);
    EXPECT_EQ(c->ticks, 2);
}

TEST_F(Scheduling, AZeroPeriodCallsOnceAFrameAndNeverAtTimeScaleZero) {
    Counter* c = MakeCounter();
    // With no delay the first call comes in frame 1, so three frames make three ticks. A zero
    // period cannot be divided into the frame's length, hence one call for the 2 s frame too.
    c->InvokeRepeating("Tick", 0, 0);
    Frames(3);
    EXPECT_EQ(c->ticks, 3);
    engine.Frame(2.0);  // a long frame is still one call
    EXPECT_EQ(c->ticks, 4);
    Time::SetTimeScale(0);
    Frames(3);
    EXPECT_EQ(c->ticks, 4);
    Time::SetTimeScale(1);
}

TEST_F(Scheduling, OneShotInvokeFiresOnce) {
    Counter* c = MakeCounter();
    c->Invoke("Tick", 0.25);
    // Four frames reach 0.20 s, just short of the due time, and the fifth lands on 0.25 s.
    Frames(4);
    EXPECT_EQ(c->ticks, 0);
    Frames(1);
    EXPECT_EQ(c->ticks, 1);
    Frames(20);
    EXPECT_EQ(c->ticks, 1);
}

}  // namespace
}  // namespace vex::test
