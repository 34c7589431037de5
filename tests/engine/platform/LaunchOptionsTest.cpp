/*
 * Runs command lines through ParseLaunchOptions and checks the filled options or the error text,
 * then checks the draw-order rank that the physics module gives to UI widgets. The parsing tests
 * need no engine, and each parse starts from a fresh LaunchOptions and error string. The ranking
 * test does need one: its fixture installs the modules and registers the components before any
 * template is parsed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/Launcher.h"
#include "engine/templates/Template.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"

namespace vex::test {
namespace {

// Builds an argv as main would get it, program name first. The pointers are taken only after the
// insert, because inserting moves the strings. They point into this function's own copy of args,
// so they are valid only until it returns.
bool Parse(std::vector<std::string> args, LaunchOptions& options, std::string& error) {
    args.insert(args.begin(), "vexmoor");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseLaunchOptions(int(argv.size()), argv.data(), options, error);
}

TEST(LaunchOptions, EveryFlagIsRead) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--script", "a.vxs", "--data-dir", "/tmp/d", "--language",
                       "zh-Hant", "--clock", "2026-12-30 08:00:00", "--seed", "42", "--fixed-dt",
                       "0.02", "--scene", "Gallery", "--frames-limit", "10", "--resources", "r",
                       "--show-template", "Prefabs/X", "--renderer", "software", "--fps", "30"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "a.vxs");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.language, "zh-Hant");
    EXPECT_EQ(o.clock, "2026-12-30 08:00:00");
    EXPECT_TRUE(o.seedSet);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_DOUBLE_EQ(o.fixedDt, 0.02);
    EXPECT_EQ(o.scene, "Gallery");
    EXPECT_EQ(o.framesLimit, 10);
    EXPECT_EQ(o.resources, "r");
    EXPECT_EQ(o.showTemplate, "Prefabs/X");
    EXPECT_EQ(o.renderer, "software");
    EXPECT_EQ(o.fps, 30);
    LaunchOptions defaults;
    // -1 lies outside the 0 to 1000 that --fps accepts, so a rate left unset stays distinct from
    // one given, 0 included.
    EXPECT_EQ(defaults.fps, -1);  // the display's rate
}

TEST(LaunchOptions, FlagsTheEngineDoesNotKnowGoToTheGameAsPairs) {
    LaunchOptions o;
    std::string error;
    // --headless sits between the two pairs to show that an unknown flag takes just one value and
    // that normal parsing resumes after it.
    ASSERT_TRUE(Parse({"--level", "7", "--headless", "--mode", "fast"}, o, error)) << error;
    EXPECT_TRUE(o.headless);
    using Pair = std::pair<std::string, std::string>;
    // Names are stored without their dashes, values stay text, and the order of the command line
    // is kept.
    EXPECT_EQ(o.gameOptions, (std::vector<Pair>{{"level", "7"}, {"mode", "fast"}}));
}

TEST(LaunchOptions, BadCommandLinesSayWhatIsWrong) {
    // An unknown flag is an error when no value follows it: --fly at the end, or --fly with
    // another flag next. -x fails even with a value.
    struct Case {
        std::vector<std::string> args;
        // Only a fragment, searched for anywhere in the message, so "--clock takes" matches
        // whatever wording comes after it.
        const char* error;
    } cases[] = {
        {{"--fly"}, "unknown option --fly"},
        {{"--fly", "--headless"}, "unknown option --fly"},
        {{"-x", "1"}, "unknown option -x"},
        {{"--script"}, "--script needs a value"},
        {{"--language", "fr"}, "--language takes en, zh-Hans or zh-Hant"},
        {{"--clock", "tomorrow"}, "--clock takes"},
        {{"--seed", "-3x"}, "--seed takes a whole number"},
        {{"--fixed-dt", "0"}, "--fixed-dt takes seconds"},
        {{"--fixed-dt", "2"}, "--fixed-dt takes seconds"},
        {{"--frames-limit", "-1"}, "--frames-limit takes a whole number"},
        {{"--renderer", "gpu"}, "--renderer takes auto, software or accelerated"},
        {{"--fps", "-1"}, "--fps takes a whole number from 0 to 1000"},
        {{"--fps", "60.5"}, "--fps takes a whole number from 0 to 1000"},
        {{"--fps", "5000"}, "--fps takes a whole number from 0 to 1000"},
    };
    for (const Case& c : cases) {
        LaunchOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.args[0];
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

class EngineModules : public EngineTest {
protected:
    EngineModules() {
        InstallEngineModules(engine);
        RegisterEngineComponents();
    }
};

TEST_F(EngineModules, QueryTiesRankWidgetsByPanelDepthThenTheirOwnWithoutOverflow) {
    // Templates keep depths in range; code may set any.
    auto widget = [&](int panelDepth, int widgetDepth) {
        GameObject* panel = Template::Parse(
                                "<Object name=\"P\" layer=\"UI\"><UIPanel/>"
                                "<Object name=\"W\"><UITexture/></Object></Object>",
                                "rank.xml")
                                ->Instantiate(world());
        panel->GetComponent<UIPanel>()->depth = panelDepth;
        panel->Child(0)->GetComponent<UITexture>()->depth = widgetDepth;
        return panel->Child(0);
    };
    auto rank = [&](GameObject* o) { return PhysicsModule::Current()->drawOrderOf(*o); };
    // The panel's depth outweighs the widget's: 9999 in panel 0 still ranks below 0 in panel 1.
    GameObject* low = widget(0, 9999);
    GameObject* above = widget(1, 0);
    GameObject* deep = widget(300000, 0);
    GameObject* deepest = widget(2147483647, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int cannot be
    // spelled as one negated literal.
    GameObject* lowest = widget(-2147483647 - 1, -2147483647 - 1);
    EXPECT_LT(rank(low), rank(above));
    EXPECT_LT(rank(above), rank(deep));
    // Equality is allowed because ranks stop at the int32 limits, and a panel as deep as 300000
    // may already have reached the top one.
    EXPECT_LE(rank(deep), rank(deepest));
    EXPECT_EQ(rank(deepest), INT32_MAX);
    EXPECT_EQ(rank(lowest), INT32_MIN);
}

}  // namespace
}  // namespace vex::test
