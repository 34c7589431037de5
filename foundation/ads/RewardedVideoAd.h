#pragma once

#include <functional>
#include <string>

#include "foundation/ads/AdRequest.h"

// The advertising service's one shared rewarded-video object. Every event is raised on the
// engine's thread, never inside the call that caused it (a service whose SDK calls back on
// another thread queues the events to the engine thread first).
class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;

    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; does nothing when none is loaded.
    virtual void Show() = 0;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdStarted;
    // The service's own reward description; the game only logs it.
    std::function<void(const std::string& type, double amount)> OnAdRewarded;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdLeavingApplication;
};
