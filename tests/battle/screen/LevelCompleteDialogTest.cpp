/*
 * Opens the result dialog over a bare screen and checks what it decides, shows, pays and stores.
 * Open writes the outcome of a battle into the match, level and level table and then shows the
 * dialog, which settles victory, stars and rewards while opening, so those can be checked without
 * running a frame. Stars, labels and buttons appear later in real time, so the cases run Real
 * before reading them or sending a Tap. One dialog is closed with CloseAll before the next opens,
 * and a scene load means building the screen and controllers again.
 */
#include <climits>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/match/GameplayController.h"
#include "battle/match/LevelController.h"
#include "battle/screen/LevelCompleteDialog.h"
#include "engine/core/Log.h"
#include "engine/prefs/CommitFaults.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/services/RewardController.h"
#include "foundation/shell/UIController.h"
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/StatsController.h"

namespace vex::test {
namespace {

// The dialog's parts and nothing else.
const char* kDialog = R"(<Object name="LevelCompleteDialog">
  <UIPanel depth="60"/>
  <LevelCompleteDialog/>
  <Object name="CompleteStatus"><UITexture/></Object>
  <Object name="Star_1"/><Object name="Star_2"/><Object name="Star_3"/>
  <Object name="StarReward"><Object name="StarRewardLabel"><UILabel text="x"/></Object></Object>
  <Object name="GemReward"><Object name="GemRewardLabel"><UILabel text="x"/></Object></Object>
  <Object name="ShareButtons"/>
  <Object name="AllButtons">
    <Transform position="0 -240 0"/>
    <Object name="Buttons"><UIGrid cellWidth="200"/>
      <Object name="MenuButton"/><Object name="ReplayButton"/><Object name="NextButton"/>
    </Object>
  </Object>
</Object>)";

const char* kScreen = R"(<Object name="UI Root" layer="UI">
  <UIRoot/>
  <ResultTestScreen/>
  <Object name="Camera"><Camera orthographicSize="1" depth="10" cullingMask="UI"/></Object>
</Object>)";

// The battle screen's part in this: the screen the dialog opens over.
class ResultTestScreen : public UIController {
public:
    // The template sets no fields on this component, so its table is empty. Its wake puts it in
    // Master::UI, through which Open shows the dialog.
    static void Fields(vex::FieldTable<ResultTestScreen>&) {}
    VEX_COMPONENT(ResultTestScreen)
    void OnAwake() override { Master::UI = vex::Handle<UIController>(this); }
};

// Holds the least a result dialog needs around it: a screen, a match, a level, the level table and
// a wallet. The dialog stack and ShowBattleDialog are static and outlive a test, so the fixture
// resets them itself.
class Result : public BattleTest {
protected:
    // Handed to ShowDialog as the move-in time. The waits add it because the dialog's own timings
    // count from the end of that move.
    static constexpr float kMoveIn = 0.6f;

    Result() {
        // Must come before kScreen is parsed, since that template names the component.
        ComponentRegistry::Register<ResultTestScreen>();
        Write("Prefabs/UI/Dialogs/LevelCompleteDialog.xml", kDialog);
        UIController::ResetDialogStack();
        world().CreateObject("Hub")->AddComponent<Master>();
        Template::Parse(kScreen, "screen")->Instantiate(world());
        match = Dormant("Match", Master::Gameplay);
        level = Dormant("Level", Master::Level);
        level->currentLevelData = std::make_shared<LevelData>();
        levels = Dormant("Level Table", Master::LevelData);
        // The level table survives a scene load, so a case can still read currentLevel after the
        // dialog has loaded the next scene.
        world().DontDestroyOnLoad(levels->gameObject());
        stats = Dormant("Wallet", Master::Stats);
        Frames(1);
    }
    // Runs even when an assertion ends a test early, so no hook or open dialog reaches the next
    // test.
    ~Result() override {
        UIController::ResetDialogStack();
        UnitDataController::ShowBattleDialog = nullptr;
    }

