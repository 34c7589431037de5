/*
 * Tests the skill bar's buttons by pressing, dragging and releasing the pointer as a player would.
 * A press on an available button makes the skill and holds it under the pointer; the release
 * either uses it, which starts the button's countdown, or refuses it, which removes the skill and
 * leaves the button ready. The mine needs a free build position, and the positions are visible
 * just while it is dragged; the freeze and the air strike need none. Availability also depends on
 * the lock, on the match running and on the time scale, which are shared state that the tests put
 * back before they build or press again.
 */
#include "battle/skills/SkillFixture.h"
#include "battle/skills/SkillSelect.h"
#include "battle/skills/Skill_01.h"
#include "engine/ui/UITexture.h"

namespace vex::test {
namespace {

class SkillBar : public SkillFieldTest {
protected:
    // The field point of lane 1's build position `index` under the pointer (its box's centre).
    Vec2 PlatePoint(size_t index) { return ScreenOf(Positions().at(index)); }
};

// Each refusing case differs from the normal one in a single condition, so a failure points to the
// check that is missing.
TEST_F(SkillBar, APressMakesASkillOnlyWhenTheButtonIsAvailable) {
    struct Case {
        const char* name;
        bool locked;
        bool countingDown;
        bool started;
        bool paused;
        bool made;
    };
    const Case cases[] = {
        {"normal", false, false, true, false, true},
        {"locked", true, false, true, false, false},
        {"counting down", false, true, true, false, false},
        {"match not started", false, false, false, false, false},
        {"paused", false, false, true, true, false},
    };
    BuildSkills();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillSelect* button = Button(1, c.locked);  // the freeze: no build position needed
        // The countdown is earned by really using the skill, which works only in a running match.
        // That is why the case's own match state and time scale are set after this.
        if (c.countingDown) {
            DragTo(button, FieldPoint(700, 400));
            ASSERT_TRUE(button->IsCountingDown());
        }
        Master::isGameStart = c.started;
        Time::SetTimeScale(c.paused ? 0 : 1);
        // Compared as a difference, because a skill from the drag above may still be under the
        // root.
        const size_t before = SkillsOf<SkillController>().size();
        Down(ScreenOf(button->gameObject()));
        EXPECT_EQ(SkillsOf<SkillController>().size(), before + (c.made ? 1 : 0));
        EXPECT_EQ(button->IsDragging(), c.made);
        Up(ScreenOf(button->gameObject()));
        Frames(1);
        // Time and match are set running again before the next case, whose button may have to be
        // used first.
        Time::SetTimeScale(1);
        Master::isGameStart = true;
        world().Destroy(button->gameObject());
        Frames(1);
    }
}

TEST_F(SkillBar, APressClicksAtTheDefaultVolume) {
    BuildSkills();
    for (size_t index : {0u, 1u, 2u}) {
        SCOPED_TRACE(index);
        SkillSelect* button = Button(index);
        // Drops what was heard before the press, so exactly one click must remain.
        TakeSounds();
        Down(ScreenOf(button->gameObject()));
        ASSERT_TRUE(button->IsDragging());
        EXPECT_EQ(TakeSounds(), (std::vector<Sound>{{"snd_click", 1}}));
        Up(ScreenOf(button->gameObject()));  // over the bar: the mine is refused
        Frames(1);
        world().Destroy(button->gameObject());
        Frames(1);
    }
}

TEST_F(SkillBar, ALockedButtonShowsTheLockAndRegistersNoCallbacks) {
    BuildSkills();
    // The counts are taken before any button is made here: the locked one must leave both
    // unchanged, the open one must add one to each.
    const size_t touching = touch->TouchEventCount(TouchController::TouchType::Touching);
    const size_t up = touch->TouchEventCount(TouchController::TouchType::TouchUp);
    SkillSelect* locked = Button(2, true);
    auto* icon =
        Master::GetChildByName(locked->gameObject(), "Icon")->GetComponent<UIBasicSprite>();
    EXPECT_EQ(icon->TexturePath(), SkillSelect::LockIcon);
    EXPECT_FLOAT_EQ(icon->color.a, 0.7f);
    EXPECT_EQ(touch->TouchEventCount(TouchController::TouchType::Touching), touching);
    EXPECT_EQ(touch->TouchEventCount(TouchController::TouchType::TouchUp), up);

    SkillSelect* open = Button(2);
    EXPECT_EQ(Master::GetChildByName(open->gameObject(), "Icon")
                  ->GetComponent<UIBasicSprite>()
                  ->TexturePath(),
              "Textures/Skills/Skill_03/Skill_03_Icon");
    EXPECT_FALSE(Master::GetChildByName(open->gameObject(), "Countdown")->ActiveSelf());
    EXPECT_EQ(touch->TouchEventCount(TouchController::TouchType::Touching), touching + 1);
    EXPECT_EQ(touch->TouchEventCount(TouchController::TouchType::TouchUp), up + 1);
}

// A callback left behind would be called for a button that no longer exists, so the count has to
// fall back to its value from before.
TEST_F(SkillBar, ADestroyedButtonTakesItsCallbacksWithIt) {
    BuildSkills();
    const size_t touching = touch->TouchEventCount(TouchController::TouchType::Touching);
    SkillSelect* button = Button(0);
    ASSERT_EQ(touch->TouchEventCount(TouchController::TouchType::Touching), touching + 1);
    world().Destroy(button->gameObject());
    Frames(1);
    EXPECT_EQ(touch->TouchEventCount(TouchController::TouchType::Touching), touching);
    // A release after it is gone reaches nothing of it.
    Down(FieldPoint(700, 400));
    Up(FieldPoint(700, 400));
}

TEST_F(SkillBar, AMineOnAFreePositionIsUsedAndTheButtonRestsForItsCountdown) {
    BuildSkills();
    SkillSelect* button = Button(0);
    Down(ScreenOf(button->gameObject()));
    for (GameObject* p : Positions()) EXPECT_TRUE(p->ActiveSelf()) << "free positions shown";
    Move(PlatePoint(1));
    Move(PlatePoint(1));
    Up(PlatePoint(1));
    EXPECT_TRUE(button->IsCountingDown());
    EXPECT_FALSE(button->IsDragging());
    for (GameObject* p : Positions()) EXPECT_FALSE(p->ActiveSelf());
    ASSERT_EQ(SkillsOf<Skill_01>().size(), 1u);
    // The position is held by the mine's own object, not by the root that its prefab hangs under.
    EXPECT_EQ(lanes->HolderOf(Positions()[1]), SkillsOf<Skill_01>()[0]->gameObject());

    // The overlay empties at the unit bar's pace: the same fill of the effects, over 15 s.
    auto* probe =
        world().CreateObject("Probe", gameplay->gameplayRoot.Get())->AddComponent<UITexture>();
    bool probeDone = false;
    // Started with no frame in between, so the probe and the button's overlay run side by side.
    Master::Effect->Fill(probe, 15, 1, 0, [&probeDone] { probeDone = true; });
    int frames = 0;
    // 3600 frames are 60 s on this step, four times the countdown, so a button that never recovers
    // ends the loop and fails below.
    while (button->IsCountingDown() && frames < 60 * 60) {
        if (frames == 60) {
            Down(ScreenOf(button->gameObject()));
            EXPECT_FALSE(button->IsDragging()) << "a press during the countdown does nothing";
            Up(ScreenOf(button->gameObject()));
            // The press and release are counted as two frames. Moving past 60 also keeps this
            // branch from being taken again on the next turn.
            frames += 2;
            continue;
        }
        Frames(1);
        ++frames;
    }
    // Shows that the countdown did not end before a 15 s fill started at the same moment.
    EXPECT_TRUE(probeDone);
    EXPECT_FALSE(button->IsCountingDown());
    EXPECT_FALSE(Master::GetChildByName(button->gameObject(), "Countdown")->ActiveSelf());
    Down(ScreenOf(button->gameObject()));
    EXPECT_TRUE(button->IsDragging()) << "available again the moment the countdown ends";
}

// A refusal leaves no trace: no countdown, no mine, no position still shown and no quest progress.
TEST_F(SkillBar, AMineOffTheFreePositionsIsRefusedAndCostsNothing) {
    BuildSkills();
    SkillSelect* button = Button(0);
    DragTo(button, FieldPoint(900, 300));
    Frames(1);
    EXPECT_FALSE(button->IsCountingDown());
    EXPECT_TRUE(SkillsOf<Skill_01>().empty());
    for (GameObject* p : Positions()) EXPECT_FALSE(p->ActiveSelf());
    EXPECT_EQ(Counter("03"), 0);
    Down(ScreenOf(button->gameObject()));
    EXPECT_TRUE(button->IsDragging()) << "the player may try again at once";
}

TEST_F(SkillBar, TheFreezeAndTheAirStrikeAreDraggedWithoutThePositions) {
    BuildSkills();
    for (size_t index : {1u, 2u}) {
        SkillSelect* button = Button(index);
        Down(ScreenOf(button->gameObject()));
        Move(FieldPoint(700, 420));
        for (GameObject* p : Positions()) EXPECT_FALSE(p->ActiveSelf());
        GameObject* skill = button->DraggedSkill();
        ASSERT_NE(skill, nullptr);
        // Field units are turned into world units through the battle root, the space in which the
        // skill's position is compared.
        const Vec3 expected = gameplay->gameplayRoot->transform.TransformPoint({700, 420, 0});
        Move(FieldPoint(700, 420));
        EXPECT_NEAR(skill->transform.Position().x, expected.x, 1e-3);
        EXPECT_NEAR(skill->transform.Position().y, expected.y, 1e-3);
        Up(FieldPoint(700, 420));
        EXPECT_TRUE(button->IsCountingDown());
    }
}

// The mine is already in hand when the battle stops, so this covers the drag and the release, not
// the press.
TEST_F(SkillBar, NothingIsSetWhileTheBattleIsPausedOrOver) {
    for (const char* when : {"paused", "over"}) {
        SCOPED_TRACE(when);
        BuildSkills();
        SkillSelect* button = Button(0);
        Down(ScreenOf(button->gameObject()));
        Move(PlatePoint(0));
        GameObject* mine = button->DraggedSkill();
        ASSERT_NE(mine, nullptr);
        // Where the mine stands over the first plate; the later moves must not take it from there.
        const Vec3 held = mine->transform.Position();
        if (std::string(when) == "paused")
            Time::SetTimeScale(0);
        else
            Master::isGameStart = false;
        Move(PlatePoint(2));
        Move(PlatePoint(2));
        EXPECT_FLOAT_EQ(mine->transform.Position().x, held.x) << "the drag stands still";
        // Let go over a free plate, where a running battle would accept the mine, so the stop
        // alone is the reason for the refusal.
        Up(PlatePoint(2));
        Frames(1);
        EXPECT_FALSE(button->IsCountingDown());
        // Asks for the common base type, so a leftover skill of another kind would be found as
        // well.
        EXPECT_TRUE(SkillsOf<SkillController>().empty());
        for (GameObject* p : Positions()) {
            EXPECT_FALSE(p->ActiveSelf());
            EXPECT_EQ(lanes->HolderOf(p), nullptr);
        }
        EXPECT_EQ(Counter("03"), 0);
        // The time scale outlives the world, so it is reset before the next round. The match flag
        // needs no such step, as BuildSkills sets it.
        Time::SetTimeScale(1);
        world().Clear();
        ResetHub();
    }
}

}  // namespace
}  // namespace vex::test
