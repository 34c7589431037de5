#include <stdexcept>

#include "engine/prefs/PrefStore.h"
#include "foundation/wallet/StatsController.h"
#include "foundation/data/DataTableFixture.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/data/UnitDataController.h"

namespace vex::test {
namespace {

// The id and name go into the markup unescaped, so a test must not pass characters such as & or <.
// std::to_string writes the float with six decimals, 15 as "15.000000".
std::string SkillXml(const std::string& id, const std::string& name, float cooldown, int unlock) {
    return "<Skill><SkillID>" + id + "</SkillID><SkillName>" + name +
           "</SkillName><TimeCountdown>" + std::to_string(cooldown) +
           "</TimeCountdown><UnlockAtLevel>" + std::to_string(unlock) + "</UnlockAtLevel></Skill>";
}

class Skills : public DataTableTest {
protected:
    Skills() { Reset(); }
    ~Skills() override { Reset(); }
    // These slots and the dialog hook are static and outlive a test, so they are cleared both
    // before and after it. The hook matters most: UnlockAnnouncement stores a lambda that refers
    // to its own local variables, which are gone once the test returns.
    static void Reset() {
        Master::SkillData.Reset();
        Master::Stats.Reset();
        UnitDataController::ShowBattleDialog = nullptr;
    }
    // Replaces just the resource. A controller that is already loaded keeps its records until
    // LoadSkillData is called.
    void WriteTable(const std::string& skills) {
        Write(SkillDataController::ResourcePath,
              "<SkillDataCollection><Skills>" + skills + "</Skills></SkillDataCollection>");
    }
    // The table must be written before the controller is made, so that the records are there when
    // it loads. The unlock levels 5, 9 and 9 are what UnlockAnnouncement relies on.
    SkillDataController* MakeTable() {
        WriteTable(SkillXml("01", "Mine", 15, 5) + SkillXml("02", "Freeze", 25, 9) +
                   SkillXml("03", "Air Strike", 40, 9));
        SkillDataController* table = Make<SkillDataController>("Skills");
        Frames(1);
        return table;
    }
    static void Store(const char* id, int level) {
        PrefStore::Current().SetInt(SkillDataController::UpgradeKey(id), level);
    }
};

// Power grows by a fifth per level and is rounded to one decimal at the end, not at each step. For
// the mine at level 10, 30 * 1.2^10 = 185.75 gives 185.8, while rounding level by level would end
// at 185.6. The price is 20 * 1.5^level with the fraction cut off, at most 1000: level 3 gives
// 67.5, so 67.
TEST_F(Skills, PowerAndPriceByLevel) {
    SkillDataController* table = MakeTable();
    // Levels 0 to 5, 10, the last one (15) and one past it.
    struct Case {
        int level;
        float mine, freezeTime, radius, strike;
        int price;
    } cases[] = {
        {0, 30, 2, 25, 40, 20},
        {1, 36, 2.4f, 30, 48, 30},
        {2, 43.2f, 2.9f, 36, 57.6f, 45},
        {3, 51.8f, 3.5f, 43.2f, 69.1f, 67},
        {4, 62.2f, 4.1f, 51.8f, 82.9f, 101},
        {5, 74.6f, 5, 62.2f, 99.5f, 151},
        {10, 185.8f, 12.4f, 154.8f, 247.7f, 1000},
        {15, 462.2f, 30.8f, 385.2f, 616.3f, 1000},
        {16, 554.7f, 37, 462.2f, 739.5f, 1000},
    };
    for (const Case& c : cases) {
        for (const char* id : {"01", "02", "03"}) Store(id, c.level);
        table->LoadAllSkillData();
        EXPECT_EQ(table->skill_01_data.Damage, c.mine) << c.level;
        EXPECT_EQ(table->skill_02_data.FreezeTime, c.freezeTime) << c.level;
        EXPECT_EQ(table->skill_02_data.Raridus, c.radius) << c.level;
        EXPECT_EQ(table->skill_03_data.Range, c.strike) << c.level;
        EXPECT_EQ(table->skill_03_data.Damage, c.strike) << c.level;
        EXPECT_EQ(table->GetGemRequireUpgrade("02"), c.price) << c.level;
        // Power has to be worked out from the base value. Multiplying the current Damage again
        // would turn 36 into 43.2 at level 1.
        table->SetSkillWithUpgrade();  // recomputing changes nothing
        EXPECT_EQ(table->skill_01_data.Damage, c.mine) << c.level;
    }
    // Walks the price through each level up to the cap: level 9 gives 768.8, so 768, and level 10
    // would give 1153, so 1000.
    int prices[] = {20, 30, 45, 67, 101, 151, 227, 341, 512, 768, 1000, 1000};
    for (int n = 0; n < 12; ++n) {
        Store("01", n);
        // The price needs just the stored levels, so this smaller reload is enough.
        table->LoadUpgradeSkill();
        EXPECT_EQ(table->GetGemRequireUpgrade("01"), prices[n]) << n;
    }
}

TEST_F(Skills, PowerRecordsTakeTheirTableRecordsByPosition) {
    SkillDataController* table = MakeTable();
    EXPECT_EQ(table->skill_01_data.SkillID, "01");
    EXPECT_EQ(table->skill_02_data.SkillName, "Freeze");
    EXPECT_EQ(table->skill_03_data.TimeCountdown, 40);
    EXPECT_EQ(table->skill_03_data.UnlockAtLevel, 9);
}

TEST_F(Skills, BuyingALevelPaysItsPriceAndReloads) {
    engine.prefs.SetInt("Gem", 100);
    StatsController* stats = Make<StatsController>("Stats");
    SkillDataController* table = MakeTable();
    Store("03", 2);
    table->LoadAllSkillData();
    // The price is that of the level held before the purchase: level 2 costs 20 * 1.5^2 = 45,
    // leaving 55 of 100 gems. The strike then has 40 * 1.2^3 = 69.12, shown as 69.1.
    table->doUpgradeSkill("03");
    EXPECT_EQ(engine.prefs.GetInt("UpgradeSkill_03"), 3);
    EXPECT_EQ(stats->Gem(), 55);
    EXPECT_EQ(table->skill_03_data.Range, 69.1f);
    EXPECT_EQ(table->skill_03_data.Damage, 69.1f);
    // The battle's reload refreshes the table and keeps the power.
    Store("01", 4);
    table->LoadAllSkillData();
    table->LoadSkillData();
    EXPECT_EQ(table->skill_01_data.Damage, 62.2f);
    // An unknown id must throw before any gems are taken, which the unchanged 55 confirms.
    EXPECT_THROW(table->doUpgradeSkill("04"), std::out_of_range);
    EXPECT_EQ(stats->Gem(), 55);
}

TEST_F(Skills, UnlockAnnouncement) {
    MakeTable();
    std::string opened;
    // Returning true says the dialog was opened. The continuation passed as third argument is left
    // uncalled here, so done has to stay 0.
    UnitDataController::ShowBattleDialog = [&](const std::string& name, const std::string& arg,
                                               std::function<void()>) {
        opened = name + " " + arg;
        return true;
    };
    // The level looked at is the one after LastLevel: 8 leads to 9, where 02 and 03 unlock, and
    // each id is followed by a dash. With 9 stored, level 10 unlocks nothing and the callback runs
    // at once.
    engine.prefs.SetInt("LastLevel", 8);
    int done = 0;
    Master::SkillData->CheckSkillUnlock([&] { ++done; });
    EXPECT_EQ(opened, "NewSkillUnlockDialog 02-03-");
    EXPECT_EQ(done, 0);
    engine.prefs.SetInt("LastLevel", 9);
    Master::SkillData->CheckSkillUnlock([&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(Skills, MalformedTablesFail) {
    SkillDataController* table = MakeTable();
    // A copy of the list, so that the later comparisons do not set the list against itself.
    auto before = table->listSkillsData;
    WriteTable(SkillXml("01", "Mine", 15, 5) + SkillXml("02", "Freeze", 25, 9));
    EXPECT_THROW(table->LoadSkillData(), std::out_of_range);
    EXPECT_EQ(table->listSkillsData, before);  // a table too short keeps what it had
    // The first three places belong to the mine, the freeze and the air strike: a repeated or
    // missing one is refused at the load, naming the record's line, and the old records stay.
    WriteTable(SkillXml("01", "Mine", 15, 5) + SkillXml("01", "Freeze", 25, 9) +
               SkillXml("03", "Air Strike", 40, 9));
    // Positions count from zero, so position 1 is the second record. Its name is still "Freeze",
    // so it is the id that decides.
    EXPECT_THAT([&] { table->LoadSkillData(); },
                ::testing::ThrowsMessage<LoadError>(
                    ::testing::HasSubstr("position 1 must hold skill \"02\"")));
    EXPECT_EQ(table->listSkillsData, before);
    WriteTable(SkillXml("01", "Mine", 15, 5) + SkillXml("02", "Freeze", 25, 9) +
               SkillXml("04", "Air Strike", 40, 9));
    EXPECT_THAT([&] { table->LoadSkillData(); },
                ::testing::ThrowsMessage<LoadError>(
                    ::testing::HasSubstr("position 2 must hold skill \"03\"")));
    EXPECT_EQ(table->listSkillsData, before);
}

}  // namespace
}  // namespace vex::test