    // A battle on `levelIndex` (last completed level `last`) that ended with `dead` of
    // `allowed` units dead and `escaped` zombies out; the dialog opened as the match opens it.
    LevelCompleteDialog* Open(int levelIndex, int last, int allowed, int dead, int escaped = 0) {
        // The outcome has to be in place before ShowDialog, because the dialog judges it while
        // opening.
        levels->currentLevel = levelIndex;
        levels->lastLevel = last;
        level->currentLevelData->NumberOfUnitsAllowedDead = allowed;
        match->unitsDead = dead;
        match->zombiesEscaped = escaped;
        auto* dialog = static_cast<LevelCompleteDialog*>(
            Master::UI->ShowDialog("LevelCompleteDialog", kMoveIn));
        // When no dialog opens, the log lines become the failure text; the caller still gets null.
        if (!dialog)
            for (const auto& line : Log::History()) ADD_FAILURE() << line;
        return dialog;
    }
    // Real seconds on the fixed step (the dialog stops scaled time).
    void Real(double seconds) { Seconds(seconds); }
    // Closes every open dialog the way its own close does (0.4 s).
    void CloseAll() {
        // Goes over a copy, so a Close that changes the list of open dialogs cannot upset the
        // loop. Dead handles and objects without a DialogController are skipped.
        for (const auto& d : std::vector(UIController::DialogStack::openDialogs))
            if (auto* dialog = d ? d->GetComponent<DialogController>() : nullptr) dialog->Close();
        Real(0.5);
    }
    // False for an empty handle too, so a part that is gone counts as not shown.
    static bool Shown(const Handle<GameObject>& o) { return o.Get() && o->ActiveSelf(); }
    void Tap(LevelCompleteDialog* dialog, const char* handler) {
        world().SendMessage(dialog->gameObject(), handler);
    }

    // Plain pointers into the world. A scene load leaves only `levels` valid; the others must be
    // set again before they are used.
    GameplayController* match = nullptr;
    LevelController* level = nullptr;
    LevelDataController* levels = nullptr;
    StatsController* stats = nullptr;
};

TEST_F(Result, StarsByTheShareOfAllowedUnitsThatDied) {
    struct Case {
        int allowed, dead, escaped;
        bool victory;
        int stars;
    };
    // The share of dead to allowed decides: 1 of 10 (10 %) keeps three stars, 1 of 5 (20 %) and 8
    // of 20 (40 %) give two, 9 of 20 (45 %) gives one. A defeat holds 0 stars whatever the share,
    // be it by 5 of 5 dead, by one escape, or by a level that allows 0.
    for (Case c : {Case{5, 0, 0, true, 3}, Case{5, 1, 0, true, 2}, Case{5, 2, 0, true, 2},
                   Case{5, 3, 0, true, 1}, Case{5, 4, 0, true, 1}, Case{5, 5, 0, false, 0},
                   Case{10, 1, 0, true, 3}, Case{10, 2, 0, true, 2}, Case{20, 9, 0, true, 1},
                   Case{20, 8, 0, true, 2}, Case{3, 0, 1, false, 0}, Case{0, 0, 0, false, 0}}) {
        LevelCompleteDialog* d = Open(4, 3, c.allowed, c.dead, c.escaped);
        const std::string what = std::to_string(c.dead) + "/" + std::to_string(c.allowed) +
                                 (c.escaped ? " escaped" : "");
        EXPECT_EQ(d->isVictory, c.victory) << what;
        EXPECT_EQ(d->numberOfStars, c.stars) << what;
        // Stars are stored for a victory only, so a defeat has nothing to compare.
        if (c.victory) {
            EXPECT_EQ(LevelDataController::GetStarAtLevel(4), c.stars) << what;
        }
        CloseAll();
        // Every case plays level 4, so stars left in the store by one case could hide a missing
        // write in the next.
        PrefStore::Current().DeleteAll();
    }
}

