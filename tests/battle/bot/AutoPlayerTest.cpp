#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/bot/AutoPlayer.h"
#include "battle/match/MatchFixture.h"

namespace vex::test {
namespace {

TEST(AutoPlayerAnswers, ALaneGetsTheUnitItLacksForWhatWalksInIt) {
    struct Case {
        std::map<std::string, int> kinds;  // zombies in the lane
        std::set<std::string> held;        // unit kinds in the lane
        std::set<std::string> open;        // unit kinds on the bar
        const char* wanted;
    } cases[] = {
        // Walkers and runners: any shooter does.
        {{{"01", 3}, {"02", 1}}, {"01"}, {"01", "02", "03"}, ""},
        // A brute: the wall first, then a heavy hit behind it, the cannoneer before the sniper.
        {{{"04", 1}}, {"01"}, {"01", "02", "03"}, "02"},
        {{{"04", 1}}, {"01", "02"}, {"01", "02", "03"}, "03"},
        {{{"04", 1}}, {"01", "02"}, {"01", "02", "03", "05"}, "05"},
        {{{"04", 1}}, {"02", "03"}, {"01", "02", "03", "05"}, ""},
        // Before the Shield Guard is open, the brute's heavy hit is all it can get.
        {{{"04", 1}}, {"01"}, {"01", "03"}, "03"},
        // The frost zombie shrugs off the freeze: a sniper, or a cannoneer when no sniper.
        {{{"03", 1}, {"01", 2}}, {"01"}, {"01", "02", "03"}, "03"},
        {{{"03", 1}}, {"01", "05"}, {"01", "03", "05"}, ""},
        // The bomber's wall comes before the jammer's reach in the same lane.
        {{{"06", 1}, {"09", 1}}, {"01"}, {"01", "02", "03", "07"}, "02"},
        {{{"06", 1}, {"09", 1}}, {"01", "02"}, {"01", "02", "03", "07"}, "07"},
        // The rock thrower: reach, the sniper first; a held rocketeer answers it too.
        {{{"05", 2}}, {"01"}, {"01", "03", "07"}, "03"},
        {{{"05", 2}}, {"01", "07"}, {"01", "03", "07"}, ""},
        // The bloater bursts where it dies: the rocketeer, else the sniper.
        {{{"07", 1}}, {"01", "02"}, {"01", "02", "03", "07"}, "07"},
        {{{"07", 1}}, {"01", "02"}, {"01", "02", "03"}, "03"},
        // Nothing open answers it: nothing to wait for.
        {{{"07", 1}}, {"01"}, {"01", "02"}, ""},
    };
    for (const Case& c : cases) {
        std::string kinds;
        for (const auto& [kind, n] : c.kinds) kinds += kind + " ";
        EXPECT_EQ(AutoPlayer::MissingAnswer(c.kinds, c.held, c.open), c.wanted) << kinds;
    }
}

TEST_F(MatchTest, TheAutoplayCommandSwitchesOneBotThatOutlivesTheScene) {
    struct Case {
        std::vector<std::string> args;
        bool known;
        const char* failure;
        bool onAfter;
    } cases[] = {
        {{"autoplay", "on"}, true, "", true},
        {{"autoplay", "on"}, true, "", true},
        {{"autoplay", "maybe"}, true, "usage: autoplay on|off", true},
        {{"autoplay"}, true, "usage: autoplay on|off", true},
        {{"fly", "on"}, false, "", true},
        {{"autoplay", "off"}, true, "", false},
        {{"autoplay", "off"}, true, "", false},
    };
    StartBattle();
    for (const Case& c : cases) {
        std::string failure;
        EXPECT_EQ(AutoPlayer::Command(engine, c.args, failure), c.known) << c.args[0];
        EXPECT_EQ(failure, c.failure);
        Frames(1);
        EXPECT_EQ(AutoPlayer::IsOn(), c.onAfter);
        EXPECT_LE(world().FindObjectsOfType<AutoPlayer>().size(), 1u);
        if (c.args == std::vector<std::string>{"autoplay", "on"}) {
            world().LoadScene("Play");
            Frames(1);
            EXPECT_TRUE(AutoPlayer::IsOn());
        }
    }
}

TEST_F(MatchTest, TheBotWaitsForTheMatchAndLeavesThePointerAloneMeanwhile) {
    StartBattle();
    std::string failure;
    AutoPlayer::Command(engine, {"autoplay", "on"}, failure);
    RunTo(1.5);  // the title still shows: nothing to do, no touch
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(world().FindObjectOfType<AutoPlayer>()->LastChoice(), "");
}

}  // namespace
}  // namespace vex::test
