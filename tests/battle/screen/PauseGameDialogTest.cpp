#include <string>
#include <vector>

#include "battle/screen/PauseGameDialog.h"
#include "battle/match/MatchFixture.h"
#include "engine/device/WallClock.h"
#include "foundation/services/AudioController.h"
#include "foundation/shell/Transition.h"

namespace vex::test {
namespace {

// The battle of the match fixture with a real pause dialog in place of the stand-in: the two
// status labels and the two switch buttons, the rest of the template is looks.
class PauseTest : public MatchTest {
protected:
    PauseTest() {
        Write("Prefabs/UI/Dialogs/PauseGame", R"(<Object name="PauseGame" layer="UI">
  <UIPanel depth="60"/><PauseGameDialog/>
  <Object name="BGSoundButton"/><Object name="BGMusicButton"/><Object name="Other"/>
  <Object name="StatusSoundLabel"><UILabel text="On"/></Object>
  <Object name="StatusMusicLabel"><UILabel text="On"/></Object>
</Object>)");
    }

    // A battle with `energy` points before its start, paused once the title has gone.
    void StartPausedBattle(int energy = 5) {
        engine.prefs.SetInt("Energy", energy);
        engine.prefs.SetString(StatsController::kLastTimeKey, WallClock::Format(WallClock::Now()));
        // A whole refill period ahead, so no point comes back during a case.
        engine.prefs.SetInt(StatsController::kLastRemainingKey, 180);
        // Nothing spawns while a case plays out.
        WriteLevels({LevelPlan{.waves = {{SequencePlan{.time = 60}}}}});
        StartBattle();
        RunTo(kTitleGone);
        Screen().PauseButton_OnClick();
        Frames(1);
    }

    PauseGameDialog* Dialog() const {
        GameObject* dialogs = UIController::DialogStack::dialogRoot.Get();
        GameObject* made = dialogs ? Master::GetChildByName(dialogs, "PauseGame") : nullptr;
        return made ? made->GetComponent<PauseGameDialog>() : nullptr;
    }
    GameObject* Part(const std::string& name) const {
        return Master::GetChildByName(Dialog()->gameObject(), name);
    }
    bool Shown(const std::string& name) const { return Part(name)->ActiveSelf(); }
    // Unscaled seconds: the dialog moves out in 0.4 s, the doors close in 0.6 s.
    void RunUnscaled(double seconds) { Frames(int(seconds / kStep + 0.5)); }
};

TEST_F(PauseTest, PauseStopsTheBattleAndResumeRestoresTheTimeWhereItStood) {
    StartPausedBattle();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Time::TimeScale(), 0);
    const int gold = Driver().gold;
    const double scaled = Now();
    RunUnscaled(5);
    EXPECT_EQ(Driver().gold, gold);
    EXPECT_EQ(Now(), scaled);