TEST_F(Result, TheDisplayRunsOnRealTimeWhileTheBattleStandsStill) {
    LevelCompleteDialog* d = Open(2, 1, 5, 0);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // -1 stands for "not seen yet"; a moment that never comes keeps it and fails its check below.
    std::vector<double> starAt(3, -1);
    double rewardsAt = -1, readyAt = -1;
    const double start = Time::RealtimeSinceStartup();
    // Stops at 300 frames if the buttons never become ready.
    for (int frame = 0; frame < 60 * 5 && readyAt < 0; ++frame) {
        Frames(1);
        // Zero is the end of the move-in, so the expected times below are the dialog's own delays.
        const double t = Time::RealtimeSinceStartup() - start - kMoveIn;
        for (size_t i = 0; i < 3; ++i)
            if (starAt[i] < 0 && Shown(d->stars[i])) starAt[i] = t;
        // The label reads "--" until the reward is shown.
        if (rewardsAt < 0 && d->starRewardLabel->Text() != "--") rewardsAt = t;
        if (readyAt < 0 && d->isButtonsReady) readyAt = t;
    }
    // A change is noticed only after the frame it falls in, so two steps of lateness are allowed.
    const double frame = kStep * 2;
    // The stars follow one another at 0.5 s, the rewards come 0.7 s after the last of them.
    EXPECT_NEAR(starAt[0], 0.1, frame);
    EXPECT_NEAR(starAt[1], 0.6, frame);
    EXPECT_NEAR(starAt[2], 1.1, frame);
    EXPECT_NEAR(rewardsAt, 1.8, frame);
    EXPECT_NEAR(readyAt, 2.5 + 0.2, frame) << "the chain had nothing to show; the row slides 0.2 s";
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(d->starRewardLabel->Text(), std::to_string(d->starRewardValue));
    EXPECT_EQ(d->gemRewardLabel->Text(), std::to_string(d->gemRewardValue));
    EXPECT_FLOAT_EQ(d->allButtons->transform.LocalPosition().y,
                    LevelCompleteDialog::kButtonsShownY);
    for (const auto& s : d->stars) EXPECT_FLOAT_EQ(s->transform.LocalScale().x, 1) << "settled";
}

TEST_F(Result, AFirstClearPaysItsRewardsAndRaisesTheLastLevelOnceAReplayStoresTheStarsAsTheyFall) {
    // Level 3 with level 2 as the last completed is a first clear, and no losses make it three
    // stars.
    LevelCompleteDialog* d = Open(3, 2, 5, 0);
    EXPECT_FALSE(d->isLevelPassedBefore);
    EXPECT_EQ(d->gemRewardValue, RewardController::GemRewardFor(3, 3, true));
    EXPECT_EQ(d->starRewardValue, RewardController::StarRewardFor(3, 3));
    // The wallet started empty, so it now holds exactly the rewards, before any frame of the
    // display has run.
    EXPECT_EQ(stats->Gem(), d->gemRewardValue);
    EXPECT_EQ(stats->Star(), d->starRewardValue);
    EXPECT_EQ(stats->TimesLevelComplete(), 1);
    EXPECT_EQ(levels->lastLevel, 3);
    EXPECT_EQ(PrefStore::Current().GetInt("LastLevel", 0), 3);
    EXPECT_EQ(LevelDataController::GetStarAtLevel(3), 3);
    // Well past the 2.7 s the display needs, which gives a second payment the time to show itself.
    Real(kMoveIn + 4);
    EXPECT_TRUE(d->isButtonsReady);
    EXPECT_EQ(stats->Gem(), d->gemRewardValue) << "paid once, at the opening";
    const int gems = stats->Gem(), starsHeld = stats->Star();
    CloseAll();

    // The same level again, with one star: fewer stars stored, the last level stays.
    d = Open(3, levels->lastLevel, 5, 3);
    // lastLevel is now 3, so the same level counts as passed, and 3 dead of 5 (60 %) leave one
    // star.
    EXPECT_TRUE(d->isLevelPassedBefore);
    EXPECT_EQ(d->numberOfStars, 1);
    EXPECT_EQ(d->gemRewardValue, RewardController::GemRewardFor(3, 1, false));
    EXPECT_EQ(stats->Gem(), gems + d->gemRewardValue);
    EXPECT_EQ(stats->Star(), starsHeld + d->starRewardValue);
    // The stored stars drop from 3 to 1: the latest result replaces a better one.
    EXPECT_EQ(LevelDataController::GetStarAtLevel(3), 1);
    EXPECT_EQ(PrefStore::Current().GetInt("LastLevel", 0), 3);
    EXPECT_EQ(stats->TimesLevelComplete(), 2);
}

