/*
 * Follows the unit table from XML text through permanent upgrades, bought with stars, to the
 * stronger record a battle receives. Levels live in the preferences under a key made of unit id
 * and stat; tests write them there and reload before reading results. The permanent upgrade builds
 * a new record, whereas the upgrade during a battle changes the record it is given. The rest
 * covers the locked range stat, the unlock dialog chain and what a reload keeps or replaces.
 */
#include <stdexcept>

#include "engine/prefs/PrefStore.h"
#include "foundation/wallet/StatsController.h"
#include "foundation/data/DataTableFixture.h"
#include "foundation/data/UnitDataController.h"

namespace vex::test {
namespace {

// Values that are not parameters are the same for every unit: damage 100, range 100, critical 10
// and price 25. The expected numbers in the tests below start from these.
std::string UnitXml(const std::string& id, float health, float attackSpeed, int unlock,
                    const std::string& extra = "") {
    return "<Unit><UnitID>" + id + "</UnitID><UnitName>Unit " + id + "</UnitName><UnitNameCN>CN" +
           id + "</UnitNameCN><UnitNameTW>TW" + id + "</UnitNameTW><Health>" +
           std::to_string(health) + "</Health><Damage>100</Damage>" + "<AttackSpeed>" +
           std::to_string(attackSpeed) + "</AttackSpeed><Range>100</Range>" +
           "<Critical>10</Critical><NumberOfAmmoToReload>-1</NumberOfAmmoToReload>" +
           "<NumberOfShootToUpgrade>10</NumberOfShootToUpgrade><Price>25</Price>" +
           "<TimeCountdownSelect>1.5</TimeCountdownSelect><UnlockAtLevel>" +
           std::to_string(unlock) + "</UnlockAtLevel>" + extra + "</Unit>";
}

class Units : public DataTableTest {
protected:
    Units() { Reset(); }
    ~Units() override { Reset(); }
    // Statics survive from one test to the next. An old slot would keep the next controller from
    // being the one found through Master, and an old dialog hook would refer to variables of a
    // finished test.
    static void Reset() {
        Master::UnitData.Reset();
        Master::Stats.Reset();
        UnitDataController::ShowBattleDialog = nullptr;
    }
    void WriteTable(const std::string& units) {
        Write(UnitDataController::ResourcePath,
              "<UnitDataCollection><Units>" + units + "</Units></UnitDataCollection>");
    }
    // A table of 01 (100 health, rating 20, level 1), 03 (level 3), 05 and 06 (level 5).
    UnitDataController* MakeTable() {
        // There is no 02 here on purpose of the tests that ask for a missing unit, and no unit
        // unlocks at level 4, which the unlock test uses as its empty case.
        WriteTable(UnitXml("01", 100, 20, 1) + UnitXml("03", 144, 70, 3) +
                   UnitXml("05", 100, 30, 5) + UnitXml("06", 100, 20, 5));
        UnitDataController* table = Make<UnitDataController>("Units");
        Frames(1);
        return table;
    }
    // Writes the preference alone. The controller works from the levels it loaded, so a test calls
    // LoadUnitUpgradeData afterwards.
    static void Store(const std::string& id, const char* stat, int level) {
        PrefStore::Current().SetInt(UnitDataController::UpgradeKey(id, stat), level);
    }
};

// The price is 150 * 2^level up to 4800, first reached at level 5 (150 * 32). Level 500 checks
// that the cap also holds where plain doubling would run far past the range of an int.
TEST_F(Units, StarPriceDoublesUpToItsCap) {
    UnitDataController* table = MakeTable();
    struct Case {
        int level, price;
    } cases[] = {{0, 150}, {1, 300}, {4, 2400}, {5, 4800}, {9, 4800}, {10, 4800}, {500, 4800}};
    for (const Case& c : cases) {
        Store("01", "Damage", c.level);
        table->LoadUnitUpgradeData();
        EXPECT_EQ(table->GetStarRequireUpgrade("01", "Damage"), c.price) << c.level;
    }
}

// Health and damage grow by 20 percent per level, range by 8 and critical by 10, compounded and
// rounded to one decimal at the end. The attack speed rating adds 5 per level instead. At level 3
// that is 172.8, 100 * 1.08^3 = 125.97 or 126, 13.31 or 13.3, and 20 + 15 = 35.
TEST_F(Units, UpgradedValuesFollowTheirOwnPercents) {
    UnitDataController* table = MakeTable();
    // Level 0 (nothing stored), 1, 2, 3, 5, the last one (10) and one past it.
    struct Case {
        int level;
        float healthOrDamage, range, critical, attackSpeed;
    } cases[] = {
        {0, 100, 100, 10, 20},          {1, 120, 108, 11, 25},
        {2, 144, 116.6f, 12.1f, 30},    {3, 172.8f, 126, 13.3f, 35},
        {5, 248.8f, 146.9f, 16.1f, 45}, {10, 619.2f, 215.9f, 25.9f, 70},
        {11, 743, 233.2f, 28.5f, 75},
    };
    for (const Case& c : cases) {
        // All five stats get the same level, so a stat that used another one's percentage would
        // show up in the row.
        for (const char* stat : {"Health", "Damage", "Range", "Critical", "AttackSpeed"})
            Store("01", stat, c.level);
        table->LoadUnitUpgradeData();
        auto u = table->GetUnitDataWithUpgradeByID("01");
        // A missing unit gives null, so the test stops here instead of reading through it.
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->Health, c.healthOrDamage) << c.level;
        EXPECT_EQ(u->Damage, c.healthOrDamage) << c.level;
        EXPECT_EQ(u->Range, c.range) << c.level;
        EXPECT_EQ(u->Critical, c.critical) << c.level;
        EXPECT_EQ(u->AttackSpeed, c.attackSpeed) << c.level;
        // A rating of 70 is already at the top and stays there.
        EXPECT_EQ(table->GetUnitDataWithUpgradeByID("03")->AttackSpeed, 70) << c.level;
    }
}

// The merged record carries a single name: UnitName holds the English one and the other two are
// emptied. Fields without an upgrade, such as the price, come over unchanged.
TEST_F(Units, WithNothingStoredTheRecordIsTheTableWithTheEnglishName) {
    UnitDataController* table = MakeTable();
    auto u = table->GetUnitDataWithUpgradeByID("01");
    EXPECT_EQ(u->UnitName, "Unit 01");
    EXPECT_EQ(u->UnitNameCN, "");
    EXPECT_EQ(u->UnitNameTW, "");
    EXPECT_EQ(u->Price, 25);
    EXPECT_EQ(u->TimeCountdownSelect, 1.5f);
    EXPECT_EQ(u->NumberOfAmmoToReload, -1);
    EXPECT_NE(u, table->GetUnitDataByID("01"));  // a new record each time
    // A missing unit is answered with null here, whereas doUpgradeUnitData throws for it.
    EXPECT_EQ(table->GetUnitDataWithUpgradeByID("02"), nullptr);
}

TEST_F(Units, BuyingALevelStoresItAndPaysThePriceOfTheLevelBought) {
    engine.prefs.SetInt("Star", 1000);
    StatsController* stats = Make<StatsController>("Stats");
    UnitDataController* table = MakeTable();
    Store("01", "Damage", 2);
    table->LoadUnitUpgradeData();
    // Buying from level 2 costs 150 * 2^2 = 600, so 400 of the 1000 stars remain. The returned
    // record already has the new level: 100 * 1.2^3 = 172.8.
    auto u = table->doUpgradeUnitData("01", "Damage");
    EXPECT_EQ(engine.prefs.GetInt("Unit_01_Upgrade_Damage"), 3);
    EXPECT_EQ(stats->Star(), 400);
    EXPECT_EQ(u->Damage, 172.8f);
    EXPECT_EQ(table->GetCurrentUpgradedStats("01", "Damage"), 3);
    // An unknown stat and an unknown unit raise different exceptions, and both must do so before
    // stars are taken. Asking for the level of an unknown stat is milder and gives 0.
    EXPECT_THROW(table->doUpgradeUnitData("01", "Speed"), std::invalid_argument);
    EXPECT_THROW(table->doUpgradeUnitData("02", "Damage"), std::out_of_range);
    EXPECT_EQ(stats->Star(), 400);
    EXPECT_EQ(table->GetCurrentUpgradedStats("01", "Speed"), 0);
}

// Health and damage are multiplied by 1.12 for each of the given times and rounded to one decimal:
// 144 gives 161.28, so 161.3, and 100 taken twice gives 125.44, so 125.4. The rating does not
// follow that product; 20 becomes 25, not 22.4.
TEST_F(Units, TheBattleUpgradeIsOneStepOfTwelvePercent) {
    UnitDataController* table = MakeTable();
    struct Case {
        float health, rating, newHealth, newRating;
        int times;
    } cases[] = {{100, 20, 112, 25, 1}, {144, 30, 161.3f, 34, 1}, {100, 20, 125.4f, 25, 2}};
    for (const Case& c : cases) {
        auto d = std::make_shared<UnitData>();
        d->Health = c.health;
        d->Damage = c.health;
        d->AttackSpeed = c.rating;
        d->Range = 100;
        d->Critical = 10;
        // The record passed in is changed in place and handed back, so everyone who shares the
        // pointer sees the new values. A caller that needs the old ones must copy them first.
        auto same = table->GetUnitDataAfterUpgradeInGameplay(d, c.times);
        EXPECT_EQ(same, d);
        EXPECT_EQ(d->Health, c.newHealth);
        EXPECT_EQ(d->Damage, c.newHealth);
        EXPECT_EQ(d->AttackSpeed, c.newRating);  // one step, whatever times is
    }
}

TEST_F(Units, RangeIsLockedForTheShortReachKinds) {
    for (const char* id : {"01", "02", "03", "04", "05", "06", "07", "08"}) {
        // Range is the one stat that can be locked, and just for these three ids. The check is
        // static and works without a loaded table.
        bool locked = std::string(id) == "02" || std::string(id) == "06" || std::string(id) == "08";
        EXPECT_EQ(UnitDataController::IsStatLocked(id, "Range"), locked) << id;
        for (const char* stat : {"Damage", "Health", "AttackSpeed", "Critical"})
            EXPECT_FALSE(UnitDataController::IsStatLocked(id, stat)) << id << stat;
    }
}

TEST_F(Units, UnlockAnnouncementNamesTheExactLevelsUnits) {
    MakeTable();
    std::vector<std::string> opened;
    UnitDataController::ShowBattleDialog = [&](const std::string& name, const std::string& arg,
                                               std::function<void()>) {
        opened.push_back(name + " " + arg);
        return true;
    };
    // Units count when their unlock level equals LastLevel + 1 exactly. With 4 stored, 05 and 06
    // match level 5; with 3, nothing unlocks at level 4 and the earlier 03 is not announced again.
    struct Case {
        int lastLevel;
        const char* dialog;  // null: onDone at once
    } cases[] = {{4, "NewUnitUnlockDialog 05-06-"}, {3, nullptr}, {2, "NewUnitUnlockDialog 03-"}};
    for (const Case& c : cases) {
        engine.prefs.SetInt("LastLevel", c.lastLevel);
        opened.clear();
        int done = 0;
        // The callback must run exactly once when there is nothing to show. When a dialog opens,
        // it is handed over to the dialog, and this hook does not call it.
        Master::UnitData->CheckUnitUnlock([&] { ++done; });
        if (c.dialog) {
            EXPECT_EQ(opened, std::vector<std::string>{c.dialog});
            EXPECT_EQ(done, 0);
        } else {
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(done, 1);
        }
    }
    // Without a battle screen the chain still goes on.
    UnitDataController::ShowBattleDialog = nullptr;
    // Level 5 does unlock units, but with no hook there is no dialog to carry on from, so the
    // callback has to run straight away.
    engine.prefs.SetInt("LastLevel", 4);
    int done = 0;
    Master::UnitData->CheckUnitUnlock([&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(Units, LoadRules) {
    // A unit without its Chinese name loads with it empty.
    WriteTable("<Unit><UnitID>01</UnitID><UnitName>A</UnitName><Health>1</Health>"
               "<Damage>1</Damage><Range>1</Range><NumberOfAmmoToReload>-1</NumberOfAmmoToReload>"
               "<NumberOfShootToUpgrade>1</NumberOfShootToUpgrade><Price>5</Price></Unit>");
    // The record also lacks the attack speed, critical and unlock level, and loads all the same.
    UnitDataController* table = Make<UnitDataController>("Units");
    Frames(1);
    ASSERT_EQ(table->listUnitData.size(), 1u);
    EXPECT_EQ(table->listUnitData[0]->UnitNameCN, "");
    EXPECT_EQ(table->listUnitUpgradeData.size(), 1u);
    // Holds the record itself, so that the comparison after the failed reload tells the same
    // object from an equal new one.
    auto kept = table->GetUnitDataByID("01");
    // A failed reload keeps the records it had, like every table.
    Write(UnitDataController::ResourcePath, "<UnitData><Units/></UnitData>");
    // The root element is UnitData where UnitDataCollection is expected, so the load throws. The
    // list and the collection must both still hold the old record afterwards.
    EXPECT_THROW(table->LoadUnitData(), LoadError);
    ASSERT_EQ(table->listUnitData.size(), 1u);
    EXPECT_EQ(table->listUnitData[0], kept);
    EXPECT_EQ(table->unitDataCollection->listUnitData.size(), 1u);
    EXPECT_EQ(kept->UnitName, "A");
    WriteTable("<Unit><UnitID>01</UnitID><Price>x5</Price></Unit>");
    EXPECT_THROW(table->LoadUnitData(), LoadError);
    WriteTable("");
    // An empty list of units is a valid table. Unlike a failed load, it replaces the old records,
    // leaving none.
    table->LoadUnitData();
    EXPECT_TRUE(table->listUnitData.empty());
}

}  // namespace
}  // namespace vex::test
