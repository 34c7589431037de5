/*
 * Computes a battle's pay in two growth steps, first by level and then by stars, and credits it to
 * the wallet in the hub. The amount is returned even when no wallet is there to take it.
 */
#include "foundation/services/RewardController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "foundation/hub/Master.h"
#include "foundation/wallet/StatsController.h"

int RewardController::StarRewardFor(int level, int stars) {
    // Truncated here as well as at the end, so the growth by stars starts from a whole number.
    float a = std::trunc(Master::IncreaseValues(static_cast<float>(starRewardBase), level,
                                                percentStarRewardPerLevel));
    return static_cast<int>(std::trunc(Master::IncreaseValues(a, stars, percentStarRewardPerStar)));
}

int RewardController::GemRewardFor(int level, int stars, bool firstClear) {
    // No truncation between the two growths.
    float a = Master::IncreaseValues(static_cast<float>(gemRewardBase), level,
                                     static_cast<float>(percentGemRewardPerLevel));
    a = Master::IncreaseValues(a, stars, percentGemRewardPerStar);
    if (firstClear) return static_cast<int>(std::trunc(a));
    // A grown amount of 4.5 pays 4 gems on a first clear; a replay gets 1.35, truncated to 1.
    float cut = a * 0.3f;
    return static_cast<int>(std::trunc(cut));
}

int RewardController::GetStarReward(int level, int stars) {
    int r = StarRewardFor(level, stars);
    if (StatsController* stats = Master::Stats.Get())
        stats->AddStar(r);
    else
        vex::Log::Warning("RewardController: no wallet to receive " + std::to_string(r) + " stars");
    return r;
}

int RewardController::GetGemReward(int level, int stars) {
    // With last level 4, level 5 is a first clear and level 4 a replay.
    int r = GemRewardFor(level, stars, StatsController::LastLevel() < level);
    if (StatsController* stats = Master::Stats.Get())
        stats->AddGem(r);
    else
        vex::Log::Warning("RewardController: no wallet to receive " + std::to_string(r) + " gems");
    return r;
}