TEST_F(Result, ADefeatShowsNoStarsPaysNothingAndOffersReplayAndMenuAtOnce) {
    // 3 dead of 3 allowed reaches the limit, which is a defeat.
    LevelCompleteDialog* d = Open(3, 2, 3, 3);
    EXPECT_FALSE(d->isVictory);
    EXPECT_EQ(d->starRewardLabel->Text(), "0");
    EXPECT_EQ(d->gemRewardLabel->Text(), "0");
    EXPECT_EQ(d->nextButton, nullptr);
    // The object itself is gone from the dialog, not merely hidden.
    EXPECT_EQ(Master::GetChildByName(d->gameObject(), "NextButton"), nullptr);
    EXPECT_FALSE(Shown(d->shareButtons));
    // A victory needs 2.7 s here; a defeat has no stars or rewards to wait for, only the sliding
    // row of buttons.
    Real(kMoveIn + 0.3);
    EXPECT_TRUE(d->isButtonsReady);
    for (const auto& s : d->stars) EXPECT_FALSE(Shown(s));
    EXPECT_EQ(stats->Gem(), 0);
    EXPECT_EQ(stats->TimesLevelComplete(), 0);
    // Open set lastLevel to 2 in memory only, so the default of 0 shows that the defeat stored
    // nothing.
    EXPECT_EQ(PrefStore::Current().GetInt("LastLevel", 0), 0);
    EXPECT_FALSE(PrefStore::Current().HasKey("StarAtLevel_3"));
}

TEST_F(Result, TapsBeforeTheButtonsAreReadyDoNothing) {
    LevelCompleteDialog* d = Open(3, 2, 3, 3);
    // Sent during the move-in. By the end of the wait below the buttons have long been ready, so
    // this also shows that an early tap is dropped and not kept for later.
    Tap(d, "ReplayButton_OnClick");
    Real(2);
    EXPECT_TRUE(loadedScenes.empty());
    EXPECT_FALSE(d->IsClosing());
}

// However fast the player taps, the way out is taken once: one scene loads, so one battle
// starts and spends its one energy point.
TEST_F(Result, ADoubleTapOnNextReplayOrMenuLoadsOneScene) {
    struct Case {
        const char* first;
        const char* second;
        const char* scene;
        int levelAfter;
    };
    // The mixed pair shows that the first tap decides: Next followed by Menu still loads Play and
    // moves on to level 4.
    for (Case c :
         {Case{"NextButton_OnClick", "NextButton_OnClick", "Play", 4},
          Case{"ReplayButton_OnClick", "ReplayButton_OnClick", "" /* this scene again */, 3},
          Case{"MenuButton_OnClick", "MenuButton_OnClick", "Menu", 3},
          Case{"NextButton_OnClick", "MenuButton_OnClick", "Play", 4}}) {
        loadedScenes.clear();
        // Enough energy that the replay is not turned away to the refill dialog.
        stats->SetEnergy(3);
        LevelCompleteDialog* d = Open(3, 3, 5, 0);
        Real(kMoveIn + 4);
        ASSERT_TRUE(d->isButtonsReady);
        // A replay loads the scene it is in, so the name is read before the tap can change it.
        const std::string reloaded = world().SceneName();
        Tap(d, c.first);
        // One frame apart, so the second tap finds the dialog already on its way out.
        Frames(1);
        Tap(d, c.second);
        // Long enough for the way out and the load, and for a second load if there were one.
        Real(3);
        ASSERT_EQ(loadedScenes.size(), 1u) << c.first << " then " << c.second;
        EXPECT_EQ(loadedScenes[0], *c.scene ? c.scene : reloaded) << c.first;
        EXPECT_EQ(levels->currentLevel, c.levelAfter) << c.first;
        EXPECT_EQ(Time::TimeScale(), 1.0f) << c.first;
        levels->currentLevel = 3;
        // The scene load took the screen and the match with it: set the battle up again.
        Template::Parse(kScreen, "screen")->Instantiate(world());
        // The level table is not made again here, because it was kept across the load.
        match = Dormant("Match", Master::Gameplay);
        level = Dormant("Level", Master::Level);
        level->currentLevelData = std::make_shared<LevelData>();
        stats = Dormant("Wallet", Master::Stats);
        Frames(1);
    }
}

