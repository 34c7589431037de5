#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "foundation/ads/AdService.h"

namespace vex {
class Component;
}

// The advertising service on this machine, with no network: a load succeeds after a short
// delay (or fails, when told to), and showing an advert puts up the full-screen placeholder
// for a few seconds. Every event is a timed routine of the host component on real time, so
// events arrive on the engine's thread, on a later frame than the call, also while the time
// scale is 0, and stop when the host is destroyed.
class LocalAdService : public AdService {
public:
    struct Settings {
        double loadDelaySeconds = 0.5;  // real seconds from a load to its loaded event
        double showSeconds = 3.0;       // real seconds the placeholder stays up
        bool failLoads = false;         // every load fails, with `failMessage`
        std::string failMessage = "No fill from the local advert service";
    };

    LocalAdService(vex::Component* host, Settings settings);

    void Initialize(std::function<void()> onInitialized) override;
    std::shared_ptr<RewardedVideoAd> RewardedVideo() override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

    // Shared with every advert the service made, so tests can change them on the way.
    Settings& GetSettings() { return *settings; }

    // Runs `event` after `seconds` of real time as a routine of `host`; dropped when the host
    // is gone. Never runs within this call, so a caller never meets its own events re-entering.
    static void Deliver(const vex::Handle<vex::Component>& host, double seconds,
                        std::function<void()> event);

private:
    vex::Handle<vex::Component> host;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<RewardedVideoAd> rewardedVideo;
};
