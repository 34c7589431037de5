/*
 * Keeps a shop tile in step with whether a rewarded video is ready, by polling the advert
 * controller on a timer. Awake finds the widgets that Refresh paints, so it has to run before the
 * first refresh in Start. A tap only names the reward and starts the video; nothing is paid here.
 */
#include "menus/shop/ClickRewardADS.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/ads/AdControl.h"
#include "foundation/ads/RewardedVideoAd.h"
#include "foundation/hub/Master.h"
#include "foundation/services/LanguageGroup.h"
#include "foundation/shell/Widgets.h"

const vex::MessageTable& ClickRewardADS::Messages() const {
    static const vex::MessageTable table =
        vex::MessageTable::Of<ClickRewardADS>({{"showRewardAD", &ClickRewardADS::showRewardAD}});
    return table;
}

const std::string& ClickRewardADS::Caption(bool loaded, int group) {
    static const std::string captions[2][3] = {{"目前无视频", "目前無影片", "Not Available"},
                                               {"观看视频", "觀看影片", "Watch Video"}};
    // A group outside 0 to 2 falls back to English: not loaded with group 5 reads "Not Available".
    return captions[loaded ? 1 : 0][group < 0 || group > 2 ? 2 : group];
}

void ClickRewardADS::Awake() {
    icon = Widgets::Find<vex::UITexture>(gameObject(), "Icon");
    priceLabel = Widgets::Find<vex::UILabel>(gameObject(), "PriceLabel");
}

void ClickRewardADS::Update() {
    refreshTimer += float(vex::Time::DeltaTime());
    if (refreshTimer > kRefreshSeconds) {
        Refresh();
        // Restarts from zero, so the overshoot of a long frame is dropped and not carried into the
        // next wait.
        refreshTimer = 0;
    }
}

void ClickRewardADS::Refresh() {
    if (type != "Gem" && type != "Star") return;
    AdControl* ads = AdControl::control.Get();
    const bool loaded = ads && ads->rewardBasedVideo && ads->rewardBasedVideo->IsLoaded();
    // Asked again on every refresh until a video is loaded.
    if (!loaded && ads) ads->RequestRewardBasedVideo();
    const LanguageGroup group = ads ? ads->Group() : LanguageGroup::EN;
    if (vex::UILabel* label = priceLabel.Get()) {
        label->SetText(Caption(loaded, int(group)));
        if (ads) label->SetFont(PickByGroup(group, ads->fontCN, ads->fontTW, ads->fontEN));
    }
    if (vex::UITexture* picture = icon.Get())
        picture->SetTexture("Textures/UI/Menu/ProductsIcon/" + type + (loaded ? "_04" : "_NoAD"));
}

void ClickRewardADS::showRewardAD() {
    vex::Log::Info("Show Rewarded Video");
    AdControl* ads = AdControl::control.Get();
    if (!ads) return;
    // The controller holds a single reward type, which the menu's own advert buttons also write,
    // so it is set just before each showing.
    ads->rewardType = type;
    ads->showRewardedAd();
}
