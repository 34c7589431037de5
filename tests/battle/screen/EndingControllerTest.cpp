/*
 * Plays the ending over a fixture battle and checks its panels, button and music, and the load
 * that closes it. The template has to be written before the ending starts; StartEndingOverBattle
 * then notes the start in endingAt, and RunToEnding steps frames to a time counted from there. The
 * cases press by calling NextButton_OnClick and read the outcome from sequenceIndex, canGoNext and
 * the recorded loads. Timed steps are checked just before and just after they are due.
 */
#include <string>
#include <vector>

#include "battle/screen/EndingController.h"
#include "battle/match/MatchFixture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITexture.h"

namespace vex::test {
namespace {

// The match fixture with an ending of three picture panels.
class EndingTest : public MatchTest {
protected:
    EndingTest() { WriteEnding(3); }

    // Panels are numbered from 1, while sequenceIndex counts from 0. With 0 panels the Sequences
    // object is written empty.
    void WriteEnding(int panels) const {
        std::string sequences;
        for (int i = 1; i <= panels; ++i)
            sequences += "<Object name=\"Sequence_" + std::to_string(i) + "\"><UIPanel/></Object>";
        // The panels and BlockTouch are written active and NextSequenceButton inactive, the
        // reverse of what the wake must leave, so a wake that did nothing would fail the first
        // case.
        Write("Prefabs/UI/Ending", R"(<Object name="Ending" layer="UI"><EndingController/>
  <Object name="BlackPanel"><UIPanel/></Object>
  <Object name="BlockTouch"/>
  <Object name="NextSequenceButton" active="false">
    <Object name="Button"><UIButton pressedTexture="Textures/UI/Buttons/button_green_pressed"/>
      <UITexture texture="Textures/UI/Buttons/button_green"/>
      <Object name="Label"/><Object name="TitleLabel" active="false"/></Object>
  </Object>
  <Object name="Sequences">)" + sequences +
                                       "</Object></Object>");
    }

    // Starts the ending over a running battle and runs the frame of its start; `endingAt` is
    // then the scaled time of that start.
    void StartEndingOverBattle() {
        StartBattle();
        RunTo(kTitleGone);
        // Time is stopped first, so a scale of 1 afterwards shows that the ending itself set it
        // running again.
        Time::SetTimeScale(0);
        EndingController::StartEnding();
        Frames(1);
        endingAt = Now();
    }
    // Find is dereferenced unchecked, so this may be called only once the ending exists.
    EndingController& Ending() const {
        return *world().Find("Ending")->GetComponent<EndingController>();
    }
    // The half step absorbs rounding in the summed time, so the loop stops at the frame nearest to
    // `seconds` and does not run one more. It counts scaled time and would not end at a scale of
    // 0.
    void RunToEnding(double seconds) {
        while (Now() - endingAt + kStep / 2 < seconds) Frames(1);
    }
    bool Shown(const char* name) const {
        return Master::GetChildByName(Ending().gameObject(), name)->ActiveSelf();
    }

    double endingAt = 0;
};

TEST_F(EndingTest, TheWakeHidesThePanelsAndTheBlockerAndShowsTheNextButton) {
    StartBattle();
    // No frame runs after this, so the checks see the wake alone: sequenceIndex is still -1, and
    // becomes 0 in the first frame.
    EndingController::StartEnding();
    EndingController& ending = Ending();
    ASSERT_EQ(ending.listSequences.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(ending.listSequences[i]->gameObject()->name, "Sequence_" + std::to_string(i + 1));
    EXPECT_FALSE(Shown("Sequence_1"));
    EXPECT_FALSE(Shown("BlockTouch"));
    EXPECT_TRUE(Shown("NextSequenceButton"));
    EXPECT_EQ(ending.blackPanel->alpha, 0);
    EXPECT_EQ(ending.sequenceIndex, -1);
}

TEST_F(EndingTest, TheEndingStartsAtFullSpeedWithItsMusic) {
    StartEndingOverBattle();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Ending().sequenceIndex, 0);
    bool restarted = false;
    for (const auto& e : audio->Events())
        if (e.kind == AudioEventKind::PlayMusic && e.clip.find("bg_ending") != std::string::npos)
            restarted = true;
    EXPECT_TRUE(restarted);
    // Half black after 2.5 s.
    RunToEnding(2.5);
    EXPECT_NEAR(Ending().blackPanel->alpha, 0.5f, 0.01f);
}

TEST_F(EndingTest, ThePanelsComeOneAtATimeAndTheLastPressLoadsTheTitleScreen) {
    StartEndingOverBattle();
    // The first panel is due at about 5.6 s and takes presses 2 s later, at about 7.6 s; both
    // moments are checked 0.05 s to either side.
    RunToEnding(5.55);
    EXPECT_FALSE(Shown("Sequence_1"));
    RunToEnding(5.65);
    EXPECT_TRUE(Shown("Sequence_1"));
    Ending().NextButton_OnClick();  // still fading in
    RunToEnding(7.55);
    EXPECT_FALSE(Ending().canGoNext);
    EXPECT_EQ(Ending().sequenceIndex, 0);
    RunToEnding(7.65);
    EXPECT_TRUE(Ending().canGoNext);

    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        // Taken relative to endingAt, because RunToEnding expects times on that scale.
        const double pressedAt = Now() - endingAt;
        // Two quick presses advance by one panel only.
        Ending().NextButton_OnClick();
        Ending().NextButton_OnClick();
        EXPECT_EQ(Ending().sequenceIndex, press);
        EXPECT_FALSE(Ending().canGoNext);
        RunToEnding(pressedAt + 0.55);
        Ending().NextButton_OnClick();  // in the gap between two panels
        EXPECT_EQ(Ending().sequenceIndex, press);
        // The third press moves the index to 3, one past the last panel's 2, so the same gap of
        // about 0.6 s ends in the scene load and not in another panel.
        if (press == 3) {
            EXPECT_TRUE(loads.empty());
            RunToEnding(pressedAt + 0.65);
            EXPECT_EQ(loads, std::vector<std::string>{"FirstMenu"});
            return;
        }
        EXPECT_FALSE(Shown(("Sequence_" + std::to_string(press)).c_str()));
        RunToEnding(pressedAt + 0.65);
        EXPECT_TRUE(Shown(("Sequence_" + std::to_string(press + 1)).c_str()));
        RunToEnding(pressedAt + 2.55);
        EXPECT_FALSE(Ending().canGoNext);
        RunToEnding(pressedAt + 2.65);
        EXPECT_TRUE(Ending().canGoNext);
    }
}

