#include <algorithm>
#include <string>
#include <vector>

#include "battle/match/MatchFixture.h"
#include "battle/screen/EndingController.h"
#include "battle/skills/SkillSelect.h"
#include "battle/units/UnitSelect.h"
#include "engine/device/WallClock.h"
#include "engine/prefs/CommitFaults.h"
#include "engine/ui/UIBasicSprite.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/shell/Transition.h"

namespace vex::test {
namespace {

using ::testing::ElementsAre;

// A zombie of the test's own in lane 1, as the spawning would enter it.
GameObject* PutZombie(World& world, LaneController& lanes, GameplayController& driver) {
    GameObject* zombie = world.CreateObject("Zombie", driver.enemiesRoot.Get());
    zombie->tag = "Enemy";
    lanes.SetCharacterAtLane(zombie, 1);
    return zombie;
}

TEST_F(MatchTest, TheStartSpendsOneEnergyPointAndCountsThePlay) {
    struct Case {
        int energy, expectedEnergy;
    } cases[] = {{5, 4}, {1, 0}, {0, 0}};
    for (const Case& c : cases) {
        world().Clear();
        engine.prefs.DeleteAll();
        engine.prefs.SetInt("Energy", c.energy);
        engine.prefs.SetInt("TimesPlay", 4);
        engine.prefs.SetString(StatsController::kLastTimeKey, WallClock::Format(WallClock::Now()));
        StartBattle();
        EXPECT_EQ(Wallet().Energy(), c.expectedEnergy) << "from " << c.energy;
        EXPECT_EQ(engine.prefs.GetInt("Energy", -1), c.expectedEnergy);
        EXPECT_EQ(engine.prefs.GetInt("TimesPlay", -1), 5);
    }
}

// The energy point and the play count are one commit: a crash at it leaves both as they were,
// never the play counted without its energy or the energy spent without the play.
TEST_F(MatchTest, TheStartsEnergyAndPlayCountAreStoredWholeOrNotAtAll) {
    StoreOnFile file(engine.prefs);
    engine.prefs.SetInt("Energy", 3);
    engine.prefs.SetInt("TimesPlay", 4);
    engine.prefs.SetString(StatsController::kLastTimeKey, WallClock::Format(WallClock::Now()));
    // The run's wallet, awake and started before the battle as the menu's is.
    GameObject* holder = world().CreateObject("Run Wallet");
    world().DontDestroyOnLoad(holder);
    holder->AddComponent<StatsController>();
    Frames(1);
    const ActionUnderFault r = RunWithFailingCommits(
        engine.prefs, file.path, {"Energy", "TimesPlay"}, [&] { StartBattle(); });
    ExpectWholeOrNothing(r, {{"Energy", "2"}, {"TimesPlay", "5"}});
}

TEST_F(MatchTest, TheStartSetsGoldFlagsAndEdgesAndTheTimeScale) {
    WriteLevels({LevelPlan{.gold = 75}});
    Master::isGameStart = true;
    Master::isLevelComplete = true;
    Time::SetTimeScale(0);
    StartBattle();
    EXPECT_EQ(Driver().gold, 75);
    EXPECT_FALSE(Master::isGameStart);
    EXPECT_FALSE(Master::isLevelComplete);
    EXPECT_EQ(Time::TimeScale(), 1);
    const char* edges[] = {"OutOfScreenLeft", "OutOfScreenTop", "OutOfScreenRight",
                           "OutOfScreenBottom"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Driver().outOfScreenPos[i]->name, edges[i]);
    EXPECT_EQ(Driver().camera.Get(), world().Find("Gameplay Root/Camera")->GetComponent<Camera>());
}

TEST_F(MatchTest, TheUnitBarHasAButtonPerUnitLockedUntilTheLevelAfterTheLastWon) {
    WriteUnits({{"01", 1}, {"02", 3}, {"03", 7}});
    engine.prefs.SetInt("LastLevel", 2);
    StartBattle();
    GameObject* grid = world().Find("Gameplay Root/UnitSelectGrid");
    std::vector<UnitSelect*> buttons = grid->GetComponentsInChildren<UnitSelect>();
    ASSERT_EQ(buttons.size(), 3u);
    const char* ids[] = {"01", "02", "03"};
    const bool locked[] = {false, false, true};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->unitData, Master::UnitData->listUnitData[i]);
        EXPECT_EQ(buttons[i]->unitData->UnitID, ids[i]);
        EXPECT_EQ(buttons[i]->isLock, locked[i]) << ids[i];
    }
    // Laid out along the grid, in table order.
    EXPECT_LT(grid->Child(0)->transform.LocalPosition().x,
              grid->Child(1)->transform.LocalPosition().x);
    EXPECT_LT(grid->Child(1)->transform.LocalPosition().x,
              grid->Child(2)->transform.LocalPosition().x);
    // The skill bar the same way, from the shipped skill table (the mine unlocks at level 5).
    std::vector<SkillSelect*> skills =
        world().Find("Gameplay Root/SkillSelectGrid")->GetComponentsInChildren<SkillSelect>();
    ASSERT_EQ(skills.size(), Master::SkillData->listSkillsData.size());
    for (size_t i = 0; i < skills.size(); ++i) {
        EXPECT_EQ(skills[i]->skillData, Master::SkillData->listSkillsData[i]);
        EXPECT_TRUE(skills[i]->isLock) << skills[i]->skillData->SkillID;
    }
}

