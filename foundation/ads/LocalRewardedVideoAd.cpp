/*
 * Adds started and rewarded to the shared show sequence; rewarded comes before closed, so a closed
 * handler already knows the outcome.
 */
#include "foundation/ads/LocalRewardedVideoAd.h"

void LocalRewardedVideoAd::Show() {
    BeginShow(
        "rewarded video",
        [](LocalRewardedVideoAd& ad) {
            if (ad.OnAdStarted) ad.OnAdStarted();
        },
        [](LocalRewardedVideoAd& ad, bool watchedToEnd) {
            if (watchedToEnd && ad.OnAdRewarded) ad.OnAdRewarded("Reward", 1);
            if (ad.OnAdClosed) ad.OnAdClosed();
        });
}
