// The data check: holds the shipped tables, loaded through the game's own loaders, to every
// rule the code relies on, and to the few promises of the game's design (README "Game data").
// A second test feeds it a broken fixture to show that it catches each kind of fault.

#include <charconv>
#include <set>
#include <sstream>

#include "engine/resources/Resources.h"
#include "foundation/data/DataTableFixture.h"
#include "foundation/data/EnemyDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/ProductDataController.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/data/UnitDataController.h"

namespace vex::test {
namespace {

// Serves both as the number of levels the table must hold and as the highest level at which
// something may unlock.
constexpr int kLevels = 40;

// Plain pointers to the controllers that Load creates; the struct owns none of them.
struct Tables {
    UnitDataController* units;
    EnemyDataController* enemies;
    SkillDataController* skills;
    LevelDataController* levels;
    QuestDataController* quests;
    ProductDataController* products;
};

// The length is tested first so that both characters exist, and the casts are needed because
// std::isdigit is undefined for negative char values.
bool IsTwoDigitId(const std::string& id) {
    return id.size() == 2 && std::isdigit(static_cast<unsigned char>(id[0])) &&
           std::isdigit(static_cast<unsigned char>(id[1]));
}

// True only if the entire text is one integer that fits an int. "5x" stops early and fails on the
// end test, a leading space or plus sign is not accepted, and a number too large comes back as an
// error code. A minus sign does parse, so callers check the range themselves.
bool IsWhole(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Every problem as one line naming the table and the record.
std::vector<std::string> CheckTables(const Tables& t) {
    // Problems are gathered instead of stopping at the first, so one run lists everything there is
    // to correct in the data.
    std::vector<std::string> problems;
    auto fail = [&](const std::string& where, const std::string& what) {
        problems.push_back(where + ": " + what);
    };
    // Both ends are allowed: 1 and 40 pass, 0 and 41 are reported.
    auto unlockInRange = [&](const std::string& where, int level) {
        if (level < 1 || level > kLevels)
            fail(where, "UnlockAtLevel " + std::to_string(level) + " outside 1.." +
                            std::to_string(kLevels));
    };
    // Reports once per record, however many of the three languages are empty.
    auto threeNames = [&](const std::string& where, const std::string& en, const std::string& cn,
                          const std::string& tw, const char* what) {
        if (en.empty() || cn.empty() || tw.empty())
            fail(where,
                 std::string(what) + " missing in English, simplified or traditional Chinese");
    };

    // Units.
    std::set<std::string> ids;
    for (const auto& u : t.units->listUnitData) {
        std::string at = "unit \"" + u->UnitID + "\"";
        if (!IsTwoDigitId(u->UnitID)) fail(at, "the id is not two digits");
        // insert returns false in its second member when the id was already there, so the second
        // holder of an id is the one reported.
        if (!ids.insert(u->UnitID).second) fail(at, "the id is used twice");
        threeNames(at, u->UnitName, u->UnitNameCN, u->UnitNameTW, "name");
        // Written as a negated comparison so that a NaN fails too: every comparison with NaN is
        // false, and a plain "<= 0" would let it pass.
        if (!(u->Health > 0)) fail(at, "Health must be above 0");
        if (!(u->Damage > 0)) fail(at, "Damage must be above 0");
        if (!(u->Range > 0)) fail(at, "Range must be above 0");
        if (!(u->AttackSpeed >= 0 && u->AttackSpeed <= 70)) fail(at, "AttackSpeed outside 0..70");
        if (!(u->Critical >= 0)) fail(at, "Critical below 0");
        // -1 is the one negative value accepted; 0 and -2 are both reported.
        if (u->NumberOfAmmoToReload != -1 && u->NumberOfAmmoToReload < 1)
            fail(at, "NumberOfAmmoToReload must be -1 or at least 1");
        if (u->NumberOfShootToUpgrade < 1) fail(at, "NumberOfShootToUpgrade must be above 0");
        if (u->Price < 1) fail(at, "Price must be above 0");
        if (!(u->TimeCountdownSelect >= 0)) fail(at, "TimeCountdownSelect below 0");
        unlockInRange(at, u->UnlockAtLevel);
    }
    // The loop over the table above cannot notice a unit that is absent, so the ids "01" to "08"
    // are also looked up one by one.
    for (int k = 1; k <= 8; ++k) {
        std::string id = (k < 10 ? "0" : "") + std::to_string(k);
        if (!t.units->GetUnitDataByID(id)) fail("units", "no unit \"" + id + "\"");
    }
    // The lookup result is tested before it is used. A missing unit "01" has already been reported
    // by the loop and gives no second line here.
    if (auto first = t.units->GetUnitDataByID("01"); first && first->UnlockAtLevel != 1)
        fail("unit \"01\"", "the first unit must be there from level 1");

    // Zombie kinds: every stat that fills a bar of the enemy-info dialog must be above 0.
    ids.clear();
    for (const auto& e : t.enemies->listEnemyData) {
        std::string at = "enemy \"" + e->EnemyID + "\"";
        if (!IsTwoDigitId(e->EnemyID)) fail(at, "the id is not two digits");
        if (!ids.insert(e->EnemyID).second) fail(at, "the id is used twice");
        threeNames(at, e->EnemyName, e->EnemyNameCN, e->EnemyNameTW, "name");
        threeNames(at, e->Ability, e->AbilityCN, e->AbilityTW, "ability text");
        if (!(e->Health > 0)) fail(at, "Health must be above 0");
        if (!(e->Damage > 0)) fail(at, "Damage must be above 0");
        if (!(e->MoveSpeed > 0)) fail(at, "MoveSpeed must be above 0");
        // Stricter than for the units, where an attack speed of 0 is allowed.
        if (!(e->AttackSpeed > 0)) fail(at, "AttackSpeed must be above 0");
        if (!(e->Range > 0)) fail(at, "Range must be above 0");
        std::stringstream pieces(e->CoinDrop);
        std::string piece;
        int count = 0;
        // Splits at the commas: "1,2" gives two pieces. Something like "1, 2" is reported, because
        // the second piece starts with a space.
        while (std::getline(pieces, piece, ',')) {
            int coins = 0;
            if (!IsWhole(piece, coins) || coins < 0)
                fail(at, "CoinDrop piece \"" + piece + "\" is not a whole number of coins");
            ++count;
        }
        // An empty text never enters the loop, so it needs this check of its own.
        if (count == 0) fail(at, "CoinDrop is empty");
    }

    // Skills: the first three are the mine, the freeze and the air strike.
    const auto& skills = t.skills->listSkillsData;
    const char* skillIds[] = {"01", "02", "03"};
    // Reported without returning; the loop below still checks whatever skills there are.
    if (skills.size() < 3) fail("skills", "fewer than three skills");
    for (size_t i = 0; i < skills.size(); ++i) {
        std::string at = "skill \"" + skills[i]->SkillID + "\"";
        // The position matters here and not just the presence of the id. The test on i comes
        // first, which keeps the index within the three ids; further skills may carry other ids.
        if (i < 3 && skills[i]->SkillID != skillIds[i])
            fail(at, "position " + std::to_string(i) + " must hold skill \"" + skillIds[i] + "\"");
        if (skills[i]->SkillName.empty()) fail(at, "no name");
        if (!(skills[i]->TimeCountdown > 0)) fail(at, "TimeCountdown must be above 0");
        unlockInRange(at, skills[i]->UnlockAtLevel);
    }

    // Levels.
    const auto& levels = t.levels->levelDataCollection->listLevelData;
    if (levels.size() != kLevels)
        fail("levels", std::to_string(levels.size()) + " levels, not " + std::to_string(kLevels));
    // Filled while the levels are walked and read after them, to find the enemy kinds that no
    // level uses.
    std::set<std::string> spawned;
    for (const auto& lv : levels) {
        std::string at = "level " + std::to_string(lv->LevelIndex);
        if (lv->NumberOfLanes < 1) fail(at, "NumberOfLanes must be above 0");
        if (lv->NumberOfPositionsCanBuildUnitInLane < 1)
            fail(at, "NumberOfPositionsCanBuildUnitInLane must be above 0");
        if (lv->NumberOfUnitsAllowedDead < 1) fail(at, "NumberOfUnitsAllowedDead must be above 0");
        if (lv->InitialGold < 0) fail(at, "InitialGold below 0");
        if (lv->ListWaves.empty()) fail(at, "no waves");
        for (size_t w = 0; w < lv->ListWaves.size(); ++w) {
            // Waves and sequences are counted from 1 in the messages, though the loops count from
            // 0.
            std::string wat = at + " wave " + std::to_string(w + 1);
            const auto& seqs = lv->ListWaves[w].ListSequences;
            if (seqs.empty()) fail(wat, "no sequence: the later waves would never come");
            for (size_t s = 0; s < seqs.size(); ++s) {
                std::string sat = wat + " sequence " + std::to_string(s + 1);
                // A time of 0 is fine; the negated form again catches NaN as well.
                if (!(seqs[s].Time >= 0)) fail(sat, "Time below 0");
                if (seqs[s].ListEnemyAtSequence.empty()) fail(sat, "spawns nothing");
                for (const auto& e : seqs[s].ListEnemyAtSequence) {
                    // Noted before the lookup, so the set can also hold ids the enemy table does
                    // not know.
                    spawned.insert(e.EnemyID);
                    if (!t.enemies->GetEnemyDataByID(e.EnemyID))
                        fail(sat, "zombie kind \"" + e.EnemyID + "\" is not in the enemy table");
                    // Lanes are numbered from 1: with 2 lanes, 1 and 2 pass while 0 and 3 are
                    // reported.
                    if (e.Lane < 1 || e.Lane > lv->NumberOfLanes)
                        fail(sat, "lane " + std::to_string(e.Lane) + " outside 1.." +
                                      std::to_string(lv->NumberOfLanes));
                }
            }
        }
    }
    // The tutorial battle is won with the first unit: walkers only.
    if (!levels.empty())
        for (const auto& w : levels[0]->ListWaves)
            for (const auto& s : w.ListSequences)
                for (const auto& e : s.ListEnemyAtSequence)
                    if (e.EnemyID != "01")
                        fail("level 1", "spawns \"" + e.EnemyID + "\", not walkers");
    // The reverse of the lookup made during the level walk: there each spawned kind must be in the
    // table, here each kind in the table must be spawned somewhere.
    for (const auto& e : t.enemies->listEnemyData)
        if (!spawned.count(e->EnemyID))
            fail("enemy \"" + e->EnemyID + "\"", "never spawned: its library entry never opens");

    // Quests: one per counter "01" to "10".
    ids.clear();
    for (const auto& q : t.quests->questDataCollection->listQuestData) {
        std::string at = "quest \"" + q->QuestID + "\"";
        if (!ids.insert(q->QuestID).second) fail(at, "the id is used twice");
        threeNames(at, q->QuestName, q->QuestNameCN, q->QuestNameTW, "name");
        if (q->RequireValue.Value < 1) fail(at, "RequireValue must be above 0");
        // No growth at all is allowed; only negative percentages are reported.
        if (q->RequireValue.PercentIncreasePerStep < 0 || q->Reward.PercentIncreasePerStep < 0)
            fail(at, "a growth below 0");
        if (q->Reward.Star < 0 || q->Reward.Gem < 0) fail(at, "a reward below 0");
        // Either currency alone is enough: 5 stars and 0 gems pass, 0 and 0 do not.
        if (q->Reward.Star + q->Reward.Gem < 1) fail(at, "pays nothing");
    }
    // The two checks work together: the loop finds the missing ids, the size below finds extra
    // ones such as "11". With a single quest "01" the loop reports nine ids and the size adds one
    // more line.
    for (int k = 1; k <= 10; ++k) {
        std::string id = (k < 10 ? "0" : "") + std::to_string(k);
        if (!ids.count(id)) fail("quests", "no quest for counter \"" + id + "\"");
    }
    if (ids.size() != 10) fail("quests", std::to_string(ids.size()) + " quests, not 10");

    // Products.
    ids.clear();
    for (const auto& p : t.products->listProductData) {
        std::string at = "product \"" + p->ProductID + "\"";
        // The empty id is tested first and so never enters the set. Unlike unit and enemy ids,
        // product ids need not be two digits.
        if (p->ProductID.empty() || !ids.insert(p->ProductID).second)
            fail(at, "empty or repeated id");
        if (p->Type != "Gem" && p->Type != "Star") fail(at, "Type must be \"Gem\" or \"Star\"");
        if (p->Value < 1) fail(at, "Value must be above 0");
        if (!(p->Price > 0)) fail(at, "Price must be above 0");
    }
    return problems;
}

// Loads the six tables, either the shipped ones or those a test has written, and offers the
// helpers that the tests share.
class DataCheck : public DataTableTest {
protected:
    // The Master slots are static, so they are cleared on both sides of a test: an earlier
    // controller must not be found by this one, nor this one's by the next.
    DataCheck() { Reset(); }
    ~DataCheck() override { Reset(); }
    static void Reset() {
        Master::UnitData.Reset();
        Master::SkillData.Reset();
        Master::ProductData.Reset();
    }
    // The six tables through the game's loaders, in the boot scene's order.
    Tables Load() {
        Tables t{};
        t.levels = Make<LevelDataController>("Levels");
        t.quests = Make<QuestDataController>("Quests");
        t.enemies = Make<EnemyDataController>("Enemies");
        t.products = Make<ProductDataController>("Products");
        t.units = Make<UnitDataController>("Units");
        t.skills = Make<SkillDataController>("Skills");
        Frames(1);  // the unit and skill tables load before their first frame
        return t;
    }
    // Points the resource lookup at the shipped files. Call it before Load, because the loaders
    // read their tables during that call.
    void UseShippedData() { Resources::SetRoots(Resources::DefaultRoots("")); }
    // One string instead of a list, so that comparing it with "" prints every problem when a test
    // fails.
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }
    // Template existence waits for a kind's templates: until their folder exists the check is
    // skipped, saying so (the skills' templates come with the skills). Only the files are looked for, by the loaders' path rule
    // (`prefix` + id): their component types belong to the battle, which these tests do not
    // link; the battle's own tests build each template.
    void CheckTemplates(const char* folder, const std::vector<std::string>& ids,
                        const std::string& prefix) {
        // ASSERT leaves only this helper, not the test that called it, so checks after the call
        // still run when the folder is absent.
        ASSERT_TRUE(Resources::ResolveFolder(folder)) << "no folder " << folder;
        // With the prefix "Prefabs/Characters/Units/Unit_" and the id "01", the file looked for is
        // Unit_01.xml in that folder.
        for (const auto& id : ids)
            EXPECT_TRUE(Resources::Resolve(prefix + id, {".xml"})) << folder << " " << id;
    }
};

TEST_F(DataCheck, TheShippedTablesKeepEveryRule) {
    UseShippedData();
    Tables t = Load();
    EXPECT_EQ(Joined(CheckTables(t)), "");
    // CheckTables makes sure that units "01" to "08" are present; the exact count adds that there
    // are no others.
    EXPECT_EQ(t.units->listUnitData.size(), 8u);
    EXPECT_EQ(t.enemies->listEnemyData.size(), 8u);
    EXPECT_EQ(t.levels->totalLevel, kLevels);
}

TEST_F(DataCheck, EverySpawnedKindHasItsTemplate) {
    UseShippedData();
    Tables t = Load();
    // A set, since the same kind is spawned many times but its file needs to be looked for once.
    std::set<std::string> kinds;
    for (const auto& lv : t.levels->levelDataCollection->listLevelData)
        for (const auto& w : lv->ListWaves)
            for (const auto& s : w.ListSequences)
                for (const auto& e : s.ListEnemyAtSequence) kinds.insert(e.EnemyID);
    // The ids come from the level waves and not from the enemy table, so what is checked is what a
    // battle would ask for.
    CheckTemplates("Prefabs/Characters/Enemies", {kinds.begin(), kinds.end()},
                   "Prefabs/Characters/Enemies/Enemy_");
}

TEST_F(DataCheck, EveryUnitHasItsTemplate) {
    UseShippedData();
    Tables t = Load();
    std::vector<std::string> units;
    for (const auto& u : t.units->listUnitData) units.push_back(u->UnitID);
    CheckTemplates("Prefabs/Characters/Units", units, "Prefabs/Characters/Units/Unit_");
}

TEST_F(DataCheck, EverySkillHasItsTemplate) {
    UseShippedData();
    Tables t = Load();
    std::vector<std::string> skills;
    for (const auto& s : t.skills->listSkillsData) skills.push_back(s->SkillID);
    CheckTemplates("Prefabs/Skills", skills, "Prefabs/Skills/Skill_");
    // The bar's button and the air strike's two parts, which the skills load by name.
    for (const char* part : {"Prefabs/Skills/SkillSelect", "Prefabs/Skills/Skill_03_Airplane",
                             "Prefabs/Skills/Skill_03_Rocket"})
        EXPECT_TRUE(Resources::Resolve(part, {".xml"})) << part;
}

// No call to UseShippedData here: the loaders must find the tables written below.
TEST_F(DataCheck, ABrokenFixtureFailsWithEveryFaultNamed) {
    // One of everything, each broken once: loadable by the loaders, wrong by the rules. What the
    // loaders refuse themselves is tested with them.
    Write(UnitDataController::ResourcePath,
          "<UnitDataCollection><Units><Unit><UnitID>01</UnitID><UnitName>A</UnitName>"
          "<UnitNameCN>A</UnitNameCN><UnitNameTW>A</UnitNameTW><Health>1</Health>"
          "<Damage>1</Damage><AttackSpeed>1</AttackSpeed><Range>1</Range>"
          "<NumberOfAmmoToReload>-1</NumberOfAmmoToReload>"
          "<NumberOfShootToUpgrade>1</NumberOfShootToUpgrade><Price>1</Price>"
          "<UnlockAtLevel>41</UnlockAtLevel></Unit></Units></UnitDataCollection>");
    // The traditional Chinese name is left out, which is what the "name missing" line comes from.
    // The kind is also never spawned, as the only level uses "08".
    Write(EnemyDataController::ResourcePath,
          "<EnemyDataCollection><Enemies><Enemy><EnemyID>01</EnemyID><EnemyName>W</EnemyName>"
          "<EnemyNameCN>W</EnemyNameCN><Health>10</Health><Damage>1</Damage>"
          "<MoveSpeed>1</MoveSpeed><AttackSpeed>1</AttackSpeed><Range>1</Range>"
          "<Ability>a</Ability><AbilityCN>a</AbilityCN><AbilityTW>a</AbilityTW>"
          "<CoinDrop>1,2</CoinDrop></Enemy></Enemies></EnemyDataCollection>");
    // All three ids stand in their required positions, so the only fault is the second skill's
    // unlock level of 0.
    Write(SkillDataController::ResourcePath,
          "<SkillDataCollection><Skills>"
          "<Skill><SkillID>01</SkillID><SkillName>M</SkillName><TimeCountdown>1</TimeCountdown>"
          "<UnlockAtLevel>1</UnlockAtLevel></Skill>"
          "<Skill><SkillID>02</SkillID><SkillName>F</SkillName><TimeCountdown>1</TimeCountdown>"
          "<UnlockAtLevel>0</UnlockAtLevel></Skill>"
          "<Skill><SkillID>03</SkillID><SkillName>A</SkillName><TimeCountdown>1</TimeCountdown>"
          "<UnlockAtLevel>1</UnlockAtLevel></Skill></Skills></SkillDataCollection>");
    // Lane 2 of 2 is valid, so the first wave fails only for its unknown kind, which is not a
    // walker either. The second wave has no sequence at all.
    Write(LevelDataController::ResourcePath,
          "<LevelDataCollection><Levels><Level><NumberOfLanes>2</NumberOfLanes>"
          "<NumberOfPositionsCanBuildUnitInLane>3</NumberOfPositionsCanBuildUnitInLane>"
          "<NumberOfUnitsAllowedDead>1</NumberOfUnitsAllowedDead><InitialGold>10</InitialGold>"
          "<Waves><Wave><Sequences><Sequence><Time>1</Time><Enemies>"
          "<Enemy><EnemyID>08</EnemyID><Lane>2</Lane></Enemy>"
          "</Enemies></Sequence></Sequences></Wave><Wave><Sequences/></Wave></Waves>"
          "</Level></Levels></LevelDataCollection>");
    Write(QuestDataController::ResourcePath,
          "<QuestDataCollection><Quests><Quest><QuestID>01</QuestID><QuestName>K</QuestName>"
          "<QuestNameCN>K</QuestNameCN><QuestNameTW>K</QuestNameTW>"
          "<RequireValue><Value>1</Value></RequireValue><Reward><Star>5</Star></Reward>"
          "</Quest></Quests></QuestDataCollection>");
    // This product keeps the rules and adds no line; the table is there because Load builds all
    // six controllers.
    Write(ProductDataController::ResourcePath,
          "<ProductsCollection><Products><Product><ProductID>01</ProductID><Type>Gem</Type>"
          "<Value>1</Value><Price>1</Price></Product></Products></ProductsCollection>");
    std::string found = Joined(CheckTables(Load()));
    // Each text is looked for as a part of the joined report, so a beginning such as "level 1 wave
    // 2: no sequence" is enough. Further problems do not fail the test: units "03" to "08" are
    // missing as well, but only "02" is asked for.
    for (const char* fault : {
             "unit \"01\": UnlockAtLevel 41 outside 1..40",
             "units: no unit \"02\"",
             "enemy \"01\": name missing",

             "skill \"02\": UnlockAtLevel 0 outside 1..40",
             "levels: 1 levels, not 40",
             "level 1 wave 1 sequence 1: zombie kind \"08\" is not in the enemy table",
             "level 1 wave 2: no sequence",
             "level 1: spawns \"08\", not walkers",
             "enemy \"01\": never spawned",
             "quests: no quest for counter \"10\"",
         })
        EXPECT_NE(found.find(fault), std::string::npos) << fault << "\nin:\n" << found;
}

}  // namespace
}  // namespace vex::test
