#pragma once

#include <functional>
#include <string>

#include "foundation/ads/AdRequest.h"

// One full-screen interstitial advert for one ad unit; a new object for every load. Events are
// raised on the engine's thread, never inside the call that caused them.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded advert; does nothing when none is loaded.
    virtual void Show() = 0;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdLeavingApplication;
};
