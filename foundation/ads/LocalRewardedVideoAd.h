#pragma once

#include <string>

#include "foundation/ads/LocalAd.h"
#include "foundation/ads/RewardedVideoAd.h"

// The stand-in's rewarded video. Show raises opening and started, puts up the placeholder, and
// when the placeholder's time runs out raises rewarded (type "Reward", amount 1) and then
// closed; a placeholder closed early raises closed only. Each show uses up the loaded video.
class LocalRewardedVideoAd : public LocalAd<LocalRewardedVideoAd, RewardedVideoAd> {
public:
    using LocalAd::LocalAd;
    void LoadAd(const AdRequest&, const std::string&) override { BeginLoad(); }
    void Show() override;
};
