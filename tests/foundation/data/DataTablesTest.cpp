// Loading rules shared by the enemy, level and quest tables: every malformed file is an error
// naming the file, the line and the element, and a failed reload keeps the previous records.
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/data/DataTableFixture.h"
#include "foundation/data/EnemyDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/ProductDataController.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/data/TableReader.h"
#include "foundation/data/UnitDataController.h"

namespace vex::test {
namespace {

// One bad version of a table file with the complaint it must raise. `line` is the line the error
// has to give, counted from 1; a resource that does not exist has no line and is expected as 0.
// `fragment` needs to occur somewhere in the message, so it holds just the part that identifies
// the fault.
struct Malformed {
    const char* label;
    // An empty optional differs from an empty string: the first takes the file away, the second
    // would write a file of no bytes.
    std::optional<std::string> text;  // none: the file is removed
    int line;
    std::string fragment;
};

// The same faults for every table: `member` is a numeric member of the item record.
std::vector<Malformed> MalformedCases(const std::string& root, const std::string& wrapper,
                                      const std::string& item, const std::string& member,
                                      bool integer) {
    // Both are well-formed numbers, so only a range check can refuse them: 4294967296 is 2^32, too
    // big for any 32-bit integer, and 1e39 is beyond the largest float, about 3.4e38.
    const std::string big = integer ? "4294967296" : "1e39";
    auto file = [&](const std::string& body) {
        return "<" + root + ">\n  <" + wrapper + ">\n    <" + item + ">\n" + body + "    </" +
               item + ">\n  </" + wrapper + ">\n</" + root + ">\n";
    };
    const std::string m = "<" + member + ">";
    return {
        {"decimal comma", file("      " + m + "1,5</" + member + ">\n"), 4,
         m + " of <" + item + ">: \"1,5\""},
        {"empty number", file("      <" + member + "/>\n"), 4, m},
        {"word for a number", file("      " + m + "lots</" + member + ">\n"), 4, "\"lots\""},
        {"out of range", file("      " + m + big + "</" + member + ">\n"), 4, "\"" + big + "\""},
        {"unknown member", file("      <Bogus>1</Bogus>\n"), 4, "has no member <Bogus>"},
        {"member twice",
         file("      " + m + "1</" + member + ">\n      " + m + "2</" + member + ">\n"), 5,
         m + " appears twice"},
        {"element inside a value", file("      " + m + "<b>1</b></" + member + ">\n"), 4,
         "holds the element <b>"},
        {"wrong item",
         "<" + root + ">\n  <" + wrapper + ">\n    <Thing/>\n  </" + wrapper + ">\n</" + root +
             ">\n",
         3, "unexpected <Thing>"},
        {"wrong root", "<?xml version=\"1.0\"?>\n<Other>\n</Other>\n", 2,
         "the root element is <Other>"},
        {"root in a namespace", "<" + root + " xmlns=\"urn:vexmoor\">\n</" + root + ">\n", 1,
         "namespace"},
        {"prefixed root", "<x:" + root + " xmlns:x=\"urn:vexmoor\">\n</x:" + root + ">\n", 1,
         "the root element is <x:"},
        {"not well-formed", "<" + root + ">\n  <" + wrapper + ">\n</" + root + ">\n", 3,
         "not well-formed XML"},
        {"two roots", "<" + root + "/>\n<" + root + "/>\n", 2, "a second root element"},
        {"no text", std::string(" \n"), 1, "holds no text"},
        {"missing resource", std::nullopt, 0, "no such resource"},
    };
}

struct Table {
    const char* name;
    const char* path;
    std::function<std::vector<Malformed>()> cases;
};

// Runs a list of bad files against one live controller. Records are compared by address and order,
// not by value, so a failed reload has to leave the very same objects in the table.
class MalformedTables : public DataTableTest {
protected:
    // Loads a good table, then checks every case against it: the reload throws a LoadError
    // with "file:line: " and the fragment, and the records of the good load are still there.
    template <class Controller>
    void Check(const char* path, const std::string& good, const std::vector<Malformed>& cases,
               std::function<void(Controller&)> load,
               std::function<std::vector<const void*>(Controller&)> records) {
        // The file has to exist before the component does, because a controller may read its table
        // while it is being created.
        Write(path, good);
        // One controller serves the whole list, so each case is a reload on top of the good load,
        // and the failures pile up on the same object.
        Controller* c = Make<Controller>("Table");
        // The tables that load before their first frame load here.
        if (records(*c).empty()) load(*c);
        // `records` has already run once above, before any explicit load, so the collection it
        // reads must be usable by then.
        std::vector<const void*> before = records(*c);
        // With an empty table the comparison below would hold trivially and prove nothing. A
        // failed ASSERT leaves only this function; a test that calls Check several times goes on
        // with its next table.
        ASSERT_FALSE(before.empty());
        // Turns a resource path such as "a/LevelData" into "LevelData.xml". A path without a slash
        // works too: rfind gives npos, adding 1 wraps it to 0, and the whole path is kept.
        std::string leaf = std::string(path).substr(std::string(path).rfind('/') + 1) + ".xml";
        // The good file is not written back between cases; each case overwrites or removes what
        // the one before it left. The good records therefore have to last in memory through the
        // whole list.
        for (const Malformed& m : cases) {
            if (m.text)
                Write(path, *m.text);
            else
                Remove(path);
            // Only LoadError counts as a proper refusal. Another exception type passes through
            // here and ends the test as a failure.
            try {
                load(*c);
                // This records a failure without stopping, so the remaining cases still run and
                // the report lists each one that was wrongly accepted.
                ADD_FAILURE() << path << ", " << m.label << ": loaded";
            } catch (const LoadError& e) {
                std::string what = e.what();
                EXPECT_NE(what.find(leaf + ":" + std::to_string(m.line) + ": "), std::string::npos)
                    << m.label << ": " << what;
                EXPECT_NE(what.find(m.fragment), std::string::npos) << m.label << ": " << what;
            }
            // Stands outside the try block so that it also runs when a bad file was loaded by
            // mistake.
            EXPECT_EQ(records(*c), before) << m.label;
        }
    }
};

// Dropping the record type lets Check compare the tables of every controller in the same way. The
// pointers do not own the records; they serve for comparison and must not be followed after a
// reload.
template <class Record>
std::vector<const void*> Addresses(const std::vector<std::shared_ptr<Record>>& list) {
    std::vector<const void*> out;
    for (const auto& r : list) out.push_back(r.get());
    return out;
}

// MORE, after every member of DEFAULTS that MORE does not give itself: the values a record
// needs to be playable, with the case's own in their place.
std::string Members(const std::vector<std::pair<std::string, std::string>>& defaults,
                    const std::string& more) {
    // With defaults Health and Damage of 1 and `more` "<Health>0</Health>", the result is
    // "<Damage>1</Damage><Health>0</Health>". Leaving out the default matters: a second <Health>
    // would be refused as a repeated member before the value under test was looked at.
    std::string text;
    // The search is plain text over all of `more`, so a tag of the same name nested deeper also
    // suppresses the default. Both the open form and the self-closing form count as given, which
    // lets a case pass <Waves/> to ask for no waves.
    for (const auto& [name, value] : defaults)
        if (more.find("<" + name + ">") == std::string::npos &&
            more.find("<" + name + "/>") == std::string::npos)
            text += "<" + name + ">" + value + "</" + name + ">";
    return text + more;
}
// The smallest values a unit loads with. NumberOfAmmoToReload is -1 because 0 and -2 are both
// refused, as the cases further down show.
const std::vector<std::pair<std::string, std::string>> kUnitNeeds = {
    {"Health", "1"},
    {"Damage", "1"},
    {"Range", "1"},
    {"NumberOfAmmoToReload", "-1"},
    {"NumberOfShootToUpgrade", "1"},
    {"Price", "1"}};
// Each value here sits above a limit that a case below breaks, so a case that replaces one member
// has a single fault in it.
const std::vector<std::pair<std::string, std::string>> kEnemyNeeds = {
    {"Health", "1"},      {"Damage", "1"}, {"MoveSpeed", "1"},
    {"AttackSpeed", "1"}, {"Range", "1"},  {"CoinDrop", "1"}};
// The one spawn uses lane 1, which fits the single lane given here. A case that changes
// NumberOfLanes has to keep the two in agreement or supply its own Waves, or it could fail on the
// lane instead.
const std::vector<std::pair<std::string, std::string>> kLevelNeeds = {
    {"NumberOfLanes", "1"},
    {"NumberOfPositionsCanBuildUnitInLane", "1"},
    {"NumberOfUnitsAllowedDead", "1"},
    {"Waves",
     "<Wave><Sequences><Sequence><Enemies><Enemy><EnemyID>01</EnemyID><Lane>1</Lane></Enemy>"
     "</Enemies></Sequence></Sequences></Wave>"}};
std::string Enemy(const std::string& id, const std::string& more = "") {
    return "<Enemy><EnemyID>" + id + "</EnemyID>" + Members(kEnemyNeeds, more) + "</Enemy>";
}
std::string Level(const std::string& more) {
    return "<Level>" + Members(kLevelNeeds, more) + "</Level>";
}

// Must stay below kEnemyNeeds and Enemy's other inputs: objects at namespace scope are initialised
// in the order they are defined in a file, and this string is built from that list at start-up.
const std::string GoodEnemies =
    "<EnemyDataCollection><Enemies>\n" + Enemy("01", "<Health>100</Health>") + "\n" +
    Enemy("02", "<Health>80</Health>") + "\n</Enemies></EnemyDataCollection>";
// Two levels, and the count matters: LevelTable expects totalLevel to be 2. Like the string above,
// it is built from a list that has to be defined first.
const std::string GoodLevels =
    "<LevelDataCollection><Levels>\n" + Level("<InitialGold>100</InitialGold>") + "\n" +
    Level("<InitialGold>150</InitialGold>") + "\n</Levels></LevelDataCollection>";
// A required value above 0 is the least a quest needs to load. CurrentStep is left out, so the
// quest cases that put a fault in that member are not variations of a value already here.
const char* GoodQuests = R"(<QuestDataCollection><Quests>
<Quest><QuestID>01</QuestID><RequireValue><Value>10</Value></RequireValue></Quest>
</Quests></QuestDataCollection>)";

// Health takes fractions, so the out-of-range case uses 1e39; the level and quest tables use
// integer members and get 2^32 instead.
TEST_F(MalformedTables, EnemyTable) {
    Check<EnemyDataController>(
        EnemyDataController::ResourcePath, GoodEnemies,
        MalformedCases("EnemyDataCollection", "Enemies", "Enemy", "Health", false),
        [](EnemyDataController& c) { c.LoadEnemyData(); },
        [](EnemyDataController& c) {
            // Equality of shared pointers means the same objects, not equal contents. As this runs
            // after every failed reload too, a load may not replace one list and leave the other
            // behind.
            EXPECT_EQ(c.listEnemyData, c.enemyDataCollection->listEnemyData);
            return Addresses(c.listEnemyData);
        });
}

TEST_F(MalformedTables, LevelTable) {
    Check<LevelDataController>(
        LevelDataController::ResourcePath, GoodLevels,
        MalformedCases("LevelDataCollection", "Levels", "Level", "InitialGold", true),
        [](LevelDataController& c) { c.LoadLevelData(); },
        [](LevelDataController& c) {
            // Checked again after each failed reload, so the count may not be changed before the
            // new file has been accepted as a whole.
            EXPECT_EQ(c.totalLevel, 2);
            return Addresses(c.levelDataCollection->listLevelData);
        });
}

TEST_F(MalformedTables, QuestTable) {
    Check<QuestDataController>(
        QuestDataController::ResourcePath, GoodQuests,
        MalformedCases("QuestDataCollection", "Quests", "Quest", "CurrentStep", true),
        [](QuestDataController& c) { c.LoadQuestData(); },
        [](QuestDataController& c) { return Addresses(c.questDataCollection->listQuestData); });
}

// A table of records, one a line from line 3 on, each record's members on its own line.
std::string Records(const std::string& root, const std::string& wrapper,
                    std::initializer_list<std::string> records) {
    std::string text = "<" + root + ">\n  <" + wrapper + ">\n";
    // A string need not be a complete record. Splitting one record over several strings puts its
    // parts on separate lines, which is how the cases below show whether an error points at the
    // record or at the element inside it.
    for (const std::string& r : records) text += "    " + r + "\n";
    return text + "  </" + wrapper + ">\n</" + root + ">\n";
}

// Values that parse but that the game cannot play are refused by every load, at the record's
// line, and a reload that meets one keeps the previous records.
TEST_F(MalformedTables, UnplayableValuesAreRefusedWithFileAndLine) {
    auto unit = [](const std::string& id, const std::string& more) {
        return "<Unit><UnitID>" + id + "</UnitID>" + Members(kUnitNeeds, more) + "</Unit>";
    };
    auto units = [&](std::initializer_list<std::string> r) {
        return Records("UnitDataCollection", "Units", r);
    };
    Check<UnitDataController>(
        UnitDataController::ResourcePath, units({unit("01", ""), unit("02", "")}),
        {{"repeated id", units({unit("01", ""), unit("01", "")}), 4, "the id \"01\" is used twice"},
         {"id of one digit", units({unit("1", "")}), 3, "the id \"1\" is not two digits"},
         {"negative price", units({unit("01", "<Price>-5</Price>")}), 3, "Price must be above 0"},
         {"free", units({unit("01", "<Price>0</Price>")}), 3, "Price must be above 0"},
         {"no health", units({unit("01", "<Health>0</Health>")}), 3, "Health must be above 0"},
         {"no range given",
          units({"<Unit><UnitID>01</UnitID><Health>1</Health><Damage>1</Damage>"
                 "<Price>1</Price></Unit>"}),
          3, "Range must be above 0"},
         {"no ammo", units({unit("01", "<NumberOfAmmoToReload>0</NumberOfAmmoToReload>")}), 3,
          "NumberOfAmmoToReload must be -1"},
         {"never upgrades",
          units({unit("01", "<NumberOfShootToUpgrade>0</NumberOfShootToUpgrade>")}), 3,
          "NumberOfShootToUpgrade must be above 0"},
         {"attack speed past the fastest", units({unit("01", "<AttackSpeed>71</AttackSpeed>")}), 3,
          "AttackSpeed outside 0..70"},
         {"ammo below -1", units({unit("01", "<NumberOfAmmoToReload>-2</NumberOfAmmoToReload>")}),
          3, "NumberOfAmmoToReload must be -1"}},
        [](UnitDataController& c) { c.LoadUnitData(); },
        [](UnitDataController& c) { return Addresses(c.listUnitData); });

    auto enemies = [](std::initializer_list<std::string> r) {
        return Records("EnemyDataCollection", "Enemies", r);
    };
    Check<EnemyDataController>(
        EnemyDataController::ResourcePath, GoodEnemies,
        {{"repeated id", enemies({Enemy("01"), Enemy("01")}), 4, "the id \"01\" is used twice"},
         {"negative health", enemies({Enemy("01", "<Health>-1</Health>")}), 3,
          "Health must be above 0"},
         {"coins that are no number", enemies({Enemy("01", "<CoinDrop>1,x</CoinDrop>")}), 3,
          "CoinDrop piece \"x\" is not a whole number of coins"},
         {"no coins", enemies({Enemy("01", "<CoinDrop></CoinDrop>")}), 3, "CoinDrop is empty"},
         // A zombie that never moves never reaches the edge nor a unit: the battle cannot end.
         {"standing still, at its own line",
          enemies({"<Enemy><EnemyID>01</EnemyID><Health>1</Health><Damage>1</Damage>"
                   "<AttackSpeed>1</AttackSpeed><Range>1</Range><CoinDrop>1</CoinDrop>",
                   "<MoveSpeed>0</MoveSpeed></Enemy>"}),
          4, "MoveSpeed must be above 0"},
         {"walking backwards", enemies({Enemy("01", "<MoveSpeed>-30</MoveSpeed>")}), 3,
          "MoveSpeed must be above 0"},
         {"no speed given",
          enemies({"<Enemy><EnemyID>01</EnemyID><Health>1</Health><Damage>1</Damage></Enemy>"}), 3,
          "MoveSpeed must be above 0"},
         {"no attack speed", enemies({Enemy("01", "<AttackSpeed>0</AttackSpeed>")}), 3,
          "AttackSpeed must be above 0"}},
        [](EnemyDataController& c) { c.LoadEnemyData(); },
        [](EnemyDataController& c) { return Addresses(c.listEnemyData); });

    auto skill = [](const std::string& id, const std::string& more) {
        return "<Skill><SkillID>" + id + "</SkillID>" + Members({{"TimeCountdown", "1"}}, more) +
               "</Skill>";
    };
    auto skills = [](std::initializer_list<std::string> r) {
        return Records("SkillDataCollection", "Skills", r);
    };
    Check<SkillDataController>(
        SkillDataController::ResourcePath,
        skills({skill("01", ""), skill("02", ""), skill("03", "")}),
        {{"the freeze out of its place",
          skills({skill("01", ""), skill("03", ""), skill("02", "")}), 4,
          "position 1 must hold skill \"02\""},
         {"negative cooldown",
          skills(
              {skill("01", "<TimeCountdown>-1</TimeCountdown>"), skill("02", ""), skill("03", "")}),
          3, "TimeCountdown must be above 0"},
         {"no cooldown",
          skills(
              {skill("01", "<TimeCountdown>0</TimeCountdown>"), skill("02", ""), skill("03", "")}),
          3, "TimeCountdown must be above 0"}},
        [](SkillDataController& c) { c.LoadSkillData(); },
        [](SkillDataController& c) { return Addresses(c.listSkillsData); });

    auto levels = [](std::initializer_list<std::string> r) {
        return Records("LevelDataCollection", "Levels", r);
    };
    Check<LevelDataController>(
        LevelDataController::ResourcePath, GoodLevels,
        {{"gold at the bottom of the range",
          levels({Level("<InitialGold>-2147483648</InitialGold>")}), 3, "InitialGold below 0"},
         {"negative lanes", levels({Level("<NumberOfLanes>-3</NumberOfLanes><Waves/>")}), 3,
          "NumberOfLanes must be above 0"},
         {"no lanes given", levels({"<Level><InitialGold>100</InitialGold></Level>"}), 3,
          "NumberOfLanes must be above 0"},
         {"nowhere to build",
          levels({Level(
              "<NumberOfPositionsCanBuildUnitInLane>0</NumberOfPositionsCanBuildUnitInLane>")}),
          3, "NumberOfPositionsCanBuildUnitInLane must be above 0"},
         {"no unit may die",
          levels({Level("<NumberOfUnitsAllowedDead>0</NumberOfUnitsAllowedDead>")}), 3,
          "NumberOfUnitsAllowedDead must be above 0"},
         {"no waves", levels({Level("<Waves/>")}), 3, "no waves"},
         {"a spawn beyond the lanes",
          levels({"<Level><NumberOfLanes>2</NumberOfLanes>",
                  "<Waves><Wave><Sequences><Sequence><Enemies>",
                  "<Enemy><EnemyID>01</EnemyID><Lane>3</Lane></Enemy>",
                  "</Enemies></Sequence></Sequences></Wave></Waves></Level>"}),
          5, "lane 3 outside 1..2"},
         {"a negative wait",
          levels({"<Level><Waves><Wave><Sequences>", "<Sequence><Time>-1</Time></Sequence>",
                  "</Sequences></Wave></Waves></Level>"}),
          4, "Time below 0"}},
        [](LevelDataController& c) { c.LoadLevelData(); },
        [](LevelDataController& c) { return Addresses(c.levelDataCollection->listLevelData); });

    // Gives a quest a requirement it can load with, so that a case about ids or rewards does not
    // fail on the requirement instead.
    const std::string need = "<RequireValue><Value>1</Value></RequireValue>";
    auto quests = [](std::initializer_list<std::string> r) {
        return Records("QuestDataCollection", "Quests", r);
    };
    // Leaving RequireValue out and giving it as 0 must end in the same message, so a missing
    // requirement is not taken as a quest that is already met.
    Check<QuestDataController>(
        QuestDataController::ResourcePath, GoodQuests,
        {{"repeated id",
          quests({"<Quest><QuestID>01</QuestID>" + need + "</Quest>",
                  "<Quest><QuestID>01</QuestID>" + need + "</Quest>"}),
          4, "the id \"01\" is used twice"},
         {"negative reward",
          quests(
              {"<Quest><QuestID>01</QuestID>" + need + "<Reward><Gem>-5</Gem></Reward></Quest>"}),
          3, "a reward below 0"},
         {"negative growth",
          quests({"<Quest><QuestID>01</QuestID><RequireValue><Value>1</Value>"
                  "<PercentIncreasePerStep>-1</PercentIncreasePerStep></RequireValue></Quest>"}),
          3, "a growth below 0"},
         {"met by nothing", quests({"<Quest><QuestID>01</QuestID></Quest>"}), 3,
          "RequireValue must be above 0"},
         {"a requirement of 0",
          quests({"<Quest><QuestID>01</QuestID><RequireValue><Value>0</Value></RequireValue>"
                  "</Quest>"}),
          3, "RequireValue must be above 0"}},
        [](QuestDataController& c) { c.LoadQuestData(); },
        [](QuestDataController& c) { return Addresses(c.questDataCollection->listQuestData); });

    auto product = [](const std::string& id, const std::string& type, const std::string& price) {
        return "<Product><ProductID>" + id + "</ProductID><Type>" + type +
               "</Type><Value>1</Value><Price>" + price + "</Price></Product>";
    };
    auto products = [](std::initializer_list<std::string> r) {
        return Records("ProductsCollection", "Products", r);
    };
    // Product ids are free text, unlike the two digits units need: "gems_1" loads. "pays nothing"
    // is written by hand because the helper above always adds a Value, and the missing one has to
    // count as not above 0.
    Check<ProductDataController>(
        ProductDataController::ResourcePath, products({product("gems_1", "Gem", "0.99")}),
        {{"repeated id", products({product("a", "Gem", "1"), product("a", "Star", "1")}), 4,
          "empty or repeated id \"a\""},
         {"negative price", products({product("a", "Gem", "-0.99")}), 3, "Price must be above 0"},
         {"free", products({product("a", "Gem", "0")}), 3, "Price must be above 0"},
         {"pays nothing",
          products({"<Product><ProductID>a</ProductID><Type>Gem</Type><Price>1</Price></Product>"}),
          3, "Value must be above 0"},
         {"unknown currency", products({product("a", "Coin", "1")}), 3,
          "Type must be \"Gem\" or \"Star\""}},
        [](ProductDataController& c) { c.LoadProductData(); },
        [](ProductDataController& c) { return Addresses(c.listProductData); });
}

// Faults deep inside a record must be reported with the innermost parent and its own line, not
// with the record that contains it.
TEST_F(MalformedTables, NestedValuesNameTheirOwnElementAndLine) {
    struct Case {
        const char* path;
        const char* text;
        const char* fragment;
        std::function<void()> load;
    };
    // Good files come first so that creating the two components meets no error; the bad texts are
    // then met only by the explicit reloads below.
    Write(LevelDataController::ResourcePath, GoodLevels);
    Write(QuestDataController::ResourcePath, GoodQuests);
    LevelDataController* levels = Make<LevelDataController>("Levels");
    QuestDataController* quests = Make<QuestDataController>("Quests");
    Case cases[] = {
        {LevelDataController::ResourcePath,
         "<LevelDataCollection><Levels><Level><Waves><Wave><Sequences><Sequence>\n"
         "<Time>2</Time><Enemies><Enemy>\n<Lane>two</Lane></Enemy></Enemies>"
         "</Sequence></Sequences></Wave></Waves></Level></Levels></LevelDataCollection>",
         "LevelData.xml:3: <Lane> of <Enemy>: \"two\"", [&] { levels->LoadLevelData(); }},
        {LevelDataController::ResourcePath,
         "<LevelDataCollection><Levels><Level><Waves><Wave><Sequences><Sequence>\n"
         "<Time>nan</Time></Sequence></Sequences></Wave></Waves></Level></Levels>"
         "</LevelDataCollection>",
         "LevelData.xml:2: <Time> of <Sequence>: \"nan\"", [&] { levels->LoadLevelData(); }},
        {QuestDataController::ResourcePath,
         "<QuestDataCollection><Quests><Quest><RequireValue>\n<Value>10</Value>\n"
         "<PercentIncreasePerStep>50%</PercentIncreasePerStep></RequireValue></Quest></Quests>"
         "</QuestDataCollection>",
         "QuestData.xml:3: <PercentIncreasePerStep> of <RequireValue>: \"50%\"",
         [&] { quests->LoadQuestData(); }},
    };
    // The cases share the two controllers and their files, so each one writes its text just before
    // its own load.
    for (const Case& c : cases) {
        Write(c.path, c.text);
        try {
            c.load();
            ADD_FAILURE() << c.fragment << ": loaded";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

// Covers the path where no caller can catch the error: the load runs while the component is being
// created, so the failure has to end up in the log and creation has to succeed.
TEST_F(MalformedTables, AFailedLoadInAwakeIsLoggedAndLeavesAnEmptyTable) {
    Write(EnemyDataController::ResourcePath,
          "<EnemyDataCollection><Enemies><Enemy>\n<Health>x</Health></Enemy></Enemies>"
          "</EnemyDataCollection>");
    EnemyDataController* c = Make<EnemyDataController>("EnemyData");
    // There was no earlier good load to fall back on, so the table is empty instead of holding a
    // partly read enemy.
    EXPECT_TRUE(c->listEnemyData.empty());
    // The controller still takes its slot in the hub, so code that looks it up finds an empty
    // table and not a null pointer.
    EXPECT_EQ(Master::EnemyData.Get(), c);
    EXPECT_TRUE(Log::Contains("EnemyData.xml:2: <Health> of <Enemy>: \"x\" is not a number"));
}

TEST(TableReader, ValueFormsAndDefaults) {
    // The root declares a namespace prefix without using it, which is accepted; the malformed
    // cases above refuse a root that is itself placed in a namespace.
    TableReader reader("inline.xml",
                       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                       "<Root xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                       "  <!-- a comment --><Int> -12 </Int><Float>\n1.5e1\n</Float>\n"
                       "  <Bool>false</Bool><Text>  Zombie &amp; co </Text><Empty/>\n"
                       "  <Cdata><![CDATA[a<b]]></Cdata>\n"
                       "</Root>",
                       "Root");
    // Variables read from the document start with a value other than the expected one, so a read
    // that did nothing would be noticed. `absent` and `untouched` work the other way round: they
    // must come out as they went in.
    int i = 3;
    float f = 0;
    bool b = true, absent = true;
    std::string text, empty = "x", cdata;
    int untouched = 42;
    // Elements are read by name inside the callback. A name that is not in the document leaves its
    // variable alone, which is how the defaults of a record survive.
    reader.ReadRoot([&](TableReader::Element& root) {
        root.Read("Int", i);
        root.Read("Float", f);
        root.Read("Bool", b);
        root.Read("Text", text);
        root.Read("Empty", empty);
        root.Read("Cdata", cdata);
        root.Read("Missing", untouched);
        root.Read("MissingBool", absent);
    });
    EXPECT_EQ(i, -12);
    // Spaces and newlines around a number are ignored, and 1.5e1 is exactly 15, so comparing the
    // floats for equality is sound.
    EXPECT_EQ(f, 15.0f);
    EXPECT_FALSE(b);
    // Text is kept as written, outer spaces included, with only the entity decoded.
    EXPECT_EQ(text, "  Zombie & co ");
    EXPECT_EQ(empty, "");
    EXPECT_EQ(cdata, "a<b");
    EXPECT_EQ(untouched, 42);
    EXPECT_TRUE(absent);
}

// The empty string is in the list too: an empty element is an error for a boolean, although it is
// a valid empty text.
TEST(TableReader, BooleansAreTrueOrFalseOnly) {
    for (const char* bad : {"1", "True", "yes", ""}) {
        // The reader is built outside EXPECT_THROW, so the document itself must be accepted and
        // the error has to come from reading the value.
        TableReader reader("b.xml", std::string("<R>\n<B>") + bad + "</B></R>", "R");
        bool b = false;
        EXPECT_THROW(reader.ReadRoot([&](TableReader::Element& r) { r.Read("B", b); }), LoadError)
            << bad;
    }
}

}  // namespace
}  // namespace vex::test
