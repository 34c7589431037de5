#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/ads/AdService.h"
#include "foundation/services/LanguageGroup.h"

// The advert controller: loads an interstitial and a rewarded video, shows them when asked,
// logs every event of the advertising service, and pays a watched video into the wallet. It
// also holds the run's language setting, read from the device when the first controller wakes.
//
// One instance for the whole run, kept in `control` (not in a hub slot): the first controller
// to wake keeps its object alive across scene loads and starts the service; a later copy
// destroys its own object. All handlers run on the engine's thread (the service's contract).
//
// The two ad unit ids are configuration, read from "Config/Ads" (resources/Config/Ads.xml):
//   <Ads rewardedVideoAdUnitId="..." interstitialAdUnitId="...">
//     <LocalService loadDelaySeconds="0.5" showSeconds="3"/>   (the stand-in's timings)
//   </Ads>
class AdControl : public vex::Component {
public:
    static vex::Handle<AdControl> control;
    // Makes the advertising service for the first controller; none means the local stand-in.
    // Tests and a real advert SDK put theirs here before the controller wakes.
    static std::function<std::unique_ptr<AdService>(AdControl& host)> serviceFactory;

    bool bannerView = false;  // a banner is up; nothing in the game shows one
    std::shared_ptr<InterstitialAd> interstitial;
    // The device language as the platform reported it at wake, unchanged.
    vex::DeviceLanguage AssignLanguage = vex::DeviceLanguage::English;
    // What the next rewarded video pays: "Gem" 50 gems, any other value 500 stars.
    std::string rewardType = "Gem";
    std::shared_ptr<RewardedVideoAd> rewardBasedVideo;

    std::string rewardedVideoAdUnitId;
    std::string interstitialAdUnitId;

    // The fonts of the three groups (font resource names; scene values).
    std::string fontCN = "Fonts/CN";
    std::string fontTW = "Fonts/TW";
    std::string fontEN = "Fonts/Millennia1";

    static constexpr int kVideoGems = 50;
    static constexpr int kVideoStars = 500;

    static void Fields(vex::FieldTable<AdControl>& t) {
        t.Field("fontCN", &AdControl::fontCN).Field("fontTW", &AdControl::fontTW).Field("fontEN", &AdControl::fontEN);
    }
    VEX_COMPONENT(AdControl)
    // The first controller registers, survives scene loads and starts the service; a later one
    // destroys its object. Both read the device language.
    void Awake() override;
    // Before the first frame: the first interstitial load.
    void Start() override;
    void OnDestroy() override;

    // The text group of AssignLanguage (foundation/services/LanguageGroup.h).
    LanguageGroup Group() const { return LanguageGroupOf(AssignLanguage); }

    // Entry `index` (0 to 7) of the small word table in the current group; an index outside
    // the table throws std::out_of_range.
    std::string getWording(int index) const;
    // The font of the current group.
    const std::string& getFont() const;

    // --- Adverts ---
    void InitAds();
    void OnAdsInitialized() {}
    void RewardAdEvent();
    void RequestRewardBasedVideo();
    // Shows the loaded rewarded video; nothing (and no request) when none is loaded.
    void showRewardedAd();
    // Shows the loaded interstitial, or starts loading one when none is loaded.
    void ShowInterstitialAd();
    // A new interstitial with its five handlers, loaded with an empty request; the previous
    // one is dropped.
    void LoadInterstitialAd();
    void ShowBannerAD();
    void RemoveBannerAD();

    // --- Event handlers (each writes its log line) ---
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    // Pays by `rewardType`; the service's own type and amount are only logged.
    void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    AdService* Service() const { return service.get(); }

private:
    // Reads the ad unit ids and the stand-in's timings; a missing or malformed file is logged
    // with its line and leaves the defaults.
    void LoadConfig(double& loadDelaySeconds, double& showSeconds);
    // Handlers capture a handle, so an advert that outlives the controller calls nothing.
    std::function<void()> Bind(void (AdControl::*handler)());
    std::function<void(const std::string&)> Bind(void (AdControl::*handler)(const std::string&));

    std::unique_ptr<AdService> service;
};
