/*
 * Raises closed however the placeholder ended, so the watched-to-end flag goes unused.
 */
#include "foundation/ads/LocalInterstitialAd.h"

void LocalInterstitialAd::Show() {
    BeginShow("interstitial", nullptr, [](LocalInterstitialAd& ad, bool) {
        if (ad.OnAdClosed) ad.OnAdClosed();
    });
}