// The next level asks for no energy (its battle keeps the wallet at 0); a replay without energy
// goes to the refill dialog instead of loading (a missing dialog template opens nothing).
TEST_F(Result, WithoutEnergyTheNextLevelIsStillFreeAndAReplayLoadsNothing) {
    stats->SetEnergy(0);
    LevelCompleteDialog* d = Open(3, 3, 5, 0);
    Real(kMoveIn + 4);
    Tap(d, "ReplayButton_OnClick");
    Real(3);
    EXPECT_TRUE(loadedScenes.empty());
    // Next is tried on a newly opened dialog, with the energy still at 0.
    d = Open(3, 3, 5, 0);
    Real(kMoveIn + 4);
    Tap(d, "NextButton_OnClick");
    Real(3);
    EXPECT_THAT(loadedScenes, ::testing::ElementsAre("Play"));
}

// A first clear of level n announces what unlocks at n + 1, each dialog handing on when it
// closes; a replay of a level passed before announces nothing.
TEST_F(Result, AFirstClearAnnouncesTheUnitsOfTheNextLevelAndAReplayDoesNot) {
    UnitDataController* units = Dormant("Units", Master::UnitData);
    auto unit = std::make_shared<UnitData>();
    unit->UnitID = "03";
    // Unlocks at level 4, the level after the one won here, so clearing level 3 has to announce
    // it.
    unit->UnlockAtLevel = 4;
    units->listUnitData = {unit};
    std::vector<std::string> announced;
    // Stands in for the battle's dialogs: it notes the name and argument and calls onClose at
    // once, as if the player had closed the dialog immediately. Without that call the chain would
    // stay waiting and the buttons would not become ready.
    UnitDataController::ShowBattleDialog = [&](const std::string& name, const std::string& arg,
                                               std::function<void()> onClose) {
        announced.push_back(name + " " + arg);
        if (onClose) onClose();
        return true;
    };
    LevelCompleteDialog* d = Open(3, 2, 5, 0);
    Real(kMoveIn + 4);
    EXPECT_THAT(announced, ::testing::ElementsAre("NewUnitUnlockDialog 03-"));
    EXPECT_TRUE(d->isButtonsReady) << "the chain went on when the dialog closed";
    CloseAll();
    announced.clear();
    // Level 3 is now the last completed one, so this win is a replay.
    d = Open(3, 3, 5, 0);
    Real(kMoveIn + 4);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(d->isButtonsReady);
    // The hook refers to the local `announced`, so it has to go before that vector does; the
    // fixture's destructor would be too late.
    UnitDataController::ShowBattleDialog = nullptr;
}

TEST_F(Result, WithStarsToSpendTheMenuButtonIsTaughtAndTheTapFinishesTheLesson) {
    GameObject* holder = world().CreateObject("Tutorial");
    auto* tutorial = holder->AddComponent<TutorialController>();
    // The overlay holds a single lesson with one step, the one taught here.
    tutorial->pf_tutorialRoot = Template::Parse(
        R"(<Object name="O"><Object name="Tutorials"><Object name="Tutorial_7"><Object name="Step"/></Object></Object></Object>)",
        "overlay");
    // The wallet starts at 0, so the stars that call for the lesson have to be given before the
    // dialog opens.
    stats->SetStar(200);
    LevelCompleteDialog* d = Open(3, 3, 5, 0);
    Real(kMoveIn + 4);
    ASSERT_TRUE(d->isButtonsReady);
    EXPECT_EQ(tutorial->currentTutorialIndex, TutorialController::TutorialID::ReturnToMenu);
    Tap(d, "MenuButton_OnClick");
    // Checked straight after the tap: the lesson is finished by the handler itself, not by the
    // scene load that follows.
    EXPECT_FALSE(tutorial->isDoingTutorial);
    EXPECT_TRUE(TutorialController::IsTutorialDone(TutorialController::TutorialID::ReturnToMenu));
}

