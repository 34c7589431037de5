/*
 * Runs the adverts from configuration to payout. Awake claims the single slot and calls InitAds,
 * which reads the ad unit ids, creates the service and requests the rewarded video; Start then
 * loads the first interstitial. Callbacks given to the service and its adverts go through handles
 * to this controller. Closing an advert of either kind requests the next one, so the cycle keeps
 * itself going. The word and font lookups at the end depend only on the language read in Awake.
 */
#include "foundation/ads/AdControl.h"
#include "foundation/hub/HubSlot.h"

#include <iterator>
#include <stdexcept>

#include <cstdio>
#include <pugixml.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "foundation/hub/Master.h"
#include "foundation/wallet/StatsController.h"
#include "foundation/ads/LocalAdService.h"

vex::Handle<AdControl> AdControl::control;
std::function<std::unique_ptr<AdService>(AdControl&)> AdControl::serviceFactory;

namespace {
// Resource path without extension; LoadConfig adds ".xml" only for its log messages.
constexpr const char* kConfigPath = "Config/Ads";

// Turns a byte offset into a 1-based line number by counting the newlines before it: in
// "<Ads>\n<X/>" offset 6 has one newline before it and gives 2. An offset past the end counts the
// whole text, and a negative one gives 1.
int LineOf(const std::string& text, ptrdiff_t offset) {
    int line = 1;
    for (ptrdiff_t i = 0; i < offset && i < ptrdiff_t(text.size()); ++i)
        if (text[size_t(i)] == '\n') ++line;
    return line;
}
}  // namespace

void AdControl::Awake() {
    // Read once per run: a change of the device language shows at the next launch.
    AssignLanguage = vex::Application::SystemLanguage();
    // A false result means another controller already holds `control`, so this copy must not
    // create a second service.
    if (!HubSlot::Claim(control, this, HubSlot::Rule::KeptAliveCopyDestroyed)) return;
    InitAds();
}

void AdControl::Start() {
    // A copy that lost the claim never ran InitAds and has nothing to load with.
    if (control.Get() != this) return;
    LoadInterstitialAd();
}

void AdControl::OnDestroy() {
    CancelInvoke();
    StopAllRoutines();
}

// The two parameters arrive holding the default timings and are overwritten only by valid values,
// so an early return leaves them usable. The ids go straight into the members.
void AdControl::LoadConfig(double& loadDelaySeconds, double& showSeconds) {
    std::optional<std::string> text = vex::Resources::LoadText(kConfigPath);
    if (!text) {
        vex::Log::Error(std::string("AdControl: no advert configuration at ") + kConfigPath +
                        ".xml; adverts load with empty ad unit ids");
        return;
    }
    const std::string file = std::string(kConfigPath) + ".xml";
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
    if (!parsed) {
        vex::Log::Error(file + ":" + std::to_string(LineOf(*text, parsed.offset)) + ": " +
                        parsed.description());
        return;
    }
    pugi::xml_node root = doc.child("Ads");
    if (!root) {
        vex::Log::Error(file + ":1: the root element must be <Ads>");
        return;
    }
    // A missing attribute reads as an empty string, which replaces whatever the id held before.
    // That is only a warning, and reading goes on.
    rewardedVideoAdUnitId = root.attribute("rewardedVideoAdUnitId").as_string();
    interstitialAdUnitId = root.attribute("interstitialAdUnitId").as_string();
    if (rewardedVideoAdUnitId.empty() || interstitialAdUnitId.empty())
        vex::Log::Warning(file + ":" + std::to_string(LineOf(*text, root.offset_debug())) +
                          ": <Ads> lacks rewardedVideoAdUnitId or interstitialAdUnitId");
    if (pugi::xml_node local = root.child("LocalService")) {
        // Each timing is checked by itself: loadDelaySeconds="-1" is logged and keeps its default,
        // while a showSeconds="3" beside it is still taken. An absent attribute keeps the default
        // without a log line.
        auto number = [&](const char* name, double& out) {
            pugi::xml_attribute a = local.attribute(name);
            if (!a) return;
            float value = 0;
            if (!vex::FieldParse::ParseFloat(a.as_string(), value) || value < 0) {
                vex::Log::Error(file + ":" + std::to_string(LineOf(*text, local.offset_debug())) +
                                ": <LocalService> " + name + "=\"" + a.as_string() +
                                "\" is not a number of seconds");
                return;
            }
            out = value;
        };
        number("loadDelaySeconds", loadDelaySeconds);
        number("showSeconds", showSeconds);
    }
}

