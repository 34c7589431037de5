/*
 * Serves adverts without a network by turning each event into a timed wait on the host component.
 * The adverts it creates share its settings object and send their own events through Deliver too.
 */
#include "foundation/ads/LocalAdService.h"

#include "engine/core/Component.h"
#include "foundation/ads/LocalInterstitialAd.h"
#include "foundation/ads/LocalRewardedVideoAd.h"

LocalAdService::LocalAdService(vex::Component* host, Settings settings)
    : host(host), settings(std::make_shared<Settings>(std::move(settings))) {}

void LocalAdService::Initialize(std::function<void()> onInitialized) {
    Deliver(host, 0, std::move(onInitialized));
}

std::shared_ptr<RewardedVideoAd> LocalAdService::RewardedVideo() {
    if (!rewardedVideo) rewardedVideo = std::make_shared<LocalRewardedVideoAd>(host, settings);
    return rewardedVideo;
}

std::shared_ptr<InterstitialAd> LocalAdService::CreateInterstitial(const std::string&) {
    return std::make_shared<LocalInterstitialAd>(host, settings);
}

void LocalAdService::Deliver(const vex::Handle<vex::Component>& host, double seconds,
                             std::function<void()> event) {
    vex::Component* runner = host.Get();
    // Without a live host or with an empty callback nothing is scheduled and nobody is told, so a
    // caller must not wait on it.
    if (!runner || !event) return;
    runner->StartWait(seconds, true, std::move(event));
}
