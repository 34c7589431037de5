/*
 * Starts tweens on object transforms and colours, steps the engine in sixteenths of a second and
 * compares the resulting values, mostly with exact equality. A tween is started through a static
 * call that returns a handle; chained setters on the handle add ease, delay, loops, clock and
 * callback before the first frame advances it. The installed module moves the running tweens on
 * each frame, writes the value to the target and runs the completion callback. The handle then
 * tells whether the tween is alive and how many plays it has done. The last test checks the ease
 * curves alone, without an engine.
 */
#include <stdexcept>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Tintable.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenModule.h"

namespace vex::test {
namespace {

// A colour holder standing in for a widget or a sprite renderer.
class Tinted : public Component, public Tintable {
public:
    // Left public so that tests can set the start colour and read the result without going through
    // the interface.
    Color color;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

// A step of 1/16 s is exact in binary, so one second is sixteen frames to the bit.
class Tweening : public EngineTest {
protected:
    // The module is installed before a test body runs, so tweens started there have something to
    // advance them. The pointer is kept for checking how many tweens it still holds.
    Tweening() : EngineTest(1.0 / 16) { module = &TweenModule::Install(engine); }
    GameObject* Make(const char* name = "Mover", GameObject* parent = nullptr) {
        return world().CreateObject(name, parent);
    }
    TweenModule* module;
};

// One tweened property: how to start it, how to read it back, and the value it must end on. The
// end is compared with ==, so reading must give back the very float that was asked for.
struct PropertyCase {
    const char* name;
    // Starts a 1 s tween on `o` (whose parent sits at (10, 20) with scale 2). World end values
    // are chosen to survive the trip through the parent's matrix unrounded.
    TweenHandle (*start)(GameObject& o);
    // Reads the tweened value back.
    float (*read)(GameObject& o);
    float end;
};
inline void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenProperties : public Tweening, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(TweenProperties, ReachesTheExactEndValueOnTheFrameItsTimeRunsOut) {
    GameObject* parent = Make("Parent");
    parent->transform.SetLocalPosition({10, 20, 0});
    parent->transform.SetLocalScale({2, 2, 1});
    GameObject* o = Make("Mover", parent);
    // The start colour differs from the end values of the colour cases, alpha 0.8 against 0.1 and
    // green 0.4 against 0.1, so a tween that did nothing would fail.
    o->AddComponent<Tinted>()->color = {0.2f, 0.4f, 0.6f, 0.8f};
    int doneAt = -1;
    TweenHandle h = GetParam().start(*o).SetOnComplete([&] { doneAt = int(Time::FrameCount()); });
    ASSERT_TRUE(h.IsAlive());
    // At 15/16 s the value must still be short of its end, which shows that the tween does not
    // finish a frame early.
    Frames(15);
    EXPECT_NE(GetParam().read(*o), GetParam().end);
    EXPECT_TRUE(h.IsAlive());
    Frames(1);
    EXPECT_EQ(GetParam().read(*o), GetParam().end);
    EXPECT_EQ(doneAt, 16);
    EXPECT_FALSE(h.IsAlive());
    // doneAt holds the frame of the latest completion, so a second call in these frames would
    // change it from 16.
    Frames(5);
    EXPECT_EQ(doneAt, 16);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenProperties,
    ::testing::Values(
        PropertyCase{"MoveTo",
                     [](GameObject& o) {
                         // The parent turns world x 13.5 into local (13.5 - 10) / 2 = 1.75, and
                         // back into 1.75 * 2 + 10 = 13.5. Both are exact in binary, so == holds.
                         return Tween::MoveTo(&o, {13.5f, 7, 0}, 1);
                     },
                     [](GameObject& o) { return o.transform.Position().x; }, 13.5f},
        PropertyCase{"MoveLocalTo",
                     [](GameObject& o) {
                         // Local values do not pass through the parent's matrix, so an end such as
                         // 3.7, which binary cannot hold exactly, still comes back as the same
                         // float.
                         return Tween::MoveLocalTo(&o, {0, 3.7f, 0}, 1);
                     },
                     [](GameObject& o) { return o.transform.LocalPosition().y; }, 3.7f},
        PropertyCase{"MoveX", [](GameObject& o) { return Tween::MoveX(&o, -4.5f, 1); },
                     [](GameObject& o) { return o.transform.Position().x; }, -4.5f},
        PropertyCase{"MoveY", [](GameObject& o) { return Tween::MoveY(&o, 21.5f, 1); },
                     [](GameObject& o) { return o.transform.Position().y; }, 21.5f},
        PropertyCase{"MoveLocalX", [](GameObject& o) { return Tween::MoveLocalX(&o, 0.3f, 1); },
                     [](GameObject& o) { return o.transform.LocalPosition().x; }, 0.3f},
        PropertyCase{"MoveLocalY", [](GameObject& o) { return Tween::MoveLocalY(&o, -9.7f, 1); },
                     [](GameObject& o) { return o.transform.LocalPosition().y; }, -9.7f},
        PropertyCase{"ScaleTo",
                     [](GameObject& o) {
                         return Tween::ScaleTo(&o, {1.3f, 1.3f, 1}, 1);
                     },
                     [](GameObject& o) { return o.transform.LocalScale().x; }, 1.3f},
        PropertyCase{"AlphaTo", [](GameObject& o) { return Tween::AlphaTo(&o, 0.1f, 1); },
                     [](GameObject& o) { return o.GetComponent<Tinted>()->color.a; }, 0.1f},
        PropertyCase{"ColorTo",
                     [](GameObject& o) {
                         // Only green is read back. It falls from 0.4 to 0.1 while red and alpha
                         // rise.
                         return Tween::ColorTo(&o, {0.9f, 0.1f, 0.3f, 1}, 1);
                     },
                     [](GameObject& o) { return o.GetComponent<Tinted>()->color.g; }, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tweening, TimeScaleZeroStopsScaledTweensOnly) {
    GameObject* scaled = Make("Scaled");
    GameObject* real = Make("Real");
    Tween::MoveLocalX(scaled, 1, 0.5f);
    int realDone = -1;
    Tween::MoveLocalX(real, 1, 0.5f).SetRealTime().SetOnComplete([&] {
        realDone = int(Time::FrameCount());
    });
    // Both tweens are halfway after 4 of their 8 frames. The scaled one then holds 0.5 through the
    // 20 stopped frames, while the real-time one ends in frame 8.
    Frames(4);  // 0.25 s at scale 1
    world().time.timeScale = 0;
    Frames(20);
    EXPECT_EQ(scaled->transform.LocalPosition().x, 0.5f);
    EXPECT_EQ(real->transform.LocalPosition().x, 1);
    EXPECT_EQ(realDone, 8);
    world().time.timeScale = 1;
    // The scaled tween picks up where it stood and needs just the 4 frames it had left.
    Frames(4);
    EXPECT_EQ(scaled->transform.LocalPosition().x, 1);
}

TEST_F(Tweening, DelayReadsTheStartValueWhenItRunsOut) {
    GameObject* o = Make();
    // The delay takes 8 frames and so does the play. During the delay the tween is alive with a
    // progress of 0 and does not write to the target.
    TweenHandle h = Tween::MoveLocalX(o, 10, 0.5f).SetDelay(0.5);
    Frames(4);
    EXPECT_EQ(o->transform.LocalPosition().x, 0);
    EXPECT_EQ(h.Progress(), 0);
    o->transform.SetLocalPosition({6, 0, 0});  // moved during the delay: the tween starts here
    // Four frames use up the delay and four play half of the tween: 6 + (10 - 6) / 2 = 8. A start
    // value read when the tween was created would give 5.
    Frames(8);                                 // 0.5 s of delay, then 0.25 s of the play
    EXPECT_EQ(o->transform.LocalPosition().x, 8);
    Frames(4);
    EXPECT_EQ(o->transform.LocalPosition().x, 10);
    EXPECT_FALSE(h.IsAlive());
}

TEST_F(Tweening, PingPongGoesThereAndBackAndCompletesOnceAtTheEnd) {
    GameObject* o = Make();
    o->transform.SetLocalPosition({2, 0, 0});
    int completions = 0;
    // Each of the four loops is one leg of 8 frames, there or back. An even number of legs ends at
    // the start value, and the callback belongs to the whole run, not to a leg.
    TweenHandle h = Tween::MoveLocalX(o, 6, 0.5f)
                        .SetEase(Ease::InQuad)
                        .SetLoops(4, LoopType::PingPong)
                        .SetOnComplete([&] { ++completions; });
    // The distance is 4, so x = 2 + 4 / 16 = 2.25.
    Frames(2);  // 0.125 s forward: InQuad at a quarter is 1/16 of the way
    EXPECT_EQ(o->transform.LocalPosition().x, 2.25f);
    Frames(6);
    EXPECT_EQ(o->transform.LocalPosition().x, 6);
    // The way back runs the ease in reverse: 0.75 of the leg leaves 0.25, and 0.25 squared is
    // 1/16. Easing the return leg afresh would give 6 - 4 * 0.5625 = 3.75.
    Frames(6);  // 0.375 s back: mirrored, so the same 1/16 from the start
    EXPECT_EQ(o->transform.LocalPosition().x, 2.25f);
    EXPECT_EQ(h.PlaysDone(), 1);
    Frames(18);  // to 2 s: four legs
    EXPECT_EQ(o->transform.LocalPosition().x, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsAlive());
}

TEST_F(Tweening, RestartLoopsJumpBackAndEndlessOnesNeverComplete) {
    GameObject* counted = Make("Counted");
    GameObject* endless = Make("Endless");
    int countedDone = -1;
    bool endlessDone = false;
    // With no loop type given, each play starts again from the first value. The last one stays at
    // the end value instead of jumping back.
    Tween::MoveLocalX(counted, 1, 0.25f).SetLoops(3).SetOnComplete([&] {
        countedDone = int(Time::FrameCount());
    });
    // A loop count of -1 means no end, so the callback is set but must never run.
    TweenHandle forever = Tween::MoveLocalX(endless, 1, 0.25f).SetLoops(-1).SetOnComplete([&] {
        endlessDone = true;
    });
    Frames(6);  // 1.5 plays
    EXPECT_EQ(counted->transform.LocalPosition().x, 0.5f);
    Frames(6);
    EXPECT_EQ(countedDone, 12);
    EXPECT_EQ(counted->transform.LocalPosition().x, 1);
    // 112 frames have passed by now, at 4 frames a play: 28 plays.
    Frames(100);
    EXPECT_TRUE(forever.IsAlive());
    EXPECT_FALSE(endlessDone);
    EXPECT_EQ(forever.PlaysDone(), 28);
}

TEST_F(Tweening, PlaysFarShorterThanAFrameAreCountedAtOnce) {
    // However short a play, a frame does a fixed amount of work: the plays that end in it are
    // counted, not run one by one.
    struct Case {
        // An odd number of PingPong legs finishes at the far end, 1, and an even number back at 0.
        // Restart finishes at 1 whatever the count. For the endless case x is not compared,
        // because the tween may stand anywhere within a leg.
        int loops;
        LoopType type;
        bool alive;  // after the first frame
        float x;     // where a finished one ends
    } cases[] = {
        {5, LoopType::PingPong, false, 1},
        {4, LoopType::PingPong, false, 0},
        {1000000, LoopType::Restart, false, 1},
        {-1, LoopType::PingPong, true, 0},
    };
    for (const Case& c : cases) {
        GameObject* o = Make();
        int completions = 0;
        TweenHandle h =
            Tween::MoveLocalX(o, 1, 1e-30f).SetLoops(c.loops, c.type).SetOnComplete([&] {
                ++completions;
            });
        Frames(1);
        EXPECT_EQ(h.IsAlive(), c.alive) << c.loops;
        EXPECT_EQ(completions, c.alive ? 0 : 1) << c.loops;
        if (c.alive) {
            EXPECT_EQ(h.PlaysDone(), INT32_MAX);  // an endless count saturates
            EXPECT_GE(o->transform.LocalPosition().x, 0);
            EXPECT_LE(o->transform.LocalPosition().x, 1);
        } else {
            EXPECT_EQ(o->transform.LocalPosition().x, c.x) << c.loops;
        }
        // Stops the endless tween before the next case. For the others the handle is already dead
        // when Kill is called.
        h.Kill();
    }
}

TEST_F(Tweening, OutBackOvershootsThenLandsExactly) {
    GameObject* o = Make();
    Tween::MoveLocalX(o, 0.7f, 1).SetEase(Ease::OutBack);
    float highest = 0;
    // Samples the 15 frames before the end. The peak must be more than 5% above the target, and
    // the value is still above it in frame 15, so the last frame has to come down onto exactly
    // 0.7.
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        highest = std::max(highest, o->transform.LocalPosition().x);
    }
    EXPECT_GT(highest, 0.7f * 1.05f);
    EXPECT_GT(o->transform.LocalPosition().x, 0.7f);
    Frames(1);
    EXPECT_EQ(o->transform.LocalPosition().x, 0.7f);
}

TEST_F(Tweening, DiesWithItsTargetWithoutItsCallback) {
    GameObject* o = Make();
    bool ran = false;
    TweenHandle h = Tween::ScaleTo(o, {3, 3, 3}, 0.5f).SetOnComplete([&] { ran = true; });
    Frames(2);
    world().Destroy(o);
    // Runs well past frame 8, where the tween would have completed, so a callback that was merely
    // waiting would have shown. The module must also have let go of the tween.
    Frames(20);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(h.IsAlive());
    EXPECT_EQ(module->Count(), 0u);
}

TEST_F(Tweening, KillRunsTheCallbackOnlyWhenAskedToComplete) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    int ranA = 0, ranB = 0;
    TweenHandle ha = Tween::MoveLocalY(a, 5, 1).SetOnComplete([&] { ++ranA; });
    TweenHandle hb =
        Tween::MoveLocalY(b, 5, 1).SetLoops(3, LoopType::PingPong).SetOnComplete([&] { ++ranB; });
    Frames(4);
    // A plain Kill leaves the value where it stands, 5 * 0.25 = 1.25 after 4 of 16 frames.
    // Kill(true) jumps over the remaining loops to the final value and runs the callback once.
    // Both take effect within the call, as the values are read before another frame.
    ha.Kill();
    hb.Kill(true);
    EXPECT_EQ(a->transform.LocalPosition().y, 1.25f);
    EXPECT_EQ(b->transform.LocalPosition().y, 5);  // three legs end at the far end
    Frames(20);
    EXPECT_EQ(ranA, 0);
    EXPECT_EQ(ranB, 1);
    EXPECT_EQ(a->transform.LocalPosition().y, 1.25f);
}

TEST_F(Tweening, SamePropertyReplacesOtherPropertiesRunAlongside) {
    GameObject* o = Make();
    bool firstRan = false, secondRan = false, yRan = false;
    TweenHandle first = Tween::MoveLocalX(o, 10, 1).SetOnComplete([&] { firstRan = true; });
    Tween::MoveLocalY(o, 4, 1).SetOnComplete([&] { yRan = true; });
    Frames(8);
    // Replaces the running x tween at once: the old handle is dead before the next frame, and its
    // callback is not run. The y tween belongs to another property and keeps its own time, so it
    // and the new x tween both end in frame 16.
    TweenHandle second = Tween::MoveLocalX(o, -2, 0.5f).SetOnComplete([&] { secondRan = true; });
    EXPECT_FALSE(first.IsAlive());
    Frames(8);
    EXPECT_EQ(o->transform.LocalPosition(), Vec3(-2, 4, 0));
    EXPECT_FALSE(firstRan);
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(yRan);
}

TEST_F(Tweening, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    GameObject* o = Make("Thrower");
    GameObject* other = Make("Other");
    Log::ClearHistory();
    Tween::MoveLocalX(o, 1, 0.25f).SetOnComplete([] { throw std::runtime_error("boom"); });
    // Due in the same frame as the one that throws, so it reaches 1 only if the exception is
    // caught around the single callback and not around the whole pass.
    Tween::MoveLocalX(other, 1, 0.25f);
    Frames(4);
    EXPECT_TRUE(Log::Contains("boom"));
    EXPECT_TRUE(Log::Contains("MoveLocalX of Thrower"));
    EXPECT_EQ(other->transform.LocalPosition().x, 1);
}

TEST_F(Tweening, ACallbackCanChainTheNextTweenOfTheSameProperty) {
    // The pulse that decorative objects run: grow, then shrink, then grow again.
    GameObject* o = Make();
    // Declared before the lambda is assigned because the lambda has to name itself to start the
    // next round. It and the nested callbacks capture by reference, so these locals must outlive
    // the frames that run them.
    std::function<void()> grow;
    int legs = 0;
    grow = [&] {
        ++legs;
        Tween::ScaleTo(o, {2, 2, 2}, 0.25f).SetOnComplete([&] {
            Tween::ScaleTo(o, {1, 1, 1}, 0.25f).SetOnComplete(grow);
        });
    };
    grow();
    Frames(4);
    EXPECT_EQ(o->transform.LocalScale().x, 2);
    // The shrink starts where the grow ended, at the end of frame 4, and loses no time.
    Frames(4);
    EXPECT_EQ(o->transform.LocalScale().x, 1);
    EXPECT_EQ(legs, 2);
    // The second grow began at the end of frame 8, inside the shrink's callback, so frame 9 is a
    // quarter of the way from 1 to 2.
    Frames(1);
    EXPECT_EQ(o->transform.LocalScale().x, 1.25f);
}

TEST_F(Tweening, ColourTweensWithoutAColourComponentAreRefused) {
    GameObject* o = Make("Plain");
    Log::ClearHistory();
    // A refused tween still gives back a handle, one that is not alive, so callers can use it
    // without a null check. A null target is answered in the same way.
    EXPECT_FALSE(Tween::AlphaTo(o, 0, 1).IsAlive());
    EXPECT_TRUE(Log::Contains("Plain has no component with a colour"));
    EXPECT_FALSE(Tween::MoveTo(nullptr, {}, 1).IsAlive());
}

TEST(Easing, EveryEaseStartsAtZeroEndsAtOneAndRoundTripsItsName) {
    // Casts the numbers from 0 up to InOutElastic back to eases. An ease placed after that one in
    // the enum would not be reached.
    for (int i = 0; i <= int(Ease::InOutElastic); ++i) {
        Ease e = Ease(i);
        EXPECT_EQ(Easing::Apply(e, 0), 0) << Easing::Name(e);
        EXPECT_EQ(Easing::Apply(e, 1), 1) << Easing::Name(e);
        // Close to the end a curve must already be near 1. This catches a formula that is wrong
        // but hidden by an exact value returned at 1.
        EXPECT_NEAR(Easing::Apply(e, 0.999f), 1, 0.05) << Easing::Name(e);
        EXPECT_EQ(Easing::Parse(Easing::Name(e)), e);
    }
    EXPECT_FALSE(Easing::Parse("outQuint"));
    EXPECT_FLOAT_EQ(Easing::Apply(Ease::InOutQuad, 0.5f), 0.5f);
    // InBack first swings backwards, so early values are negative and callers cannot rely on a
    // range of 0 to 1.
    EXPECT_LT(Easing::Apply(Ease::InBack, 0.3f), 0);
}

}  // namespace
}  // namespace vex::test