// The order matters: the configuration comes first because the request at the end uses the
// rewarded id, and the handlers are attached before that request so that its load result finds
// them in place.
void AdControl::InitAds() {
    LocalAdService::Settings settings;
    LoadConfig(settings.loadDelaySeconds, settings.showSeconds);
    // A service made by the factory gets the controller only; the timings read above go to the
    // local service alone.
    service =
        serviceFactory ? serviceFactory(*this) : std::make_unique<LocalAdService>(this, settings);
    vex::Handle<AdControl> self(this);
    service->Initialize([self] {
        if (AdControl* c = self.Get()) c->OnAdsInitialized();
    });
    rewardBasedVideo = service->RewardedVideo();
    RewardAdEvent();
    RequestRewardBasedVideo();
    vex::Log::Info("Advertising service initialised");
}

// Wraps a member function as a callback that looks the controller up at call time. Once the
// controller is gone the handle gives null and the event is dropped. A captured `this` would
// dangle there.
std::function<void()> AdControl::Bind(void (AdControl::*handler)()) {
    vex::Handle<AdControl> self(this);
    return [self, handler] {
        if (AdControl* c = self.Get()) (c->*handler)();
    };
}

// Same wrapping for handlers that take a message; the handler's signature selects the overload.
std::function<void(const std::string&)> AdControl::Bind(
    void (AdControl::*handler)(const std::string&)) {
    vex::Handle<AdControl> self(this);
    return [self, handler](const std::string& message) {
        if (AdControl* c = self.Get()) (c->*handler)(message);
    };
}

// Dereferences rewardBasedVideo without a test, so InitAds must have set it first. The same video
// object is reused for later requests, so attaching once is enough.
void AdControl::RewardAdEvent() {
    RewardedVideoAd& video = *rewardBasedVideo;
    video.OnAdLoaded = Bind(&AdControl::HandleRewardBasedVideoLoaded);
    video.OnAdFailedToLoad = Bind(&AdControl::HandleRewardBasedVideoFailedToLoad);
    video.OnAdOpening = Bind(&AdControl::HandleRewardBasedVideoOpened);
    video.OnAdStarted = Bind(&AdControl::HandleRewardBasedVideoStarted);
    vex::Handle<AdControl> self(this);
    // Bind has no form for a type and an amount, so this callback repeats its handle check by
    // hand.
    video.OnAdRewarded = [self](const std::string& type, double amount) {
        if (AdControl* c = self.Get()) c->HandleRewardBasedVideoRewarded(type, amount);
    };
    video.OnAdClosed = Bind(&AdControl::HandleRewardBasedVideoClosed);
    video.OnAdLeavingApplication = Bind(&AdControl::HandleRewardBasedVideoLeftApplication);
}

void AdControl::RequestRewardBasedVideo() {
    if (!rewardBasedVideo) return;
    rewardBasedVideo->LoadAd(AdRequest::Builder().Build(), rewardedVideoAdUnitId);
}

void AdControl::showRewardedAd() {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
}

// A call that finds nothing loaded only starts a load; showing that advert takes another call once
// it is ready.
void AdControl::ShowInterstitialAd() {
    if (interstitial && interstitial->IsLoaded())
        interstitial->Show();
    else
        LoadInterstitialAd();
}

void AdControl::LoadInterstitialAd() {
    // The service is null until InitAds has run.
    if (!service) return;
    // Unlike the rewarded video, every load makes a new object, so the handlers have to be
    // attached again each time, before LoadAd.
    interstitial = service->CreateInterstitial(interstitialAdUnitId);
    interstitial->OnAdLoaded = Bind(&AdControl::HandleOnAdLoaded);
    interstitial->OnAdFailedToLoad = Bind(&AdControl::HandleOnAdFailedToLoad);
    interstitial->OnAdOpening = Bind(&AdControl::HandleOnAdOpened);
    interstitial->OnAdClosed = Bind(&AdControl::HandleOnAdClosed);
    interstitial->OnAdLeavingApplication = Bind(&AdControl::HandleOnAdLeavingApplication);
    interstitial->LoadAd(AdRequest::Builder().Build());
}

