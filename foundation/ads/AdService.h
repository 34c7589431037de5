#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/ads/InterstitialAd.h"
#include "foundation/ads/RewardedVideoAd.h"

// The advertising service as the advert controller uses it: a real advert SDK implements this,
// and LocalAdService stands in for one. Every callback runs on the engine's thread.
class AdService {
public:
    virtual ~AdService() = default;

    // `onInitialized` runs once the service is ready (later, on the engine's thread).
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // The one rewarded-video object of the service, shared by every caller.
    virtual std::shared_ptr<RewardedVideoAd> RewardedVideo() = 0;
    // A new, unloaded interstitial for `adUnitId`.
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
};