    Dialog()->ResumeButton_OnClick();
    // The close action runs once the dialog has moved out.
    EXPECT_EQ(Time::TimeScale(), 0);
    RunUnscaled(0.5);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(Master::isGameStart);
    // Passive gold goes on from where it stood.
    RunTo(Since() + 1.25);
    EXPECT_EQ(Driver().gold, gold + 1);
    EXPECT_TRUE(loads.empty());
}

TEST_F(PauseTest, TheSwitchesShowTheirStatusAndAreStoredAtOnce) {
    struct Case {
        const char* what;
        bool soundOn, musicOn;
        const char* pressed;
        bool soundAfter, musicAfter;
    } cases[] = {
        {"music on from off", true, false, "BGMusicButton", true, true},
        {"sound off", true, true, "BGSoundButton", false, true},
        {"sound on from off", false, false, "BGSoundButton", true, false},
        {"music off", false, true, "BGMusicButton", false, false},
        {"another name toggles nothing", true, false, "Other", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world().Clear();
        UIController::ResetDialogStack();
        engine.prefs.SetInt("isSoundOn", c.soundOn ? 1 : 0);
        engine.prefs.SetInt("isBackgroundMusicOn", c.musicOn ? 1 : 0);
        StartPausedBattle();
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Shown("StatusSoundLabel"), c.soundOn);
        EXPECT_EQ(Shown("StatusMusicLabel"), c.musicOn);

        const size_t clicks = SoundsPlayed().size();
        Dialog()->ChangeStatusAudioButton_OnClick(Part(c.pressed));
        EXPECT_EQ(Shown("StatusSoundLabel"), c.soundAfter);
        EXPECT_EQ(Shown("StatusMusicLabel"), c.musicAfter);
        EXPECT_EQ(Master::Audio->isSoundOn, c.soundAfter);
        EXPECT_EQ(Master::Audio->isBackgroundMusicOn, c.musicAfter);
        EXPECT_EQ(engine.prefs.GetInt("isSoundOn", -1), c.soundAfter ? 1 : 0);
        EXPECT_EQ(engine.prefs.GetInt("isBackgroundMusicOn", -1), c.musicAfter ? 1 : 0);
        EXPECT_GT(SoundsPlayed().size(), clicks);
        EXPECT_EQ(Time::TimeScale(), 0);
    }
}

TEST_F(PauseTest, EveryWayOnLoadsOneSceneAndSpendsOnePointHoweverOftenTapped) {
    struct Case {
        const char* what;
        std::vector<void (PauseGameDialog::*)()> taps;
        std::vector<std::string> scenes;
        int energyAfter;  // after the new battle's start; 4 spent by the paused one
    } cases[] = {
        {"replay", {&PauseGameDialog::ReplayButton_OnClick}, {"Play"}, 3},
        {"replay twice",
         {&PauseGameDialog::ReplayButton_OnClick, &PauseGameDialog::ReplayButton_OnClick},
         {"Play"},
         3},
        {"replay then menu",
         {&PauseGameDialog::ReplayButton_OnClick, &PauseGameDialog::MenuButton_OnClick},
         {"Play"},
         3},
        {"menu twice",
         {&PauseGameDialog::MenuButton_OnClick, &PauseGameDialog::MenuButton_OnClick},
         {"Menu"},
         4},
        {"resume twice",
         {&PauseGameDialog::ResumeButton_OnClick, &PauseGameDialog::ResumeButton_OnClick},
         {},
         4},
        {"resume then replay",
         {&PauseGameDialog::ResumeButton_OnClick, &PauseGameDialog::ReplayButton_OnClick},
         {},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world().Clear();
        UIController::ResetDialogStack();
        StartPausedBattle(5);
        ASSERT_EQ(Wallet().Energy(), 4);
        PauseGameDialog* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        // The second tap comes while the dialog is still moving out.
        for (auto tap : c.taps) {
            (dialog->*tap)();
            Frames(2);
        }
        RunUnscaled(2);  // out of the dialog, the doors, the load and the new start
        EXPECT_EQ(loads, c.scenes);
        EXPECT_EQ(Time::TimeScale(), 1);
        // "Menu" has no objects in this fixture, so the wallet is read from its store.
        EXPECT_EQ(engine.prefs.GetInt("Energy", -1), c.energyAfter);
        EXPECT_EQ(world().FindObjectOfType<Transition>() != nullptr, false);
    }
}

TEST_F(PauseTest, ReplayWithoutEnergyOpensTheRefillDialogOverTheStillPausedBattle) {
    StartPausedBattle(1);
    ASSERT_EQ(Wallet().Energy(), 0);
    Dialog()->ReplayButton_OnClick();
    Dialog()->ReplayButton_OnClick();
    RunUnscaled(1);
    EXPECT_EQ(Dialog(), nullptr);
    ASSERT_EQ(StandInDialog::Log().size(), 1u);
    EXPECT_EQ(StandInDialog::Log()[0].name, "FillEnergyDialog");
    EXPECT_EQ(StandInDialog::Log()[0].args, std::vector<std::string>{"ReplayScene"});
    EXPECT_EQ(Time::TimeScale(), 0);
    RunUnscaled(3);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(Wallet().Energy(), 0);
}

}  // namespace
}  // namespace vex::test
