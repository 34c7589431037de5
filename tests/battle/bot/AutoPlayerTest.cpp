#include <string>
#include <vector>

#include "battle/bot/AutoPlayer.h"
#include "battle/match/MatchFixture.h"

namespace vex::test {
namespace {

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