TEST_F(MatchTest, ASkillUnlocksOnTheLevelItNames) {
    // The shipped table: the mine at level 5, the freeze at 9, the air strike at 14; a skill is
    // open once the level after the last one won reaches its level.
    const struct {
        int lastLevel;
        bool open[3];
    } cases[] = {{0, {false, false, false}}, {3, {false, false, false}}, {4, {true, false, false}},
                 {7, {true, false, false}},  {8, {true, true, false}},   {12, {true, true, false}},
                 {13, {true, true, true}},   {20, {true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("last level " + std::to_string(c.lastLevel));
        // The level table lives for the whole run: it reads the store once.
        engine.prefs.SetInt("LastLevel", c.lastLevel);
        StartBattle([&] { Master::LevelData->lastLevel = c.lastLevel; });
        std::vector<SkillSelect*> skills =
            world().Find("Gameplay Root/SkillSelectGrid")->GetComponentsInChildren<SkillSelect>();
        ASSERT_EQ(skills.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(skills[i]->isLock, !c.open[i]) << skills[i]->skillData->SkillID;
            const std::string icon = Master::GetChildByName(skills[i]->gameObject(), "Icon")
                                         ->GetComponent<UIBasicSprite>()
                                         ->TexturePath();
            const std::string id = skills[i]->skillData->SkillID;
            EXPECT_EQ(icon, c.open[i] ? "Textures/Skills/Skill_" + id + "/Skill_" + id + "_Icon"
                                      : std::string(SkillSelect::LockIcon));
        }
    }
}

TEST_F(MatchTest, ABattleWithoutTheSkillButtonTemplateFailsNamingIt) {
    StartBattle();
    // Only the test's own resources: the game's button template is out of reach.
    Resources::SetRoots({root_});
    Template::ClearCache();
    try {
        Driver().SetSkillSelect();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Prefabs/Skills/SkillSelect"), std::string::npos)
            << e.what();
    }
}

TEST_F(MatchTest, PassiveGoldComesEveryPointTwoSecondsOfTheRunningMatchOnly) {
    WriteLevels({LevelPlan{.gold = 100, .waves = {{SequencePlan{.time = 60}}}}});
    StartBattle();
    // The title holds the match back for 1.77 s: the payment due at 1.2 s pays nothing.
    RunTo(1.25);
    EXPECT_EQ(Driver().gold, 100);
    RunTo(kTitleGone);
    ASSERT_TRUE(Master::isGameStart);
    RunTo(2.35);
    EXPECT_EQ(Driver().gold, 100);
    RunTo(2.45);
    EXPECT_EQ(Driver().gold, 101);
    RunTo(3.55);
    EXPECT_EQ(Driver().gold, 101);
    RunTo(3.65);
    EXPECT_EQ(Driver().gold, 102);
    // An ended match pays nothing more.
    Master::isGameStart = false;
    RunTo(5);
    EXPECT_EQ(Driver().gold, 102);
}

// The end test: which field ends the match, and what follows 2 s later.
TEST_F(MatchTest, TheEndTestDecidesByTheFieldAndHandsOverTwoSecondsLater) {
    struct Case {
        const char* what;
        bool allSpawned;
        bool zombieLeft;
        int dead;
        int allowed;
        int escaped;
        bool lastLevel;
        bool ends;
        bool ending;  // else the result dialog, when it ends
    } cases[] = {
        {"victory", true, false, 0, 3, 0, false, true, false},
        {"a zombie still walks", true, true, 0, 3, 0, false, false, false},
        {"sequences still to come", false, false, 0, 3, 0, false, false, false},
        {"too many dead", false, true, 3, 3, 0, false, true, false},
        {"one short of too many", false, true, 2, 3, 0, false, false, false},
        {"none allowed", false, true, 0, 0, 0, false, true, false},
        {"an escape among walkers", false, true, 0, 3, 1, false, true, false},
        {"last level won", true, false, 0, 3, 0, true, true, true},
        {"last level lost by an escape, field clear", true, false, 0, 3, 1, true, true, true},
        {"last level lost, a zombie left", true, true, 3, 3, 0, true, true, false},
        {"last level lost, sequences to come", false, false, 3, 3, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world().Clear();
        UIController::ResetDialogStack();
        // Nothing spawns on its own while a case plays out.
        // A table refuses a level where no unit may die: that record is made in memory.
        LevelPlan level{.allowedDead = std::max(c.allowed, 1),
                        .waves = {{SequencePlan{.time = 60}}}};
        WriteLevels({level, level});
        StartBattle([&] { Master::LevelData->currentLevel = c.lastLevel ? 2 : 1; });
        Level().currentLevelData->NumberOfUnitsAllowedDead = c.allowed;
        RunTo(kTitleGone);
        Level().totalSequences = 4;
        Level().totalSequenceIndex = c.allSpawned ? 4 : 3;
        if (c.zombieLeft) PutZombie(world(), Lanes(), Driver());
        Driver().unitsDead = c.dead;
        Driver().zombiesEscaped = c.escaped;

        Driver().CheckLevelComplete();
        EXPECT_EQ(Master::isLevelComplete, c.ends);
        EXPECT_EQ(Master::isGameStart, !c.ends);
        double endedAt = Since();
        RunTo(endedAt + 1.98);
        EXPECT_FALSE(DialogOpen("LevelCompleteDialog"));
        EXPECT_FALSE(EndingShown());
        RunTo(endedAt + 2.02);
        EXPECT_EQ(DialogOpen("LevelCompleteDialog"), c.ends && !c.ending);
        EXPECT_EQ(EndingShown(), c.ends && c.ending);
    }
}

TEST_F(MatchTest, TheEndTestPassesOnceAndNotBeforeTheMatchRuns) {
    WriteLevels({LevelPlan{.allowedDead = 1}});
    StartBattle();
    Driver().unitsDead = 1;
    Driver().CheckLevelComplete();  // the title still shows
    EXPECT_FALSE(Master::isLevelComplete);
    // The repeating test at 2 s, the first after the start at 1.77 s, ends it.
    RunTo(1.95);
    EXPECT_FALSE(Master::isLevelComplete);
    RunTo(2.05);
    EXPECT_TRUE(Master::isLevelComplete);
    // Direct calls after that start no second timer: one dialog, once.
    Master::isGameStart = true;
    Driver().CheckLevelComplete();
    EXPECT_TRUE(Master::isGameStart);
    RunTo(6);
    EXPECT_EQ(UIController::DialogStack::openDialogs.size(), 1u);
}

TEST_F(MatchTest, TheEndTimerDiesWithTheDriver) {
    WriteLevels({LevelPlan{.allowedDead = 1}});
    StartBattle();
    Driver().unitsDead = 1;
    RunTo(2.05);
    ASSERT_TRUE(Master::isLevelComplete);
    world().Destroy(Driver().gameObject());
    RunTo(4.5);
    EXPECT_FALSE(DialogOpen("LevelCompleteDialog"));
}

// The level title's timeline, with its sounds, and the match starting when it has gone.
TEST_F(MatchTest, TheTitleSweepsAcrossWithItsSoundsThenTheMatchStarts) {
    WriteLevels({LevelPlan{.waves = {{SequencePlan{.time = 60}}}}});
    StartBattle();
    GameObject* title = world().Find("UI Root/LevelTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_THAT(SoundsPlayed(), ElementsAre("snd_showLevelTitle"));
    struct Mark {
        double at;
        std::vector<std::string> sounds;
    } marks[] = {
        {0.25, {"snd_showLevelTitle"}},
        {0.31, {"snd_showLevelTitle", "snd_ready"}},
        {1.19, {"snd_showLevelTitle", "snd_ready"}},
        {1.25, {"snd_showLevelTitle", "snd_ready", "snd_go"}},
        {1.45, {"snd_showLevelTitle", "snd_ready", "snd_go"}},
        {1.51, {"snd_showLevelTitle", "snd_ready", "snd_go", "snd_showLevelTitle"}},
    };
    for (const Mark& m : marks) {
        RunTo(m.at);
        EXPECT_EQ(SoundsPlayed(), m.sounds) << "at " << m.at;
    }
    for (const auto& e : audio->Events()) {
        if (e.kind == AudioEventKind::PlayOneShot && e.clip.ends_with("snd_showLevelTitle")) {
            EXPECT_FLOAT_EQ(e.volume, 0.7f);
        }
    }
    RunTo(1.74);
    EXPECT_FALSE(Master::isGameStart);
    EXPECT_NE(world().Find("UI Root/LevelTitle"), nullptr);
    RunTo(1.82);
    EXPECT_TRUE(Master::isGameStart);
    EXPECT_TRUE(Level().IsSpawningStarted());
    EXPECT_EQ(world().Find("UI Root/LevelTitle"), nullptr);
}

TEST_F(MatchTest, DoorsStillShutHoldTheTitleUntilTheyHaveOpened) {
    // The transition that loaded the battle, its doors shutting as the battle starts: they
    // are open again 0.6 + 0.2 + 0.6 s later.
    StartBattle([] { Master::UIGameplay->Transition(nullptr, nullptr, 0.6f, 0.2f); });
    RunTo(0.1);
    Transition* doors = world().FindObjectOfType<Transition>();
    ASSERT_NE(doors, nullptr);
    EXPECT_TRUE(doors->tempOnComplete != nullptr);
    EXPECT_EQ(world().Find("UI Root/LevelTitle"), nullptr);
    RunTo(1.35);
    EXPECT_EQ(world().Find("UI Root/LevelTitle"), nullptr);
    RunTo(1.45);
    EXPECT_NE(world().Find("UI Root/LevelTitle"), nullptr);
    EXPECT_EQ(world().FindObjectOfType<Transition>(), nullptr);
}

TEST_F(MatchTest, TheTitleHoldsStillWhileThePauseHoldsTheTime) {
    StartBattle();
    RunTo(0.5);
    Time::SetTimeScale(0);
    Frames(300);
    EXPECT_THAT(SoundsPlayed(), ElementsAre("snd_showLevelTitle", "snd_ready"));
    EXPECT_FALSE(Master::isGameStart);
    Time::SetTimeScale(1);
    RunTo(1.82);
    EXPECT_TRUE(Master::isGameStart);
}

TEST_F(MatchTest, TheFirstBattleTutorialWaitsForTheFirstUnitAfterTheTitle) {
    StartBattle([] {
        Master::Tutorial->CheckAndStartTutorial(TutorialController::TutorialID::FirstBattle);
    });
    RunTo(1.85);
    EXPECT_FALSE(Master::isGameStart);
    EXPECT_FALSE(Level().IsSpawningStarted());
    EXPECT_EQ(Tutorials().currentStepIndex, 2);
    RunTo(4);
    EXPECT_EQ(Driver().gold, 100);  // no passive gold while the tutorial waits
}

// The unit bar's drop that finishes the first-battle tutorial, as it does it.
void PlaceFirstUnitOfTheTutorial() {
    ASSERT_TRUE(
        Master::Tutorial->CheckAndFinishTutorial(TutorialController::TutorialID::FirstBattle));
    Master::isLevelComplete = false;
    Master::isGameStart = true;
    Master::Level->StartInitEnenmy();
}

TEST_F(MatchTest, AFirstUnitPlacedDuringTheTitleStartsTheMatchOnlyOnce) {
    WriteLevels({LevelPlan{.waves = {{SequencePlan{.time = 3}, SequencePlan{.time = 50}}}}});
    StartBattle([] {
        Master::Tutorial->CheckAndStartTutorial(TutorialController::TutorialID::FirstBattle);
    });
    RunTo(1.0);
    PlaceFirstUnitOfTheTutorial();
    RunTo(2.0);  // the title has gone meanwhile
    EXPECT_TRUE(Master::isGameStart);
    // One schedule: the first sequence at 1 + 3 s, and only once.
    RunTo(3.95);
    EXPECT_EQ(Level().totalSequenceIndex, 0);
    RunTo(4.05);
    EXPECT_EQ(Level().totalSequenceIndex, 1);
    EXPECT_EQ(ZombiesOnField(), 1u);
    RunTo(5.0);
    EXPECT_EQ(Level().totalSequenceIndex, 1);
    EXPECT_EQ(ZombiesOnField(), 1u);
}

TEST_F(MatchTest, AMatchThatEndedIsNotStartedAgainByALateTitle) {
    StartBattle([] {
        Master::Tutorial->CheckAndStartTutorial(TutorialController::TutorialID::FirstBattle);
    });
    RunTo(0.5);
    PlaceFirstUnitOfTheTutorial();
    Master::Gameplay->zombiesEscaped = 1;
    Master::Gameplay->CheckLevelComplete();
    RunTo(1.9);
    EXPECT_FALSE(Master::isGameStart);
    EXPECT_TRUE(Master::isLevelComplete);
}

// The three roads out of a battle.
TEST_F(MatchTest, ReplayWithoutEnergyOpensTheRefillDialogAndLoadsNothing) {
    engine.prefs.SetInt("Energy", 1);
    engine.prefs.SetString(StatsController::kLastTimeKey, WallClock::Format(WallClock::Now()));
    StartBattle();
    ASSERT_EQ(Wallet().Energy(), 0);
    Driver().ReplayGame();
    EXPECT_TRUE(DialogOpen("FillEnergyDialog"));
    EXPECT_EQ(world().FindObjectOfType<Transition>(), nullptr);
    RunTo(5);
    EXPECT_TRUE(loads.empty());
}

TEST_F(MatchTest, EachRoadOutLoadsItsSceneBehindTheDoorsAtFullSpeed) {
    struct Case {
        const char* road;
        std::string scene;
        int level;
    } cases[] = {{"replay", "Play", 1}, {"next", "Play", 2}, {"menu", "Menu", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        world().Clear();
        engine.prefs.SetInt("Energy", 5);
        WriteLevels({LevelPlan{}, LevelPlan{}});
        StartBattle();
        Time::SetTimeScale(0);  // as under the result dialog
        std::string road = c.road;
        if (road == "replay") Driver().ReplayGame();
        if (road == "next") Driver().GoToNextLevel();
        if (road == "menu") Driver().GoToMenu();
        ASSERT_NE(world().FindObjectOfType<Transition>(), nullptr);
        Frames(70);  // 0.6 s of doors, then the load
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_EQ(loads[0], c.scene);
        EXPECT_EQ(Master::LevelData->currentLevel, c.level);
    }
}

}  // namespace
}  // namespace vex::test
