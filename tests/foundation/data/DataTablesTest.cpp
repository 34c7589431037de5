// Loading rules shared by the enemy, level and quest tables: every malformed file is an error
// naming the file, the line and the element, and a failed reload keeps the previous records.
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/data/DataTableFixture.h"
#include "foundation/data/EnemyDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/data/TableReader.h"

namespace vex::test {
namespace {

struct Malformed {
    const char* label;
    std::optional<std::string> text;  // none: the file is removed
    int line;
    std::string fragment;
};

// The same faults for every table: `member` is a numeric member of the item record.
std::vector<Malformed> MalformedCases(const std::string& root, const std::string& wrapper,
                                      const std::string& item, const std::string& member,
                                      bool integer) {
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

class MalformedTables : public DataTableTest {
protected:
    // Loads a good table, then checks every case against it: the reload throws a LoadError
    // with "file:line: " and the fragment, and the records of the good load are still there.
    template <class Controller>
    void Check(const char* path, const std::string& good, const std::vector<Malformed>& cases,
               std::function<void(Controller&)> load,
               std::function<std::vector<const void*>(Controller&)> records) {
        Write(path, good);
        Controller* c = Make<Controller>("Table");
        std::vector<const void*> before = records(*c);
        ASSERT_FALSE(before.empty());
        std::string leaf = std::string(path).substr(std::string(path).rfind('/') + 1) + ".xml";
        for (const Malformed& m : cases) {
            if (m.text)
                Write(path, *m.text);
            else
                Remove(path);
            try {
                load(*c);
                ADD_FAILURE() << path << ", " << m.label << ": loaded";
            } catch (const LoadError& e) {
                std::string what = e.what();
                EXPECT_NE(what.find(leaf + ":" + std::to_string(m.line) + ": "), std::string::npos)
                    << m.label << ": " << what;
                EXPECT_NE(what.find(m.fragment), std::string::npos) << m.label << ": " << what;
            }
            EXPECT_EQ(records(*c), before) << m.label;
        }
    }
};

template <class Record>
std::vector<const void*> Addresses(const std::vector<std::shared_ptr<Record>>& list) {
    std::vector<const void*> out;
    for (const auto& r : list) out.push_back(r.get());
    return out;
}

const char* GoodEnemies = R"(<EnemyDataCollection><Enemies>
<Enemy><EnemyID>01</EnemyID><Health>100</Health></Enemy>
<Enemy><EnemyID>02</EnemyID><Health>80</Health></Enemy>
</Enemies></EnemyDataCollection>)";
const char* GoodLevels = R"(<LevelDataCollection><Levels>
<Level><InitialGold>100</InitialGold></Level>
<Level><InitialGold>150</InitialGold></Level>
</Levels></LevelDataCollection>)";
const char* GoodQuests = R"(<QuestDataCollection><Quests>
<Quest><QuestID>01</QuestID><RequireValue><Value>10</Value></RequireValue></Quest>
</Quests></QuestDataCollection>)";

TEST_F(MalformedTables, EnemyTable) {
    Check<EnemyDataController>(
        EnemyDataController::ResourcePath, GoodEnemies,
        MalformedCases("EnemyDataCollection", "Enemies", "Enemy", "Health", false),
        [](EnemyDataController& c) { c.LoadEnemyData(); },
        [](EnemyDataController& c) {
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

TEST_F(MalformedTables, NestedValuesNameTheirOwnElementAndLine) {
    struct Case {
        const char* path;
        const char* text;
        const char* fragment;
        std::function<void()> load;
    };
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

TEST_F(MalformedTables, AFailedLoadInAwakeIsLoggedAndLeavesAnEmptyTable) {
    Write(EnemyDataController::ResourcePath,
          "<EnemyDataCollection><Enemies><Enemy>\n<Health>x</Health></Enemy></Enemies>"
          "</EnemyDataCollection>");
    EnemyDataController* c = Make<EnemyDataController>("EnemyData");
    EXPECT_TRUE(c->listEnemyData.empty());
    EXPECT_EQ(Master::EnemyData.Get(), c);
    EXPECT_TRUE(Log::Contains("EnemyData.xml:2: <Health> of <Enemy>: \"x\" is not a number"));
}

TEST(TableReader, ValueFormsAndDefaults) {
    TableReader reader("inline.xml",
                       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                       "<Root xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                       "  <!-- a comment --><Int> -12 </Int><Float>\n1.5e1\n</Float>\n"
                       "  <Bool>false</Bool><Text>  Zombie &amp; co </Text><Empty/>\n"
                       "  <Cdata><![CDATA[a<b]]></Cdata>\n"
                       "</Root>",
                       "Root");
    int i = 3;
    float f = 0;
    bool b = true, absent = true;
    std::string text, empty = "x", cdata;
    int untouched = 42;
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
    EXPECT_EQ(f, 15.0f);
    EXPECT_FALSE(b);
    EXPECT_EQ(text, "  Zombie & co ");
    EXPECT_EQ(empty, "");
    EXPECT_EQ(cdata, "a<b");
    EXPECT_EQ(untouched, 42);
    EXPECT_TRUE(absent);
}

TEST(TableReader, BooleansAreTrueOrFalseOnly) {
    for (const char* bad : {"1", "True", "yes", ""}) {
        TableReader reader("b.xml", std::string("<R>\n<B>") + bad + "</B></R>", "R");
        bool b = false;
        EXPECT_THROW(reader.ReadRoot([&](TableReader::Element& r) { r.Read("B", b); }), LoadError)
            << bad;
    }
}

}  // namespace
}  // namespace vex::test
