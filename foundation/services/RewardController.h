#pragma once

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// The stars and gems a won battle pays. Both grow with the level's number and with the stars
// earned (1 to 3); a level completed before pays 30 % of the gems and the full stars.
//
// Static operations; the component itself does nothing and no scene needs one. The result
// dialog calls GetGemReward, then GetStarReward, and only then raises the last level: the gem
// reward tells a first clear from a replay by lastLevel.
class RewardController : public vex::Component {
public:
    static constexpr int starRewardBase = 50;
    static constexpr float percentStarRewardPerLevel = 10;
    static constexpr float percentStarRewardPerStar = 15;
    static constexpr int gemRewardBase = 3;
    static constexpr int percentGemRewardPerLevel = 5;
    static constexpr float percentGemRewardPerStar = 10;

    static void Fields(vex::FieldTable<RewardController>&) {}
    VEX_COMPONENT(RewardController)

    // Computes the star reward of (level, stars), adds it to the wallet's Star (through its
    // setter, so quest counter "09" grows) and returns it.
    static int GetStarReward(int level, int stars);
    // Computes the gem reward, cut to 30 % unless `level` is above lastLevel, adds it to the
    // wallet's Gem (counter "08") and returns it.
    static int GetGemReward(int level, int stars);

    // The amounts alone, without paying; `firstClear` selects the full gem reward.
    static int StarRewardFor(int level, int stars);
    static int GemRewardFor(int level, int stars, bool firstClear);
};
