/*
 * Checks how MoveObject drifts, turns, pulses its scale, tweens to a target and destroys its
 * object, and how ExpendPanel adjusts a panel to the screen's shape. Tests set the component's
 * fields directly after adding it and before the first frame, then step the engine and read the
 * transform. The tween module is installed for the pulses and the moves to a position, and a
 * Master is put in the world before the movers. Several counts include one extra frame because the
 * tween starts in the first frame and moves from the next.
 */
#include "engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenModule.h"
#include "foundation/shell/ExpendPanel.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/MoveObject.h"

namespace vex::test {
namespace {

// 1/64 s frames: every drift step is exact, so positions compare without rounding slack.
class Movement : public EngineTest {
protected:
    Movement() : EngineTest(1.0 / 64) {
        TweenModule::Install(engine);
        RegisterFoundationComponents();
        // The slot is static and may still refer to the Master of an earlier test, so it is
        // emptied before a new one is added.
        Master::instance.Reset();
        world().CreateObject("Master")->AddComponent<Master>();
    }
    ~Movement() override { Master::instance.Reset(); }
    MoveObject* Make(MoveObject::MoveType type, float speed, const char* name = "Mover") {
        GameObject* o = world().CreateObject(name);
        auto* m = o->AddComponent<MoveObject>();
        m->move = type;
        m->moveSpeed = speed;
        return m;
    }
    // Reads the world position. The movers made here have no parent, so it matches what the drift
    // adds up to.
    static Vec3 At(const MoveObject* m) { return m->gameObject()->transform.Position(); }
};

TEST_F(Movement, LoopHorizontalDriftsOneUnitASecondAndTurnsEveryInterval) {
    MoveObject* m = Make(MoveObject::MoveType::LoopHorizontal, 100);
    m->timeToMoveReverse = 2;
    // The flip comes due after the frame's movement: 129 frames towards negative x first.
    Frames(129);
    // A speed of 100 means one unit a second, so 1/64 a frame. The 2 s interval is 128 frames, but
    // the frame in which the flip comes due still moves the old way, hence 129.
    EXPECT_EQ(At(m).x, -129.0f / 64);
    EXPECT_TRUE(m->IsMovingPositiveX());
    Frames(128);
    // 128 frames the other way lead from -129/64 to -1/64. The second flip then comes due, again
    // after that frame's movement.
    EXPECT_EQ(At(m).x, -1.0f / 64);
    EXPECT_FALSE(m->IsMovingPositiveX());
    EXPECT_EQ(At(m).y, 0);
}

TEST_F(Movement, DriftsFollowTheObjectsOwnAxes) {
    struct Case {
        MoveObject::MoveType type;
        float rotation;
        Vec3 after;
    } cases[] = {
        {MoveObject::MoveType::Horizontal, 0, {1, 0, 0}},
        {MoveObject::MoveType::Vertical, 0, {0, 1, 0}},
        {MoveObject::MoveType::LoopVertical, 0, {0, -1, 0}},  // starts towards negative y
        {MoveObject::MoveType::Horizontal, 90, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        MoveObject* m = Make(c.type, 100);
        // An interval far beyond the one second of the test keeps LoopVertical from turning back
        // midway.
        m->timeToMoveReverse = 100;
        m->gameObject()->transform.SetLocalRotation(c.rotation);
        Frames(64);
        // The turned case goes through sine and cosine, so a small tolerance is needed here. At 90
        // degrees the object's own x axis points along world y, which is why a horizontal drift
        // ends at (0, 1).
        EXPECT_NEAR(At(m).x, c.after.x, 1e-5) << int(c.type) << " " << c.rotation;
        EXPECT_NEAR(At(m).y, c.after.y, 1e-5) << int(c.type) << " " << c.rotation;
        world().Destroy(m->gameObject());
    }
}

TEST_F(Movement, NothingMovesTurnsOrFlipsAtTimeScaleZero) {
    MoveObject* m = Make(MoveObject::MoveType::LoopHorizontal, 100);
    m->timeToMoveReverse = 0.5f;
    m->isRotation = true;
    m->rotateDirection = MoveObject::Axis::Z;
    m->rotateSpeed = 1;
    Time::SetTimeScale(0);
    // 200 frames of 1/64 s would be more than 3 s, long enough for the drift, the turn and the 0.5
    // s flips to show if any of them ignored the time scale.
    Frames(200);
    EXPECT_EQ(At(m), Vec3{});
    EXPECT_EQ(m->gameObject()->transform.LocalRotation(), 0);
    EXPECT_FALSE(m->IsMovingPositiveX());
    Time::SetTimeScale(1);
}

TEST_F(Movement, TurnsTwentyDegreesASecondPerUnitOfSpeed) {
    MoveObject* z = Make(MoveObject::MoveType::Horizontal, 0, "Z");
    z->isRotation = true;
    z->rotateDirection = MoveObject::Axis::Z;
    z->rotateSpeed = 1;
    MoveObject* x = Make(MoveObject::MoveType::Horizontal, 0, "X");
    x->isRotation = true;
    x->rotateDirection = MoveObject::Axis::X;
    x->rotateSpeed = 2;
    Frames(64);
    EXPECT_NEAR(z->gameObject()->transform.LocalRotation(), 20, 1e-4);
    EXPECT_NEAR(x->TurnedAboutX(), 40, 1e-4);
    // The transform's rotation holds the turn about z. A turn about x is read from the component
    // instead and must leave that value alone.
    EXPECT_EQ(x->gameObject()->transform.LocalRotation(), 0);
}

TEST_F(Movement, DisablingStopsMovementAndTurnButNotTheFlips) {
    MoveObject* m = Make(MoveObject::MoveType::Horizontal, 100);
    m->timeToMoveReverse = 0.25f;
    Frames(1);
    m->SetEnabled(false);
    const Vec3 stopped = At(m);
    // Together with the first frame this makes 18 frames, or 0.28 s: past the first flip at 0.25 s
    // and well before the second at 0.5 s.
    Frames(17);
    EXPECT_EQ(At(m), stopped);
    EXPECT_TRUE(m->IsMovingPositiveX());  // one flip at 0.25 s
}

TEST_F(Movement, ScalePulseGrowsShrinksAndStopsAfterTheShrinkOnceCleared) {
    MoveObject* m = Make(MoveObject::MoveType::Horizontal, 0);
    m->isScale = true;
    m->maxSize = 2;
    m->minSize = 1;
    m->time = 0.5f;
    Transform& t = m->gameObject()->transform;
    // One frame starts the pulse and 32 frames of 1/64 s are the 0.5 s it takes to grow. The
    // shrink takes as long again, so 16 more frames stand halfway at 1.5.
    Frames(1 + 32);
    EXPECT_NEAR(t.LocalScale().x, 2, 1e-4);
    Frames(16);
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-3);
    Frames(16);
    EXPECT_NEAR(t.LocalScale().y, 1, 1e-4);
    Frames(16);  // growing again
    EXPECT_NEAR(t.LocalScale().z, 1.5f, 1e-3);
    // Cleared halfway through a growth. The flag does not cut the pulse short; it takes effect
    // after the next shrink, so the object ends at its minimum size.
    m->isScale = false;
    Frames(48);  // to the top and down to the bottom, then no more
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-4);
    EXPECT_FALSE(Tween::IsTweening(m->gameObject()));
}

TEST_F(Movement, ToPositionTweensOnceToTheTargetAndTheLoopKeepsRepeating) {
    GameObject* target = world().CreateObject("Target");
    target->transform.SetLocalPosition({4, -2, 0});
    MoveObject* once = Make(MoveObject::MoveType::ToPosition, 0, "Once");
    once->toPosition = Handle<GameObject>(target);
    once->timeToMoveToPosition = 1;
    MoveObject* loop = Make(MoveObject::MoveType::ToPositionLoop, 0, "Loop");
    loop->toPosition = Handle<GameObject>(target);
    loop->timeToMoveToPosition = 0.5f;
    Frames(1 + 64);
    EXPECT_TRUE(once->IsTweenStarted());
    EXPECT_NEAR(At(once).x, 4, 1e-4);
    EXPECT_NEAR(At(once).y, -2, 1e-4);
    EXPECT_FALSE(Tween::IsTweening(once->gameObject()));
    // The target's position is read when the tween starts, so moving it now must not pull the
    // finished mover along.
    target->transform.SetLocalPosition({0, 0, 0});  // the target's later moves do not count
    Frames(64 * 3);
    EXPECT_NEAR(At(once).x, 4, 1e-4);
    EXPECT_TRUE(Tween::IsTweening(loop->gameObject()));
    Frames(8);  // early in a repeat: back near the start, moving fast (out-quint)
    // Eight frames are a quarter of a 32-frame repeat. Out-quint has then covered 1 - 0.75^5,
    // about 0.76 of the way, so x is near 3: clearly between start and target.
    EXPECT_GT(At(loop).x, 0);
    EXPECT_LT(At(loop).x, 4);
}

TEST_F(Movement, ToPositionLoopFromStartMakesOneStepAndStays) {
    MoveObject* m = Make(MoveObject::MoveType::ToPositionLoopFromStart, 100);
    Frames(30);
    // Thirty frames pass but the position shows a single drift step of 1/64.
    EXPECT_EQ(At(m).x, 1.0f / 64);
    EXPECT_TRUE(m->IsTweenStarted());
    MoveObject* none = Make(MoveObject::MoveType::ToPosition, 0, "NoTarget");
    Frames(2);
    EXPECT_TRUE(none->IsTweenStarted());  // warned, and never tries again
    EXPECT_EQ(At(none), Vec3{});
}

TEST_F(Movement, AutoDestroyRemovesTheObjectAfterItsTime) {
    MoveObject* m = Make(MoveObject::MoveType::Horizontal, 0);
    m->isAutoDestroy = true;
    m->timeToDestroy = 0.5f;
    Handle<GameObject> object(m->gameObject());
    // 32 frames are exactly the 0.5 s and the object is still there; two frames later it has to be
    // gone.
    Frames(32);
    EXPECT_NE(object.Get(), nullptr);
    Frames(2);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(Movement, ExpendPanelWidensOnlyVeryWideScreens) {
    // The limit is a width of twice the height, included: 2160 × 1080 is exactly 2 and widens,
    // 1920 × 1080 is 1.78 and does not. The x scale is replaced by 1.08, not multiplied, or 0.5
    // would become 0.54.
    struct Case {
        int width, height;
        float scaleX;
    } cases[] = {{2340, 1080, 1.08f}, {2160, 1080, 1.08f}, {1920, 1080, 0.5f}, {1080, 2340, 0.5f}};
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        GameObject* panel = world().CreateObject("Panel");
        panel->transform.SetLocalScale({0.5f, 0.7f, 0.9f});
        panel->AddComponent<ExpendPanel>();
        Frames(1);
        EXPECT_EQ(panel->transform.LocalScale(), (Vec3{c.scaleX, 0.7f, 0.9f})) << c.width;
    }
    // The screen size is static, so the design size is put back for whatever runs next.
    Screen::SetSize(Screen::DesignWidth, Screen::DesignHeight);
}

}  // namespace
}  // namespace vex::test