// The button says "next" until the last panel comes up; there it reads as the way back to the
// title, in the yellow of the menu buttons.
TEST_F(EndingTest, OnTheLastPanelTheButtonLeadsToTheTitle) {
    StartEndingOverBattle();
    RunToEnding(7.65);
    GameObject* button = Master::GetChildByName(Ending().gameObject(), "Button");
    auto texture = [&] { return button->GetComponent<UITexture>()->TexturePath(); };
    // The checks at the top of the loop see panels 1 and 2; the second press brings up the third,
    // which is checked after the loop.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        EXPECT_FALSE(Ending().ButtonLeadsToTitle());
        EXPECT_TRUE(Shown("Label"));
        EXPECT_FALSE(Shown("TitleLabel"));
        EXPECT_EQ(texture(), "Textures/UI/Buttons/button_green");
        const double pressedAt = Now() - endingAt;
        Ending().NextButton_OnClick();
        // Covers the 0.6 s gap and the 2 s fade-in, so the next press is accepted.
        RunToEnding(pressedAt + 2.65);
    }
    EXPECT_TRUE(Ending().ButtonLeadsToTitle());
    EXPECT_FALSE(Shown("Label"));
    EXPECT_TRUE(Shown("TitleLabel"));
    EXPECT_EQ(texture(), EndingController::kTitleButtonTexture);
    EXPECT_EQ(button->GetComponent<UIButton>()->pressedTexture, EndingController::kTitleButtonPressed);
}

TEST_F(EndingTest, AnEndingWithNoPanelsLoadsTheTitleScreenAfterTheBlackFade) {
    // Replaces the three-panel template from the constructor, which works only because no ending
    // has been made yet.
    WriteEnding(0);
    StartEndingOverBattle();
    RunToEnding(5.55);
    EXPECT_TRUE(loads.empty());
    RunToEnding(5.65);
    EXPECT_EQ(loads, std::vector<std::string>{"FirstMenu"});
}

TEST_F(EndingTest, TheLastLevelWonPlaysTheEndingAndRecordsNothing) {
    // The only wave is due at 60 s, far beyond this case, so no zombie interferes.
    LevelPlan level{.waves = {{SequencePlan{.time = 60}}}};
    WriteLevels({level, level});
    // Level 2 of two is played with only level 1 completed, so a recorded victory would show as
    // LastLevel 2.
    engine.prefs.SetInt("LastLevel", 1);
    StartBattle([] { Master::LevelData->currentLevel = 2; });
    const int gems = Wallet().Gem(), stars = Wallet().Star();
    const int completed = Wallet().TimesLevelComplete();
    RunTo(kTitleGone);
    // With index and total both at 1 the level counts as having sent out its sequences, and the
    // check below can find it won.
    Level().totalSequences = 1;
    Level().totalSequenceIndex = 1;
    Driver().CheckLevelComplete();
    RunTo(Since() + 2.02);
    ASSERT_NE(world().Find("Ending"), nullptr);

    // The result dialog, which would record the victory, never opens.
    for (int press = 0; press < 3; ++press) {
        // The frame limit turns a button that never becomes ready into a failed assertion, not an
        // endless loop.
        for (int frame = 0; frame < 1000 && !Ending().canGoNext; ++frame) Frames(1);
        ASSERT_TRUE(Ending().canGoNext);
        Ending().NextButton_OnClick();
    }
    EXPECT_TRUE(StandInDialog::Log().empty());
    EXPECT_EQ(Wallet().Gem(), gems);
    EXPECT_EQ(Wallet().Star(), stars);
    EXPECT_EQ(Wallet().TimesLevelComplete(), completed);
    EXPECT_EQ(Master::LevelData->lastLevel, 1);
    Frames(61);
    EXPECT_EQ(loads, std::vector<std::string>{"FirstMenu"});
    // The default of -1 tells a missing key from a stored 1.
    EXPECT_EQ(engine.prefs.GetInt("LastLevel", -1), 1);
    EXPECT_FALSE(engine.prefs.HasKey("StarAtLevel_2"));
}

}  // namespace
}  // namespace vex::test