// A victory is one commit: the count of won levels, both rewards, the last level and the
// level's stars (with the counter of the last level) reach the file together or not at all, on
// a first clear as on a replay. A crash at the commit loses the whole victory, so the first
// clear's gems are paid once, when it is won again, never twice.
TEST_F(Result, AVictoryIsStoredWholeOrNotAtAll) {
    struct Case {
        const char* what;
        int last, dead;
        int stars;
        bool firstClear;
    } cases[] = {{"first clear", 2, 0, 3, true}, {"replay", 3, 3, 1, false}};
    // The first clear goes from last level 2 with no losses to three stars; the replay has level 3
    // passed and 3 of 5 dead, which gives one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreOnFile file(engine.prefs);
        engine.prefs.SetInt("LastLevel", c.last);
        // The replay starts from three stored stars, so its single star is a visible change.
        engine.prefs.SetInt("StarAtLevel_3", c.firstClear ? 0 : 3);
        engine.prefs.SetInt("CurrentProgressValueQuest_02", c.last);
        // Starting values other than 0 tell an added reward from one that overwrote the wallet.
        stats->SetGem(100);
        stats->SetStar(200);
        stats->SetTimesLevelComplete(4);
        LevelCompleteDialog* d = nullptr;
        // The keys listed are those a victory may change. Opening the dialog is the whole action,
        // since the victory is stored there and not during the display.
        const ActionUnderFault r =
            RunWithFailingCommits(engine.prefs, file.path,
                                  {"Gem", "Star", "TimesLevelComplete", "LastLevel",
                                   "StarAtLevel_3", "CurrentProgressValueQuest_02"},
                                  [&] { d = Open(3, c.last, 5, c.dead); });
        ASSERT_NE(d, nullptr);
        const int gems = RewardController::GemRewardFor(3, c.stars, c.firstClear);
        const int starsPaid = RewardController::StarRewardFor(3, c.stars);
        // Expected values are the starting ones plus one victory: 100 gems and 200 stars plus
        // their rewards, and 4 won levels become 5.
        StoredValues changed = {{"Gem", std::to_string(100 + gems)},
                                {"Star", std::to_string(200 + starsPaid)},
                                {"TimesLevelComplete", "5"},
                                {"StarAtLevel_3", std::to_string(c.stars)}};
        // Only a first clear moves the last level and its quest counter, from 2 to 3; on a replay
        // both already stand at 3 and so are not listed as changed.
        if (c.firstClear) {
            changed["LastLevel"] = "3";
            changed["CurrentProgressValueQuest_02"] = "3";
        }
        ExpectWholeOrNothing(r, changed);
        CloseAll();
    }
}

// Rewards into a wallet at the top of the int, and the count of won levels, stay at the top.
TEST_F(Result, AVictoryIntoAFullWalletStopsAtTheTop) {
    // Both balances start so near the top that a plain sum with the reward would overflow a signed
    // int, which is undefined behaviour in C++. The count of won levels is already at the top,
    // where even adding one would overflow.
    stats->SetGem(INT_MAX - 1);
    stats->SetStar(INT_MAX - 5);
    stats->SetTimesLevelComplete(INT_MAX);
    Open(3, 2, 5, 0);
    EXPECT_EQ(stats->Gem(), INT_MAX);
    EXPECT_EQ(stats->Star(), INT_MAX);
    EXPECT_EQ(stats->TimesLevelComplete(), INT_MAX);
    // The stored value is checked as well, so the limit holds in the store and not just in memory.
    EXPECT_EQ(PrefStore::Current().GetInt("Star"), INT_MAX);
}

}  // namespace
}  // namespace vex::test
