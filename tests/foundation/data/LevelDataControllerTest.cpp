/*
 * Checks how the level table turns its XML into records and combines them with progress kept in
 * the pref store. Load writes the table text and then builds the controller, which reads it while
 * being made, so stored progress that the load should see has to be set before that call. Records
 * are shared pointers numbered from 1 by position. Stars and the last level reached live in the
 * store, and raising the last level also feeds a quest counter.
 */
#include "engine/prefs/PrefStore.h"
#include "foundation/data/DataTableFixture.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/QuestDataController.h"

namespace vex::test {
namespace {

// What every level needs to be playable: a lane with a build position, a unit that may die
// and a wave that spawns a walker.
const char* const kPlayable =
    "<NumberOfLanes>1</NumberOfLanes>"
    "<NumberOfPositionsCanBuildUnitInLane>1</NumberOfPositionsCanBuildUnitInLane>"
    "<NumberOfUnitsAllowedDead>1</NumberOfUnitsAllowedDead>"
    "<Waves><Wave><Sequences><Sequence><Time>0</Time><Enemies><Enemy><EnemyID>01</EnemyID>"
    "<Lane>1</Lane></Enemy></Enemies></Sequence></Sequences></Wave></Waves>";

// `n` levels whose LevelIndex elements all say 7; level k has k * 100 initial gold.
std::string Levels(int n) {
    // The repeated LevelIndex of 7 tells numbering by position apart from numbering read out of
    // the file, and the gold identifies each record: level 3 holds 300.
    std::string s = "<LevelDataCollection><Levels>";
    for (int k = 1; k <= n; ++k)
        s += "<Level><LevelIndex>7</LevelIndex><InitialGold>" + std::to_string(k * 100) +
             "</InitialGold>" + kPlayable + "</Level>";
    return s + "</Levels></LevelDataCollection>";
}

class LevelTable : public DataTableTest {
protected:
    // The text must be written before Make, because the controller has already loaded it when Make
    // returns.
    LevelDataController* Load(const std::string& text) {
        Write(LevelDataController::ResourcePath, text);
        return Make<LevelDataController>("LevelData");
    }
    PrefStore& store() { return engine.prefs; }
};

TEST_F(LevelTable, DefaultsBeforeTheLoad) {
    // Built directly instead of through Make, so no load has run and the initial field values
    // show.
    LevelDataController c;
    EXPECT_EQ(c.totalLevel, 40);
    EXPECT_EQ(c.lastLevel, 1);
    EXPECT_EQ(c.currentLevel, 1);
}

TEST_F(LevelTable, LevelsAreNumberedByPosition) {
    LevelDataController* c = Load(Levels(12));
    EXPECT_EQ(Master::LevelData.Get(), c);
    EXPECT_EQ(c->totalLevel, 12);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(c->GetLevelDataByIndex(k)->LevelIndex, k);
        EXPECT_EQ(c->GetLevelDataByIndex(k)->InitialGold, k * 100);
    }
    EXPECT_EQ(c->GetLevelDataByIndex(12), c->levelDataCollection->listLevelData.back());
    // Valid indexes run from 1 to totalLevel. The neighbours on both sides, 0 and 13, throw
    // instead of returning null.
    EXPECT_THROW(c->GetLevelDataByIndex(0), std::out_of_range);
    EXPECT_THROW(c->GetLevelDataByIndex(13), std::out_of_range);
}

TEST_F(LevelTable, WavesSequencesAndSpawnsInAnyChildOrder) {
    // Children come in mixed order here: Lane before EnemyID, Enemies before Time, Waves before
    // the counts. Entries of a list still keep their file order, and the empty second Wave makes a
    // record of its own, so ListWaves has 2 entries.
    LevelDataController* c = Load(R"(<LevelDataCollection><Levels><Level>
        <Waves>
          <Wave><Sequences>
            <Sequence><Enemies><Enemy><Lane>2</Lane><EnemyID>03</EnemyID></Enemy>
                               <Enemy><EnemyID>01</EnemyID><Lane>1</Lane></Enemy></Enemies>
                      <Time>1.5</Time></Sequence>
            <Sequence><Time>0.2</Time><Enemies/></Sequence>
          </Sequences></Wave>
          <Wave/>
        </Waves>
        <NumberOfUnitsAllowedDead>4</NumberOfUnitsAllowedDead>
        <NumberOfPositionsCanBuildUnitInLane>2</NumberOfPositionsCanBuildUnitInLane>
        <NumberOfLanes>3</NumberOfLanes>
      </Level></Levels></LevelDataCollection>)");
    auto level = c->GetLevelDataByIndex(1);
    EXPECT_EQ(level->NumberOfLanes, 3);
    EXPECT_EQ(level->NumberOfUnitsAllowedDead, 4);
    EXPECT_EQ(level->NumberOfPositionsCanBuildUnitInLane, 2);
    ASSERT_EQ(level->ListWaves.size(), 2u);
    EXPECT_TRUE(level->ListWaves[1].ListSequences.empty());
    const auto& seqs = level->ListWaves[0].ListSequences;
    ASSERT_EQ(seqs.size(), 2u);
    EXPECT_EQ(seqs[0].Time, 1.5f);
    EXPECT_EQ(seqs[1].Time, 0.2f);
    ASSERT_EQ(seqs[0].ListEnemyAtSequence.size(), 2u);
    EXPECT_EQ(seqs[0].ListEnemyAtSequence[0].EnemyID, "03");
    EXPECT_EQ(seqs[0].ListEnemyAtSequence[0].Lane, 2);
    EXPECT_EQ(seqs[0].ListEnemyAtSequence[1].EnemyID, "01");
    EXPECT_EQ(seqs[0].ListEnemyAtSequence[1].Lane, 1);
}

TEST_F(LevelTable, AnEmptyListIsAnEmptyTable) {
    LevelDataController* c = Load("<LevelDataCollection><Levels/></LevelDataCollection>");
    EXPECT_EQ(c->totalLevel, 0);
    EXPECT_THROW(c->GetLevelDataByIndex(1), std::out_of_range);
}

TEST_F(LevelTable, AFailedReloadKeepsRecordsLastAndTotal) {
    LevelDataController* c = Load(Levels(3));
    c->SetLastLevel(2);
    auto before = c->levelDataCollection;
    // The stored 9 differs from the 2 in memory on purpose: lastLevel staying at 2 shows that a
    // reload failing on the cut-off XML takes no progress from the store.
    store().SetInt("LastLevel", 9);
    Write(LevelDataController::ResourcePath, "<LevelDataCollection><Levels>");
    EXPECT_THROW(c->LoadLevelData(), LoadError);
    EXPECT_EQ(c->levelDataCollection, before);
    EXPECT_EQ(c->lastLevel, 2);
    EXPECT_EQ(c->totalLevel, 3);
}

TEST_F(LevelTable, RecordsSurviveAReloadThatReplacesThem) {
    LevelDataController* c = Load(Levels(2));
    // Holding the shared pointer keeps the old record alive after the reload drops it from the
    // collection. Writing to it later does not reach the new records, so level 1 still reads 100.
    std::shared_ptr<LevelData> kept = c->GetLevelDataByIndex(2);
    Write(LevelDataController::ResourcePath, Levels(1));
    c->LoadLevelData();
    EXPECT_EQ(c->totalLevel, 1);
    EXPECT_EQ(kept->InitialGold, 200);  // still the old record, alive and unchanged
    kept->InitialGold = 5;
    EXPECT_EQ(c->GetLevelDataByIndex(1)->InitialGold, 100);
}

TEST_F(LevelTable, ProgressBeforeTheFirstVictory) {
    LevelDataController* c = Load(Levels(5));
    // The load replaces the initial 1 with the stored value, and a missing key reads as 0, so no
    // level counts as won yet.
    EXPECT_EQ(c->lastLevel, 0);
    EXPECT_EQ(c->GetTotalStarAtLevelsGot(), 0);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(LevelDataController::GetStarAtLevel(k), 0);
}

TEST_F(LevelTable, LastLevelOnlyRisesAndFeedsCounter02) {
    store().SetInt("LastLevel", 5);
    LevelDataController* c = Load(Levels(10));
    EXPECT_EQ(c->lastLevel, 5);
    // 3 is below the stored 5, so the call changes nothing and leaves counter 02 unwritten. The
    // later 6 moves the field, the store and the counter together.
    c->SetLastLevel(3);
    EXPECT_EQ(c->lastLevel, 5);
    EXPECT_FALSE(store().HasKey("CurrentProgressValueQuest_02"));
    c->SetLastLevel(6);
    EXPECT_EQ(c->lastLevel, 6);
    EXPECT_EQ(store().GetInt("LastLevel"), 6);
    EXPECT_EQ(QuestDataController::GetCurrentProgressValue("02"), 6);
}

TEST_F(LevelTable, StarsAreOverwrittenAndCountOnlyUpToLastLevel) {
    LevelDataController* c = Load(Levels(5));
    c->SetLastLevel(2);
    LevelDataController::SetStarAtLevel(1, 2);
    LevelDataController::SetStarAtLevel(2, 3);
    LevelDataController::SetStarAtLevel(4, 3);  // above lastLevel: not counted
    EXPECT_EQ(store().GetInt("StarAtLevel_2"), 3);
    // Levels 1 and 2 give 2 + 3 = 5. Rewriting level 2 to 1 star brings the sum down to 3, since
    // SetStarAtLevel keeps the latest result and not the best one.
    EXPECT_EQ(c->GetTotalStarAtLevelsGot(), 5);
    LevelDataController::SetStarAtLevel(2, 1);  // a worse replay overwrites
    EXPECT_EQ(LevelDataController::GetStarAtLevel(2), 1);
    EXPECT_EQ(c->GetTotalStarAtLevelsGot(), 3);
}

TEST_F(LevelTable, AHandEditedLastLevelIsBoundedByTheTable) {
    // The sum has to stop at the table's three levels however large the stored number is: the 3
    // stars of level 3 count, those of level 4 do not.
    store().SetInt("LastLevel", 2000000000);
    store().SetInt("StarAtLevel_3", 3);
    store().SetInt("StarAtLevel_4", 3);
    LevelDataController* c = Load(Levels(3));
    EXPECT_EQ(c->GetTotalStarAtLevelsGot(), 3);
}

TEST_F(LevelTable, ASecondControllerLoadsWithoutTakingTheSlot) {
    LevelDataController* first = Load(Levels(2));
    LevelDataController* second = Make<LevelDataController>("Other");
    EXPECT_EQ(Master::LevelData.Get(), first);
    EXPECT_EQ(second->totalLevel, 2);
}

TEST_F(LevelTable, TheGamesOwnTableLoads) {
    // Puts back the roots in use before the fixture changed them, so that the game's own table is
    // found instead of a test file.
    Resources::SetRoots(previousRoots_);
    LevelDataController* c = Make<LevelDataController>("LevelData");
    EXPECT_GE(c->totalLevel, 3);
    for (int k = 1; k <= c->totalLevel; ++k) {
        auto level = c->GetLevelDataByIndex(k);
        EXPECT_GT(level->NumberOfLanes, 0);
        EXPECT_FALSE(level->ListWaves.empty());
        // Lanes count from 1, so a spawn has to name a lane from 1 to NumberOfLanes of its own
        // level.
        for (const Waves& w : level->ListWaves)
            for (const Sequences& s : w.ListSequences)
                for (const EnemyAtSequence& e : s.ListEnemyAtSequence) {
                    EXPECT_GE(e.Lane, 1) << "level " << k;
                    EXPECT_LE(e.Lane, level->NumberOfLanes) << "level " << k;
                }
    }
}

}  // namespace
}  // namespace vex::test
