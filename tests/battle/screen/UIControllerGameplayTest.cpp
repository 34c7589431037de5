#include <string>
#include <vector>

#include "foundation/shell/LoopTween.h"
#include "battle/match/MatchFixture.h"
#include "engine/ui/UILabel.h"

namespace vex::test {
namespace {

using ::testing::ElementsAre;

// The one level allows 5 dead, which is where the "/5" of the dead counter comes from.
class Hud : public MatchTest {
protected:
    Hud() { WriteLevels({LevelPlan{.allowedDead = 5, .waves = {{SequencePlan{.time = 60}}}}}); }
    std::string Text(const char* name) const {
        return world().Find(std::string("UI Root/") + name)->GetComponent<UILabel>()->Text();
    }
    // Lists the tweens on the dead counter's object in component order, so comparing with two
    // elements also requires that there are exactly two.
    std::vector<bool> PulseOn() const {
        std::vector<bool> on;
        for (LoopTween* t : Screen().unitsDeadLabel->gameObject()->GetComponents<LoopTween>())
            on.push_back(t->IsOn());
        return on;
    }
};

// Gold is set below zero on purpose: the label has to print "-25", neither clamped nor without its
// sign.
TEST_F(Hud, TheLabelsFollowTheMatchByTheNextFrame) {
    StartBattle();
    Frames(1);
    EXPECT_EQ(Text("TotalGoldValue"), "100");
    EXPECT_EQ(Text("UnitsDeadValue"), "0/5");
    Driver().gold = -25;
    Driver().unitsDead = 2;
    Frames(1);
    EXPECT_EQ(Text("TotalGoldValue"), "-25");
    EXPECT_EQ(Text("UnitsDeadValue"), "2/5");
}

TEST_F(Hud, TheLevelReadsInThePlayersLanguageOnTheLabelAndTheTitle) {
    struct Case {
        DeviceLanguage language;
        const char* label;
        const char* font;
    } cases[] = {
        {DeviceLanguage::English, "Level 12", "Fonts/Millennia1"},
        {DeviceLanguage::ChineseSimplified, "关卡 12", "Fonts/CN"},
        {DeviceLanguage::ChineseTraditional, "關卡 12", "Fonts/TW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        world().Clear();
        engine.language = c.language;
        // Twelve default plans, so that currentLevel 12 has a plan of its own.
        std::vector<LevelPlan> levels(12, LevelPlan{});
        WriteLevels(levels);
        StartBattle([] { Master::LevelData->currentLevel = 12; });
        Frames(1);
        UILabel* label = Screen().levelIndexLabel.Get();
        EXPECT_EQ(label->Text(), c.label);
        EXPECT_EQ(label->font, c.font);
        UILabel* title = world().Find("UI Root/LevelTitle")->GetComponent<UILabel>();
        EXPECT_EQ(title->Text(), c.label);
        EXPECT_EQ(title->font, c.font);
    }
    engine.language = DeviceLanguage::English;
}

TEST_F(Hud, TheProgressSliderClimbsToTheSpawnedShareAndTheIconRunsAlong) {
    StartBattle();
    Level().totalSequences = 10;
    Level().totalSequenceIndex = 3;
    float before = Screen().zombieProgressSlider->Value();
    Frames(1);
    // Half the bar per second: 0.005 a frame on this 0.01 s step.
    EXPECT_NEAR(Screen().zombieProgressSlider->Value() - before, 0.005f, 1e-6f);
    // The target is 3/10. At 0.005 a frame, 100 more frames could add 0.5, so the bar has had time
    // to arrive and must have stopped within one step past 0.3.
    Frames(100);
    float value = Screen().zombieProgressSlider->Value();
    EXPECT_GE(value, 0.3f);
    EXPECT_LT(value, 0.3f + 0.005f);
    EXPECT_NEAR(Screen().zombieIconProgress->transform.LocalPosition().x, 66, 1.7);
    EXPECT_FLOAT_EQ(Screen().zombieIconProgress->transform.LocalPosition().y, 4);
    // It never goes down, and a level without sequences does not move it.
    Level().totalSequenceIndex = 0;
    // The share is now 0/10, below the value shown, and the bar must hold.
    Frames(10);
    EXPECT_FLOAT_EQ(Screen().zombieProgressSlider->Value(), value);
    // With no sequences the share would be 0/0; a NaN in the slider would fail this comparison.
    Level().totalSequences = 0;
    Frames(10);
    EXPECT_FLOAT_EQ(Screen().zombieProgressSlider->Value(), value);
}

TEST_F(Hud, ADeathPulsesTheDeadCounterForOneSecond) {
    StartBattle();
    EXPECT_THAT(PulseOn(), ElementsAre(false, false));
    Screen().HightlightUnitDeadLabel();
    EXPECT_THAT(PulseOn(), ElementsAre(true, true));
    RunTo(Since() + 0.5);
    Screen().HightlightUnitDeadLabel();  // a second death: the first timer still ends it
    // About 0.98 s after the first death the pulse is still on, and 0.04 s later it is off. Had
    // the second death restarted the timer, it would run until about 1.5 s.
    RunTo(Since() + 0.48);
    EXPECT_THAT(PulseOn(), ElementsAre(true, true));
    RunTo(Since() + 0.04);
    EXPECT_THAT(PulseOn(), ElementsAre(false, false));
    // The tweens may stop in mid-swing, so colour and scale must be put back to white and 1.
    GameObject* label = Screen().unitsDeadLabel->gameObject();
    EXPECT_EQ(label->GetComponent<UILabel>()->color, Color(1, 1, 1, 1));
    EXPECT_EQ(label->transform.LocalScale(), Vec3(1, 1, 1));
}

TEST_F(Hud, TheNewEnemyButtonShowsTenSecondsAndATapOpensThatKind) {
    StartBattle();
    GameObject* button = Screen().newEnemy.Get();
    EXPECT_FALSE(button->ActiveSelf());
    double shownAt = Since();
    Screen().SetNewEnemy("04");
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(Tutorials().currentTutorialIndex, TutorialController::TutorialID::NewEnemy);
    // 9.98 s and 10.02 s bracket the ten seconds. Running out, with no tap, is enough to mark the
    // tutorial done.
    RunTo(shownAt + 9.98);
    EXPECT_TRUE(button->ActiveSelf());
    RunTo(shownAt + 10.02);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_TRUE(TutorialController::IsTutorialDone(TutorialController::TutorialID::NewEnemy));

    // The button shows again for another kind although the tutorial is already done. The tap hides
    // it at once and hands "02" to the dialog.
    Screen().SetNewEnemy("02");
    Screen().NewEnemyButton_OnClick();
    EXPECT_FALSE(button->ActiveSelf());
    ASSERT_EQ(StandInDialog::Log().size(), 1u);
    EXPECT_EQ(StandInDialog::Log()[0].name, "EnemyInfoDialog");
    EXPECT_THAT(StandInDialog::Log()[0].args, ElementsAre("02", "Gameplay"));
}

TEST_F(Hud, PauseStopsTheTimeBeforeThePauseDialogIsMade) {
    StartBattle();
    Screen().PauseButton_OnClick();
    EXPECT_EQ(Time::TimeScale(), 0);
    ASSERT_EQ(StandInDialog::Log().size(), 1u);
    EXPECT_EQ(StandInDialog::Log()[0].name, "PauseGame");
    // The scale noted at the dialog's creation proves the order; the scale read after the click
    // would be 0 either way.
    EXPECT_EQ(StandInDialog::Log()[0].timeScaleAtCreation, 0);
    Driver().ResumeGame();
    EXPECT_EQ(Time::TimeScale(), 1);
}

// If time stayed at 0 here, the battle would stand frozen with no dialog to resume it.
TEST_F(Hud, APauseWithoutItsDialogLeavesTheBattleRunning) {
    // The game ships a pause dialog, so a broken copy laid over it stands for one that cannot
    // open.
    Write("Prefabs/UI/Dialogs/PauseGame", "<Object name=\"PauseGame\"");
    StartBattle();
    Screen().PauseButton_OnClick();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(StandInDialog::Log().empty());
}

TEST_F(Hud, TheScreenTakesItsSlotsAndPlaysTheBattleMusicFromTheStart) {
    StartBattle();
    EXPECT_EQ(Master::UI.Get(), static_cast<UIController*>(&Screen()));
    EXPECT_TRUE(Master::UIMenu.Weak().expired());
    ASSERT_FALSE(audio->Events().empty());
    // The first audio event of all has to be the music, so no other sound may come before it.
    // Either of two clips is accepted.
    const AudioEvent& music = audio->Events().front();
    EXPECT_EQ(music.kind, AudioEventKind::PlayMusic);
    EXPECT_THAT(music.clip,
                ::testing::AnyOf("Audios/Musics/bg_gameplay_1", "Audios/Musics/bg_gameplay_2"));
}

}  // namespace
}  // namespace vex::test
