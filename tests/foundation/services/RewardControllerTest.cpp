/*
 * Checks the level rewards from the bare formula up to the wallet. StarRewardFor and GemRewardFor
 * only compute an amount, so the table test needs no engine; GetStarReward and GetGemReward also
 * pay it into the StatsController, and the stored LastLevel decides whether gems are paid at the
 * first-clear or the replay rate. The last test pushes balances to the ends of the int range.
 */
#include <climits>

#include "engine/EngineFixture.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/services/RewardController.h"
#include "foundation/wallet/StatsController.h"

namespace vex::test {
namespace {

class LevelReward : public EngineTest {
protected:
    LevelReward() : EngineTest(0.1) {
        RegisterFoundationComponents();
        Reset();
    }
    ~LevelReward() override { Reset(); }
    // Runs on both sides of each test, because the hooks are static and would otherwise still
    // refer to the components of an earlier world.
    static void Reset() {
        Master::Stats.Reset();
        Master::LevelData.Reset();
        Master::QuestData.Reset();
    }
};

TEST(LevelRewardTable, MatchesThePublishedRewards) {
    struct Row {
        int level;
        int stars[3], gemsFirst[3], gemsReplay[3];
    } rows[] = {
        {1, {63, 72, 83}, {3, 3, 4}, {1, 1, 1}},
        {2, {69, 79, 91}, {3, 4, 4}, {1, 1, 1}},
        {5, {92, 105, 121}, {4, 4, 5}, {1, 1, 1}},
        {10, {148, 170, 196}, {5, 5, 6}, {1, 1, 1}},
        {20, {386, 444, 511}, {8, 9, 10}, {2, 2, 3}},
        {30, {1002, 1153, 1326}, {14, 15, 17}, {4, 4, 5}},
        {40, {2602, 2992, 3441}, {23, 25, 28}, {6, 7, 8}},
    };
    for (const Row& r : rows)
        for (int s = 1; s <= 3; ++s) {
            // Stars count from 1 and the arrays from 0, hence s - 1: level 10 with 3 stars reads
            // stars[2], which is 196.
            EXPECT_EQ(RewardController::StarRewardFor(r.level, s), r.stars[s - 1]) << r.level << s;
            EXPECT_EQ(RewardController::GemRewardFor(r.level, s, true), r.gemsFirst[s - 1])
                << r.level << s;
            EXPECT_EQ(RewardController::GemRewardFor(r.level, s, false), r.gemsReplay[s - 1])
                << r.level << s;
        }
    // No stars: the level growth alone.
    EXPECT_EQ(RewardController::StarRewardFor(1, 0), 55);
    EXPECT_EQ(RewardController::GemRewardFor(1, 0, true), 3);
}

TEST_F(LevelReward, PaysTheWalletAndCutsGemsOnceTheLevelWasCompleted) {
    StatsController* stats = world().CreateObject("Stats")->AddComponent<StatsController>();
    struct Case {
        int lastLevel, level, stars, gems, starsPaid;
    } cases[] = {
        {9, 10, 3, 6, 196},   // the level just after lastLevel: first clear
        {10, 10, 3, 1, 196},  // lastLevel itself: replay
        {12, 10, 3, 1, 196},  // lower level: replay
    };
    for (const Case& c : cases) {
        engine.prefs.SetInt("LastLevel", c.lastLevel);
        // One wallet serves all rows and keeps growing, so each row compares with the balance it
        // started from.
        int gem = stats->Gem(), star = stats->Star();
        // Despite its name this call also pays: it returns the amount and adds it to the wallet,
        // so calling it twice would pay twice.
        EXPECT_EQ(RewardController::GetGemReward(c.level, c.stars), c.gems);
        EXPECT_EQ(RewardController::GetStarReward(c.level, c.stars), c.starsPaid);
        EXPECT_EQ(stats->Gem(), gem + c.gems);
        EXPECT_EQ(stats->Star(), star + c.starsPaid);
        // The new balance is in the prefs as soon as the reward is paid, with no separate step.
        EXPECT_EQ(engine.prefs.GetInt("Gem"), gem + c.gems);
    }
}

// A reward into a wallet near the top of the int stops at the top, and a price out of one
// near the bottom at the bottom: the sums never wrap to the other sign.
TEST_F(LevelReward, RewardsAndPricesStopAtTheEndsOfTheWallet) {
    StatsController* stats = world().CreateObject("Stats")->AddComponent<StatsController>();
    // Each row is paid 6 gems and 196 stars. INT_MAX - 2 has room for only 2 of the gems and
    // INT_MAX - 100 for 100 of the stars, so both stop at INT_MAX; 10 and 20 have room and become
    // 16 and 216.
    struct Case {
        int gem, star;
        int gemAfter, starAfter;
    } cases[] = {
        {INT_MAX - 2, INT_MAX - 100, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {10, 20, 16, 216},
    };
    for (const Case& c : cases) {
        // Makes level 10 a first clear; as a replay it would pay 1 gem instead of 6.
        engine.prefs.SetInt("LastLevel", 9);
        stats->SetGem(c.gem);
        stats->SetStar(c.star);
        RewardController::GetGemReward(10, 3);
        RewardController::GetStarReward(10, 3);
        EXPECT_EQ(stats->Gem(), c.gemAfter) << c.gem;
        EXPECT_EQ(stats->Star(), c.starAfter) << c.star;
        EXPECT_EQ(engine.prefs.GetInt("Star"), c.starAfter);
    }
    // Only 3 above the lowest int, so taking 10 would pass it by 7 and has to stop at INT_MIN.
    stats->SetGem(INT_MIN + 3);
    stats->AddGem(-10);
    EXPECT_EQ(stats->Gem(), INT_MIN);
}

}  // namespace
}  // namespace vex::test
