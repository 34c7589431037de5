/*
 * Covers the launch level from its text form to the running battle, and the services that a run's
 * first scene creates. The level option is static and outlives a test, so the tests that set it
 * also clear it at their end.
 */
#include <string>

#include "battle/match/BattleLaunchOptions.h"
#include "foundation/hub/ServiceBootstrap.h"
#include "battle/match/MatchFixture.h"

namespace vex::test {
namespace {

TEST(BattleLaunchOptions, TheGameTakesALevelNumberAndNothingElse) {
    struct Case {
        const char* key;
        const char* value;
        bool taken;
        const char* error;
    } cases[] = {
        {"level", "7", true, ""},
        {"level", "0", false, "--level takes a level number from 1, not 0"},
        {"level", "two", false, "--level takes a level number from 1, not two"},
        {"level", "-3", false, "--level takes a level number from 1, not -3"},
        {"speed", "2", false, ""},
    };
    for (const Case& c : cases) {
        // Clearing before each case makes has_value below speak for that case alone, not for an
        // earlier accepted 7.
        BattleLaunchOptions::level.reset();
        std::string error;
        EXPECT_EQ(BattleLaunchOptions::Accept(c.key, c.value, error), c.taken) << c.value;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(BattleLaunchOptions::level.has_value(), c.taken);
    }
    EXPECT_EQ(BattleLaunchOptions::level, std::nullopt);
    std::string error;
    BattleLaunchOptions::Accept("level", "7", error);
    EXPECT_EQ(BattleLaunchOptions::level, 7);
    BattleLaunchOptions::level.reset();
}

TEST_F(MatchTest, TheLaunchLevelBecomesTheBattlesLevelOrStopsTheLaunch) {
    // Each plan's gold equals its level number, so gold 3 shows that the third plan was really
    // loaded.
    WriteLevels({LevelPlan{.gold = 1}, LevelPlan{.gold = 2}, LevelPlan{.gold = 3}});
    BattleLaunchOptions::level = 3;
    StartBattle([this] { BattleLaunchOptions::Apply(engine); });
    EXPECT_EQ(Master::LevelData->currentLevel, 3);
    EXPECT_EQ(Driver().gold, 3);
    // Only three levels are written, so 4 is the first number past the end and must throw.
    BattleLaunchOptions::level = 4;
    EXPECT_THROW(BattleLaunchOptions::Apply(engine), std::runtime_error);
    BattleLaunchOptions::level.reset();
}

TEST_F(MatchTest, TheServicesComeOnlyWithTheRunsFirstScene) {
    Write("Prefabs/TestServices",
          R"(<Object name="Services"><Object name="Hub"><Master/></Object></Object>)");
    const std::string scene =
        R"(<Scene><Object name="Run Services"><ServiceBootstrap services="TestServices"/></Object></Scene>)";
    // The same scene is instantiated twice without clearing the world, so a second set of services
    // would show up as another hub or another root.
    Template::Parse(scene, "first")->InstantiateAll(world());
    ASSERT_NE(Master::instance.Get(), nullptr);
    GameObject* hub = Master::instance->gameObject();
    Template::Parse(scene, "second")->InstantiateAll(world());
    EXPECT_EQ(Master::instance->gameObject(), hub);
    size_t services = 0;
    // The comparison adds 1 for each root of that name.
    for (const auto& root : world().Roots()) services += root->name == "Services";
    EXPECT_EQ(services, 1u);
}

}  // namespace
}  // namespace vex::test
