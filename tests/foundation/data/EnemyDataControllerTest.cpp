/*
 * Checks how enemy records are loaded, looked up, grown by level, marked as seen and kept across
 * reloads and scene changes. The tests build their XML with Enemy and Table, and Load writes it
 * before creating the controller, which reads the file during creation. A lookup by id gives the
 * stored record itself, while an upgrade gives a separate one that can be changed freely. The
 * final test leaves the temp folder and reads the game's own table.
 */
#include "engine/scene/World.h"
#include "foundation/data/DataTableFixture.h"
#include "foundation/data/EnemyDataController.h"
#include "foundation/data/LevelDataController.h"

namespace vex::test {
namespace {

using Stats = EnemyDataController::EnemyStats;

std::string Enemy(const std::string& id, float health, float damage, float moveSpeed,
                  float attackSpeed, const std::string& extra = "") {
    // std::to_string writes six decimals, so 0.5 becomes "0.500000" in the file.
    auto n = [](float v) { return std::to_string(v); };
    return "<Enemy><EnemyID>" + id + "</EnemyID><EnemyName>Kind " + id +
           "</EnemyName><EnemyNameCN>cn</EnemyNameCN><Ability>bites</Ability><Health>" + n(health) +
           "</Health><Damage>" + n(damage) + "</Damage><MoveSpeed>" + n(moveSpeed) +
           "</MoveSpeed><AttackSpeed>" + n(attackSpeed) + "</AttackSpeed><Range>0.5</Range>" +
           "<CoinDrop>0,1,1,2</CoinDrop>" + extra + "</Enemy>";
}

std::string Table(const std::string& items) {
    return "<EnemyDataCollection><Enemies>" + items + "</Enemies></EnemyDataCollection>";
}

class EnemyTable : public DataTableTest {
protected:
    EnemyDataController* Load(const std::string& text) {
        Write(EnemyDataController::ResourcePath, text);
        return Make<EnemyDataController>("EnemyData");
    }
    // The largest values are spread over the second and third records, so a search that stopped at
    // the first would be caught.
    const std::string kinds = Table(Enemy("01", 100, 10, 1, 50) + Enemy("02", 150, 30, 2, 40) +
                                    Enemy("03", 300, 20, 0.5f, 60));
};

TEST_F(EnemyTable, LoadsInTableOrderAndFindsTheRecordItself) {
    EnemyDataController* c = Load(kinds);
    ASSERT_EQ(c->listEnemyData.size(), 3u);
    EXPECT_EQ(c->listEnemyData, c->enemyDataCollection->listEnemyData);
    EXPECT_EQ(c->listEnemyData[2]->EnemyID, "03");
    EXPECT_EQ(c->GetEnemyDataByID("02"), c->listEnemyData[1]);
    // Ids are compared as text, so "2" does not find "02"; an unknown id gives null here.
    EXPECT_EQ(c->GetEnemyDataByID("2"), nullptr);
    EXPECT_EQ(c->listEnemyData[0]->CoinDrop, "0,1,1,2");
    EXPECT_EQ(c->listEnemyData[0]->coinDrops, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(c->listEnemyData[0]->EnemyNameTW, "");  // absent: empty
}

TEST_F(EnemyTable, GrowthPerLevelMatchesTheWorkedValues) {
    EnemyDataController* c = Load(Table(Enemy("01", 100, 10, 1, 50)));
    // The healths fit 5% growth per step, compounded and rounded to one decimal: level 5 is four
    // steps, 100 * 1.05^4 = 121.55, hence 121.6. MoveSpeed does not grow.
    struct Case {
        int level;
        float health, damage, moveSpeed, attackSpeed;
    } cases[] = {
        {1, 100, 10, 1, 50},           {2, 105, 10.2f, 1, 50},     {5, 121.6f, 10.6f, 1, 50.2f},
        {10, 155.1f, 11.4f, 1, 50.5f}, {40, 670.5f, 17.9f, 1, 52},
    };
    for (const Case& k : cases) {
        // The second argument counts steps above level 1, so level 1 passes 0 and gets the table's
        // values back.
        auto e = c->UpgradeEnemy("01", k.level - 1);
        EXPECT_EQ(e->Health, k.health) << "level " << k.level;
        EXPECT_EQ(e->Damage, k.damage) << "level " << k.level;
        EXPECT_EQ(e->MoveSpeed, k.moveSpeed) << "level " << k.level;
        EXPECT_EQ(e->AttackSpeed, k.attackSpeed) << "level " << k.level;
        EXPECT_EQ(e->Range, 0.5f);
        EXPECT_EQ(e->CoinDrop, "0,1,1,2");
        EXPECT_EQ(e->coinDrops, (std::vector<int>{0, 1, 1, 2})) << "grown records keep the counts";
    }
}

TEST_F(EnemyTable, TheUpgradedRecordIsNewAndFollowsTheCurrentLevel) {
    EnemyDataController* c = Load(kinds);
    Write(LevelDataController::ResourcePath,
          "<LevelDataCollection><Levels/></LevelDataCollection>");
    EXPECT_EQ(c->GetEnemyDataWithUpgradeByID("01")->Health, 100);  // no level table: level 1
    LevelDataController* levels = Make<LevelDataController>("LevelData");
    // The level table is empty, so the growth follows from this number alone: one step takes 100
    // to 105.
    levels->currentLevel = 2;
    auto e = c->GetEnemyDataWithUpgradeByID("01");
    EXPECT_EQ(e->Health, 105);
    EXPECT_EQ(e->EnemyName, "Kind 01");
    // The file does give this text and the ability, but the upgraded record does not carry them
    // over.
    EXPECT_EQ(e->EnemyNameCN, "");
    EXPECT_EQ(e->Ability, "");
    EXPECT_NE(e, c->GetEnemyDataWithUpgradeByID("01"));
    e->Health = 1;
    EXPECT_EQ(c->GetEnemyDataByID("01")->Health, 100);
    // Unlike the plain lookup, which returns null, an upgrade of an unknown id throws.
    EXPECT_THROW(c->GetEnemyDataWithUpgradeByID("09"), std::out_of_range);
}

TEST_F(EnemyTable, SightingsAreStoredOnceAndForAll) {
    EnemyDataController* c = Load(kinds);
    EXPECT_FALSE(c->IsEnemyUnlock("03"));
    // Returns true just for the call that makes the change, so a caller can use it to announce a
    // new enemy once.
    EXPECT_TRUE(c->CheckAndUnlockEnemy("03"));
    EXPECT_FALSE(c->CheckAndUnlockEnemy("03"));
    EXPECT_TRUE(c->IsEnemyUnlock("03"));
    EXPECT_FALSE(c->IsEnemyUnlock("01"));
    EXPECT_EQ(engine.prefs.GetInt("EnemyUnlock_03"), 1);
}

TEST_F(EnemyTable, BiggestValues) {
    EnemyDataController* c = Load(kinds);
    EXPECT_EQ(c->GetBiggestValueStats(Stats::Health), 300);
    EXPECT_EQ(c->GetBiggestValueStats(Stats::Damage), 30);
    EXPECT_EQ(c->GetBiggestValueStats(Stats::MoveSpeed), 2);
    EXPECT_EQ(c->GetBiggestValueStats(Stats::AttackSpeed), 60);
    EXPECT_EQ(c->GetBiggestValueStats(Stats::Range), 0);
}

TEST_F(EnemyTable, BiggestValuesOfAnEmptyTable) {
    EnemyDataController* c = Load(Table(""));
    EXPECT_TRUE(c->listEnemyData.empty());
    // A maximum over no records has no answer, so it throws; Range returns 0 without looking at
    // the records.
    EXPECT_THROW(c->GetBiggestValueStats(Stats::Health), std::out_of_range);
    EXPECT_EQ(c->GetBiggestValueStats(Stats::Range), 0);
}

TEST_F(EnemyTable, RecordsSurviveAReload) {
    EnemyDataController* c = Load(kinds);
    // Holding the pointer keeps the old record alive. A reload has to build new objects and not
    // write into this one.
    std::shared_ptr<EnemyData> kept = c->GetEnemyDataByID("03");
    Write(EnemyDataController::ResourcePath, Table(Enemy("03", 999, 1, 1, 1)));
    c->LoadEnemyData();
    EXPECT_EQ(kept->Health, 300);
    EXPECT_EQ(c->GetEnemyDataByID("03")->Health, 999);
    EXPECT_NE(kept, c->GetEnemyDataByID("03"));
}

TEST_F(EnemyTable, OneTableForTheRun) {
    EnemyDataController* first = Load(kinds);
    Frames(1);
    // The next scene creates its own controller, as happens when a scene is built again. The first
    // must outlive the change, and the newcomer must go together with its object.
    world().sceneBuilder = [](World& w, const std::string&) {
        w.CreateObject("Copy")->AddComponent<EnemyDataController>();
    };
    world().LoadScene("Next");
    Frames(2);
    EXPECT_EQ(Master::EnemyData.Get(), first);
    EXPECT_NE(world().Find("EnemyData"), nullptr);
    EXPECT_EQ(world().Find("Copy"), nullptr);
}

TEST_F(EnemyTable, TheGamesOwnTableLoads) {
    // Has to come before the controller is created, since that is when the file is read.
    Resources::SetRoots(previousRoots_);
    EnemyDataController* c = Make<EnemyDataController>("EnemyData");
    ASSERT_FALSE(c->listEnemyData.empty());
    // Only general rules are checked, so the table can be rebalanced without touching this test.
    for (const auto& e : c->listEnemyData) {
        EXPECT_EQ(e->EnemyID.size(), 2u);
        EXPECT_GT(e->Health, 0);
        EXPECT_FALSE(e->CoinDrop.empty());
    }
}

}  // namespace
}  // namespace vex::test