// Only sets the flag; no advert is requested or drawn here.
void AdControl::ShowBannerAD() {
    bannerView = true;
}
void AdControl::RemoveBannerAD() {
    bannerView = false;
}

void AdControl::HandleRewardBasedVideoLoaded() {
    vex::Log::Info("HandleRewardBasedVideoLoaded event received");
}

void AdControl::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    vex::Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void AdControl::HandleRewardBasedVideoOpened() {
    vex::Log::Info("HandleRewardBasedVideoOpened event received");
}

void AdControl::HandleRewardBasedVideoStarted() {
    vex::Log::Info("HandleRewardBasedVideoStarted event received");
}

// The payout is chosen when the reward arrives, not when the video was shown, so a change of
// rewardType during playback changes what is paid.
void AdControl::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
    char number[64];
    // Drops trailing zeros: 10.0 is logged as "10", where std::to_string would give "10.000000".
    std::snprintf(number, sizeof number, "%.15g", amount);
    vex::Log::Info(std::string("HandleRewardBasedVideoRewarded event received for ") + number +
                   " " + type);
    StatsController* wallet = Master::Stats.Get();
    if (!wallet) {
        vex::Log::Warning("AdControl: no wallet registered; the video reward is lost");
        return;
    }
    // Exact, case-sensitive match: "Gem" pays kVideoGems, while "gem" or an empty string pays
    // kVideoStars.
    const bool gems = rewardType == "Gem";
    if (gems)
        wallet->AddGem(kVideoGems);
    else
        wallet->AddStar(kVideoStars);
    // The shop panel answers these by name when it is the one on screen.
    if (vex::GameObject* shop = gameObject()->GetWorld().Find("ShopPanel"))
        gameObject()->GetWorld().SendMessage(shop, gems ? "showGotGemMsg" : "showGotStarMsg");
}

void AdControl::HandleRewardBasedVideoClosed() {
    vex::Log::Info("HandleRewardBasedVideoClosed event received");
    // Requests the next video whether or not this one paid a reward.
    RequestRewardBasedVideo();
}

void AdControl::HandleRewardBasedVideoLeftApplication() {
    vex::Log::Info("HandleRewardBasedVideoLeftApplication event received");
}

void AdControl::HandleOnAdLoaded() {
    vex::Log::Info("HandleAdLoaded event received");
}

void AdControl::HandleOnAdFailedToLoad(const std::string& message) {
    vex::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void AdControl::HandleOnAdOpened() {
    vex::Log::Info("HandleAdOpened event received");
}

void AdControl::HandleOnAdClosed() {
    vex::Log::Info("HandleAdClosed event received");
    LoadInterstitialAd();
}

void AdControl::HandleOnAdLeavingApplication() {
    vex::Log::Info("HandleAdLeavingApplication event received");
}

namespace {
// Columns run en, cn, tw, while PickByGroup takes cn, tw, en; getWording does the reordering.
struct Wording {
    const char* en;
    const char* cn;
    const char* tw;
};
// Callers address rows by position, so a new row belongs at the end; inserting one would shift the
// later indexes. The "(0 to 7)" in getWording's exception text is written by hand and must follow
// the row count.
constexpr Wording kWordings[] = {
    {"Damage", "攻击力", "攻擊力"},
    {"Health", "血量", "血量"},
    {"AttackSpeed", "攻击速度", "攻擊速度"},
    {"Range", "攻击范围", "攻擊範圍"},
    {"Critical", "临危能力", "臨危能力"},
    {"You can't upgrade this ability", "此能力无法升级", "此能力無法升級"},
    {"Level", "关卡", "關卡"},
    {"Get", "获得", "獲得"},
};
}  // namespace

std::string AdControl::getWording(int index) const {
    if (index < 0 || index >= int(std::size(kWordings)))
        throw std::out_of_range("getWording: no word " + std::to_string(index) + " (0 to 7)");
    const Wording& w = kWordings[index];
    // For index 6 the candidates are "关卡", "關卡" and "Level", and the group picks one.
    return PickByGroup(Group(), w.cn, w.tw, w.en);
}

const std::string& AdControl::getFont() const {
    // Passing addresses makes the returned reference point at the member itself, not at a
    // temporary copy; it stays valid as long as the controller does.
    return *PickByGroup(Group(), &fontCN, &fontTW, &fontEN);
}
