/*
 * Checks the quest table, which joins quest definitions from XML with a step and a progress
 * counter per quest kept in the pref store. The static calls change only the store; a record shows
 * the change once LoadQuestData has built new records from the file. The load also writes the
 * stars held into counter 06, which it gets from the level table in the hub, so a test that needs
 * stars makes the level controller before the quest controller. Requirements and rewards grow with
 * the stored step.
 */
#include <climits>

#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "foundation/data/DataTableFixture.h"
#include "foundation/data/EnemyDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/QuestDataController.h"

namespace vex::test {
namespace {

using Q = QuestDataController;

// The percentages are growth per step for the requirement and for the rewards. The extra text goes
// in as further children of the Quest element, which lets a test add fields that the builder does
// not write.
std::string Quest(const std::string& id, int value, float valuePercent, int star, int gem,
                  float rewardPercent, const std::string& extra = "") {
    return "<Quest><QuestID>" + id + "</QuestID><QuestName>Quest " + id +
           "</QuestName><RequireValue><Value>" + std::to_string(value) +
           "</Value><PercentIncreasePerStep>" + std::to_string(valuePercent) +
           "</PercentIncreasePerStep></RequireValue><Reward><Star>" + std::to_string(star) +
           "</Star><Gem>" + std::to_string(gem) + "</Gem><PercentIncreasePerStep>" +
           std::to_string(rewardPercent) + "</PercentIncreasePerStep></Reward>" + extra +
           "</Quest>";
}

std::string Table(const std::string& items) {
    return "<QuestDataCollection><Quests>" + items + "</Quests></QuestDataCollection>";
}

// N levels, each with what a level needs to be playable.
std::string PlayableLevels(int n) {
    std::string text = "<LevelDataCollection><Levels>";
    for (int k = 0; k < n; ++k)
        text +=
            "<Level><NumberOfLanes>1</NumberOfLanes>"
            "<NumberOfPositionsCanBuildUnitInLane>1</NumberOfPositionsCanBuildUnitInLane>"
            "<NumberOfUnitsAllowedDead>1</NumberOfUnitsAllowedDead><Waves><Wave><Sequences>"
            "<Sequence><Enemies><Enemy><EnemyID>01</EnemyID><Lane>1</Lane></Enemy></Enemies>"
            "</Sequence></Sequences></Wave></Waves></Level>";
    return text + "</Levels></LevelDataCollection>";
}
const std::string ThreeLevels = PlayableLevels(3);

class QuestTable : public DataTableTest {
protected:
    // The level file is written for every test, but no level controller is made here: tests that
    // want stars counted make one themselves. Quest 01 grows with its step, 05 needs 3 and does
    // not grow, and 06 needs 4 and is the one fed by stars.
    QuestTable() {
        Write(LevelDataController::ResourcePath, ThreeLevels);
        quests = Table(Quest("01", 10, 50, 100, 5, 20) + Quest("05", 3, 0, 0, 1, 0) +
                       Quest("06", 4, 0, 0, 0, 0));
    }
    // Making the controller runs the load, so stored steps, progress and stars have to be set
    // before this call to appear in the first records.
    QuestDataController* Load(const std::string& text) {
        Write(QuestDataController::ResourcePath, text);
        return Make<QuestDataController>("QuestData");
    }
    PrefStore& store() { return engine.prefs; }
    std::string quests;
};

TEST_F(QuestTable, CountersWorkOnTheStoreAlone) {
    // No table, no controller object: the feeders' calls still count.
    Q::SetProgressValue("02", 4);
    EXPECT_EQ(store().GetInt("CurrentProgressValueQuest_02"), 4);
    Q::IncreaseStep("03");
    Q::IncreaseStep("03");
    EXPECT_EQ(Q::GetCurrentStep("03"), 2);
    EXPECT_EQ(store().GetInt("CurrentStepQuest_03"), 2);
    EXPECT_EQ(Q::GetCurrentProgressValue("03"), 0);

    QuestDataController loose;  // an empty table
    // The rows build on each other through the store. An amount of 0 or below counts as 1, so 08
    // goes 50, 51, 52 even with -7, and a sum past INT_MAX stays at INT_MAX instead of wrapping.
    struct Case {
        const char* id;
        int amount;
        int expected;
    } cases[] = {{"01", 0, 1},
                 {"01", 0, 2},
                 {"01", 0, 3},
                 {"08", 50, 50},
                 {"08", 1, 51},
                 {"08", -7, 52},
                 {"09", INT_MAX, INT_MAX},
                 {"09", 5, INT_MAX}};
    for (const Case& c : cases) {
        loose.IncreaseProgressValue(c.id, c.amount, true);
        EXPECT_EQ(Q::GetCurrentProgressValue(c.id), c.expected) << c.id << " + " << c.amount;
    }
    // Without force the requirement has to be looked up, and the empty table has no record 05, so
    // the call throws. The forced calls above needed no record.
    EXPECT_THROW(loose.IncreaseProgressValue("05", 0, false), std::out_of_range);
}

TEST_F(QuestTable, WithoutForceCountingStopsAtTheRequirement) {
    QuestDataController* c = Load(quests);
    // Five calls of one each end at 3, the requirement of quest 05. Only the forced call after
    // them gets past it, to 4.
    for (int i = 0; i < 5; ++i) c->IncreaseProgressValue("05", 0, false);
    EXPECT_EQ(Q::GetCurrentProgressValue("05"), 3);
    c->IncreaseProgressValue("05", 0, true);
    EXPECT_EQ(Q::GetCurrentProgressValue("05"), 4);
}

TEST_F(QuestTable, StepsGrowRequirementAndRewardsTruncated) {
    // Each step is worked out from the base value and truncated at the end. At step 4, 10 * 1.5^4
    // = 50.625 gives 50; truncating at every step would go 22, 33, 49 instead. Rewards follow the
    // same rule at 20 percent: step 3 gives 172.8 stars, read as 172.
    int value[] = {10, 15, 22, 33, 50, 75};
    int star[] = {100, 120, 144, 172, 207, 248};
    int gem[] = {5, 6, 7, 8, 10, 12};
    QuestDataController* c = Load(quests);
    for (int step = 0; step <= 5; ++step) {
        auto q = c->GetQuestDataByID("01");
        EXPECT_EQ(q->CurrentStep, step);
        EXPECT_EQ(q->RequireValue.Value, value[step]) << "step " << step;
        EXPECT_EQ(q->Reward.Star, star[step]) << "step " << step;
        EXPECT_EQ(q->Reward.Gem, gem[step]) << "step " << step;
        // The step goes to the store only, so the reload is what makes the next pass see the grown
        // record.
        Q::IncreaseStep("01");
        c->LoadQuestData();
    }
}

TEST_F(QuestTable, ClaimingMovesToTheNextStepAndKeepsTheCounter) {
    // 12 meets the first requirement of 10. After the claim the requirement is 15 and the counter
    // is still 12, so the quest is open again with 3 to go, not 15.
    Q::SetProgressValue("01", 12);
    QuestDataController* c = Load(quests);
    auto q = c->GetQuestDataByID("01");
    EXPECT_TRUE(q->IsComplete());
    EXPECT_EQ(q->CurrentProgressValue, 12);
    Q::IncreaseStep("01");
    c->LoadQuestData();
    q = c->GetQuestDataByID("01");
    EXPECT_EQ(q->CurrentStep, 1);
    EXPECT_EQ(q->RequireValue.Value, 15);
    EXPECT_EQ(q->CurrentProgressValue, 12);
    EXPECT_FALSE(q->IsComplete());
}

TEST_F(QuestTable, StoredStepAndProgressReplaceTheFilesValues) {
    Q::SetProgressValue("05", 2);
    Q::IncreaseStep("05");
    // The file claims progress 99 and step 7, but the store's 2 and 1 win. Quest 03 has nothing
    // stored and starts at step 0, and an ID that is not in the table gives null instead of
    // throwing.
    QuestDataController* c = Load(Table(Quest("05", 3, 0, 0, 1, 0,
                                              "<CurrentProgressValue>99</CurrentProgressValue>"
                                              "<CurrentStep>7</CurrentStep>") +
                                        Quest("03", 3, 0, 0, 1, 0)));
    EXPECT_EQ(c->GetQuestDataByID("05")->CurrentProgressValue, 2);
    EXPECT_EQ(c->GetQuestDataByID("05")->CurrentStep, 1);
    EXPECT_EQ(c->GetQuestDataByID("03")->CurrentStep, 0);
    EXPECT_EQ(c->GetQuestDataByID("04"), nullptr);
}

// An absent reward and growths read as 0; an absent requirement would be met by nothing at
// all, so the load refuses it.
TEST_F(QuestTable, AbsentRewardIsAllZeroAndAnAbsentRequirementIsRefused) {
    QuestDataController* c =
        Load(Table("<Quest><QuestID>07</QuestID><RequireValue><Value>2</Value></RequireValue>"
                   "</Quest>"));
    auto q = c->GetQuestDataByID("07");
    EXPECT_EQ(q->RequireValue.Value, 2);
    EXPECT_EQ(q->RequireValue.PercentIncreasePerStep, 0);
    EXPECT_EQ(q->Reward.Star, 0);
    EXPECT_EQ(q->Reward.Gem, 0);
    EXPECT_FALSE(q->IsComplete());
    // The same controller is reloaded with a quest that has no RequireValue, so the refusal comes
    // from LoadQuestData itself.
    Write(QuestDataController::ResourcePath, Table("<Quest><QuestID>07</QuestID></Quest>"));
    EXPECT_THROW(c->LoadQuestData(), LoadError);
}

TEST_F(QuestTable, TheLoadStoresStarsHeldAndLosingStarsLowersThem) {
    // The level controller comes first so that the hub has a table to count from when the quest
    // load runs. 3 + 3 stars give 6. Unlike the last level, this counter can also fall: after
    // level 2 drops to 1 star, the next load stores 4.
    LevelDataController* levels = Make<LevelDataController>("LevelData");
    levels->SetLastLevel(2);
    LevelDataController::SetStarAtLevel(1, 3);
    LevelDataController::SetStarAtLevel(2, 3);
    QuestDataController* c = Load(quests);
    EXPECT_EQ(c->GetQuestDataByID("06")->CurrentProgressValue, 6);
    LevelDataController::SetStarAtLevel(2, 1);
    EXPECT_EQ(Q::GetCurrentProgressValue("06"), 6);  // only a load brings it up to date
    c->LoadQuestData();
    EXPECT_EQ(Q::GetCurrentProgressValue("06"), 4);
}

TEST_F(QuestTable, AFailedReloadHasStoredStarsAndKeepsTheRecords) {
    LevelDataController* levels = Make<LevelDataController>("LevelData");
    QuestDataController* c = Load(quests);
    auto before = c->questDataCollection;
    levels->SetLastLevel(1);
    LevelDataController::SetStarAtLevel(1, 2);
    // The XML is cut off, yet counter 06 still ends at 2: the stars are stored even when the load
    // then throws. The records are replaced only on success, so the old collection with its 3
    // quests stays.
    Write(QuestDataController::ResourcePath, "<QuestDataCollection><Quests><Quest>");
    EXPECT_THROW(c->LoadQuestData(), LoadError);
    EXPECT_EQ(Q::GetCurrentProgressValue("06"), 2);
    EXPECT_EQ(c->questDataCollection, before);
    EXPECT_EQ(c->questDataCollection->listQuestData.size(), 3u);
}

TEST_F(QuestTable, RecordsSurviveAReload) {
    QuestDataController* c = Load(quests);
    // A held record is a snapshot: it keeps the requirement of 10 while the table moves on to a
    // new record with 15. Code that wants current values has to ask for the record again after a
    // load.
    std::shared_ptr<QuestData> kept = c->GetQuestDataByID("01");
    Q::IncreaseStep("01");
    c->LoadQuestData();
    EXPECT_EQ(kept->RequireValue.Value, 10);
    EXPECT_EQ(c->GetQuestDataByID("01")->RequireValue.Value, 15);
}

TEST_F(QuestTable, HaveQuestCompleteReloadsTheHubsTable) {
    QuestDataController* empty = Load(Table(""));
    EXPECT_FALSE(empty->isHaveQuestComplete());
    // The controller was made with no quests, so the new file can only be picked up by
    // isHaveQuestComplete reloading. Three forced counts then bring 05 to its requirement of 3,
    // and the next call sees it as complete.
    Write(QuestDataController::ResourcePath, quests);
    EXPECT_FALSE(empty->isHaveQuestComplete());  // reloaded: nothing reached yet
    for (int i = 0; i < 3; ++i) empty->IncreaseProgressValue("05", 0, true);
    EXPECT_TRUE(empty->isHaveQuestComplete());
}

TEST_F(QuestTable, WithoutALevelTableCounter06StaysAndAWarningIsLogged) {
    // No level controller is made in this test, so there are no stars to read. The load leaves the
    // stored 9 alone instead of overwriting it with 0, and goes on after logging the warning.
    Q::SetProgressValue("06", 9);
    Load(quests);
    EXPECT_EQ(Q::GetCurrentProgressValue("06"), 9);
    EXPECT_TRUE(Log::Contains("no level table"));
}

// The scene order: the level table wakes and loads before the quest table reads its stars.
// A quest table that woke first would see lastLevel's pre-load default of 1.
TEST_F(QuestTable, SceneOrderLetsTheLevelTableLoadFirst) {
    Write(QuestDataController::ResourcePath, quests);
    // Three levels with 2 stars each give 6. With lastLevel still at 1, only the first level would
    // be counted and the result would be 2, so the value tells the two orders apart.
    store().SetInt("LastLevel", 3);
    for (int k = 1; k <= 3; ++k) store().SetInt("StarAtLevel_" + std::to_string(k), 2);
    auto scene = Template::Parse(R"(<Scene>
        <Object name="LevelData"><DontDestroyOnLoad/><LevelDataController/></Object>
        <Object name="QuestData"><DontDestroyOnLoad/><QuestDataController/></Object>
      </Scene>)",
                                 "Order.xml");
    scene->InstantiateAll(world());
    EXPECT_EQ(Master::QuestData->GetQuestDataByID("06")->CurrentProgressValue, 6);
    EXPECT_EQ(Q::GetCurrentProgressValue("06"), 6);
}

TEST_F(QuestTable, TheBootSceneOrdersTheTablesAndLoadsTheGamesData) {
    // Back to the roots from before the fixture, so the boot scene and the tables it loads are the
    // game's own. The stored stars, 3 + 1, must then show up as 4 in counter 06, which needs the
    // level table to be loaded before the quest table.
    Resources::SetRoots(previousRoots_);
    RegisterEngineComponents();  // the boot scene also shows a screen
    store().SetInt("LastLevel", 2);
    store().SetInt("StarAtLevel_1", 3);
    store().SetInt("StarAtLevel_2", 1);
    BuildSceneFromFile(world(), "Boot");
    // These stop the test if a slot is empty, since the lines below go through the hub pointers.
    ASSERT_TRUE(Master::LevelData);
    ASSERT_TRUE(Master::QuestData);
    ASSERT_TRUE(Master::EnemyData);
    EXPECT_EQ(Q::GetCurrentProgressValue("06"), 4);
    EXPECT_GE(Master::LevelData->totalLevel, 3);
    EXPECT_FALSE(Master::QuestData->questDataCollection->listQuestData.empty());
    for (const auto& q : Master::QuestData->questDataCollection->listQuestData)
        EXPECT_GT(q->RequireValue.Value, 0) << q->QuestID;
}

}  // namespace
}  // namespace vex::test
