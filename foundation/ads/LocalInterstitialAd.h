#pragma once

#include "foundation/ads/InterstitialAd.h"
#include "foundation/ads/LocalAd.h"

// The stand-in's interstitial: Show raises opening, puts up the placeholder, and raises closed
// when it goes (by its time or its close button). Each show uses up the loaded advert.
class LocalInterstitialAd : public LocalAd<LocalInterstitialAd, InterstitialAd> {
public:
    using LocalAd::LocalAd;
    void LoadAd(const AdRequest&) override { BeginLoad(); }
    void Show() override;
};
