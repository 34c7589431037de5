/*
 * Runs the advert controller against the local service and compares what reaches the wallet, the
 * shop messages and the log. The fixture clears the static slots, creates the wallet and then the
 * controller, and steps one frame, so a test begins with the start-up loads still running. From
 * there it advances time with Seconds and reads the logged events with Events, which also empties
 * the log, so the order of these calls decides what is seen. The later tests look into the
 * placeholder's object tree, and one maps device languages without the fixture.
 */
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/device/WallClock.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/wallet/StatsController.h"
#include "foundation/ads/AdControl.h"
#include "foundation/ads/AdPlaceholder.h"
#include "foundation/ads/LocalAdService.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace vex::test {
namespace {

// Stands in for the shop panel: answers the two reward messages by name.
class ShopProbe : public Component {
public:
    // One entry per message received, in order, so a reward announced twice would show up as two
    // entries.
    std::vector<std::string> shown;
    static void Fields(FieldTable<ShopProbe>&) {}
    VEX_COMPONENT(ShopProbe)
    void showGotGemMsg() { shown.push_back("gem"); }
    void showGotStarMsg() { shown.push_back("star"); }
    // The table is built on the first call and shared by all probes. Its strings are what a
    // sender's message name is matched against, so they must stay as they are even if the methods
    // are renamed.
    const MessageTable& Messages() const override {
        static const MessageTable table =
            MessageTable::Of<ShopProbe>({{"showGotGemMsg", &ShopProbe::showGotGemMsg},
                                         {"showGotStarMsg", &ShopProbe::showGotStarMsg}});
        return table;
    }
};

// The controller on the local stand-in service, with its default timings: loads take 0.5 s of
// real time and a shown advert stays up 3 s. The engine steps 0.1 s.
class Ads : public EngineTest {
protected:
    Ads() : EngineTest(0.1) {
        // The static slots outlive a test, so they are emptied before the new wallet and
        // controller are created. The log is cleared before that too, which leaves the
        // controller's own start-up lines in it for the tests to find.
        RegisterFoundationComponents();
        AdControl::control.Reset();
        AdControl::serviceFactory = nullptr;
        Master::Stats.Reset();
        // Pins the clock so that no result depends on when the tests run; the destructor hands it
        // back to real time.
        WallClock::Set(1'741'539'942);
        Log::ClearHistory();
        wallet = world().CreateObject("Stats")->AddComponent<StatsController>();
        ads = world().CreateObject("AdControl")->AddComponent<AdControl>();
        Frames(1);
    }
    ~Ads() override {
        AdControl::control.Reset();
        WallClock::UseRealTime();
    }
    // Turns seconds into 0.1 s frames, rounded, plus one extra so that a timer due exactly at the
    // end has fired. 0.5 gives 5 + 1 = 6 frames and 3.1 gives 31 + 1 = 32. The factor 10 belongs
    // to the step passed to EngineTest; change both together.
    void Seconds(double s) { Frames(int(s * 10 + 0.5) + 1); }
    // Holds only while the controller runs on a LocalAdService, which the null serviceFactory set
    // in the constructor leads to.
    LocalAdService& Local() { return *dynamic_cast<LocalAdService*>(ads->Service()); }
    // The advert event lines logged since the last call, in order.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const std::string& line : Log::History())
            if (line.rfind("Handle", 0) == 0) out.push_back(line);
        // Empties the whole history, not just the lines returned, so a later Log::Contains sees
        // only what was logged after this call.
        Log::ClearHistory();
        return out;
    }

    StatsController* wallet;
    AdControl* ads;
};

TEST_F(Ads, StartUpLoadsAVideoAndAnInterstitial) {
    EXPECT_TRUE(Log::Contains("Advertising service initialised"));
    // The video's event is expected before the interstitial's, so the order of the two start-up
    // requests is part of the check.
    Seconds(0.5);
    EXPECT_TRUE(ads->rewardBasedVideo->IsLoaded());
    EXPECT_TRUE(ads->interstitial->IsLoaded());
    EXPECT_EQ(Events(), (std::vector<std::string>{"HandleRewardBasedVideoLoaded event received",
                                                  "HandleAdLoaded event received"}));
}

TEST_F(Ads, AWatchedVideoPaysByTheCallersTypeAndLoadsTheNext) {
    GameObject* shopObject = world().CreateObject("ShopPanel");
    ShopProbe* shop = shopObject->AddComponent<ShopProbe>();
    // Only the exact text "Gem" pays gems. The empty string and the lower-case "gem" both fall
    // through to the 500 stars.
    struct Case {
        const char* rewardType;
        int gems, stars;
        const char* message;
    } cases[] = {{"Gem", 50, 0, "gem"},
                 {"Star", 0, 500, "star"},
                 {"", 0, 500, "star"},
                 {"gem", 0, 500, "star"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewardType);
        // Lets the start-up load finish in the first round; later rounds already have the video
        // requested after the previous one closed.
        Seconds(0.5);
        ASSERT_TRUE(ads->rewardBasedVideo->IsLoaded());
        // The wallet keeps growing from case to case, so each round compares against its own
        // starting amounts.
        const int gem = wallet->Gem(), star = wallet->Star();
        shop->shown.clear();
        Events();
        ads->rewardType = c.rewardType;
        ads->showRewardedAd();
        // Just past the 3 s the advert stays up, but short of the next load's end, which the wait
        // further down covers.
        Seconds(3.1);
        EXPECT_EQ(wallet->Gem(), gem + c.gems);
        EXPECT_EQ(wallet->Star(), star + c.stars);
        EXPECT_EQ(shop->shown, std::vector<std::string>{c.message});
        Seconds(0.5);
        EXPECT_EQ(Events(),
                  (std::vector<std::string>{"HandleRewardBasedVideoOpened event received",
                                            "HandleRewardBasedVideoStarted event received",
                                            "HandleRewardBasedVideoRewarded event received for 1 "
                                            "Reward",
                                            "HandleRewardBasedVideoClosed event received",
                                            "HandleRewardBasedVideoLoaded event received"}));
    }
}

TEST_F(Ads, WithoutTheShopPanelTheRewardStillStands) {
    Seconds(0.5);
    ads->rewardType = "Gem";
    // Calls the handler directly, with no advert and no ShopProbe in the world. The amount and its
    // unit reach only the log: the wallet gets 50 gems per call, whether 10 or 2.5 is reported.
    ads->HandleRewardBasedVideoRewarded("coins", 10);
    EXPECT_EQ(wallet->Gem(), 50);
    EXPECT_TRUE(Log::Contains("HandleRewardBasedVideoRewarded event received for 10 coins"));
    ads->HandleRewardBasedVideoRewarded("coins", 2.5);
    EXPECT_TRUE(Log::Contains("event received for 2.5 coins"));
    EXPECT_EQ(wallet->Gem(), 100);
}

TEST_F(Ads, ClosingTheVideoEarlyPaysNothing) {
    Seconds(0.5);
    ads->showRewardedAd();
    Seconds(0.5);
    ASSERT_NE(AdPlaceholder::Current(), nullptr);
    AdPlaceholder::Current()->Close();
    // Runs on past the moment the video would have ended by itself, so a reward paid late would be
    // caught as well.
    Seconds(3);
    EXPECT_EQ(wallet->Gem(), 0);
    EXPECT_FALSE(Log::Contains("HandleRewardBasedVideoRewarded"));
    EXPECT_TRUE(Log::Contains("HandleRewardBasedVideoClosed event received"));
}

TEST_F(Ads, ShowingWithNothingLoaded) {
    // Set after the start-up loads began, the flag still decides how the video's load ends:
    // showRewardedAd finds nothing to show further down.
    Local().GetSettings().failLoads = true;
    Local().GetSettings().failMessage = "offline";
    ads->RequestRewardBasedVideo();  // already loading from the start: ignored
    Seconds(0.5);
    // Throws away the events of the start-up loads, so that only the interstitial requested next
    // is counted.
    Events();
    ads->LoadInterstitialAd();
    Seconds(0.5);
    EXPECT_EQ(Events(), std::vector<std::string>{
                            "HandleFailedToReceiveAd event received with message: offline"});
    // A video: nothing shown and nothing requested.
    ads->showRewardedAd();
    Seconds(1);
    EXPECT_TRUE(Events().empty());
    // An interstitial: nothing shown, one load started per call.
    ads->ShowInterstitialAd();
    ads->ShowInterstitialAd();  // a load is running: the stand-in ignores the second
    Seconds(1);
    EXPECT_EQ(Events(), std::vector<std::string>{
                            "HandleFailedToReceiveAd event received with message: offline"});
    // With loads succeeding again, a single request is enough to recover; no earlier failure
    // blocks it.
    Local().GetSettings().failLoads = false;
    ads->RequestRewardBasedVideo();
    Seconds(0.5);
    EXPECT_EQ(Events(), std::vector<std::string>{"HandleRewardBasedVideoLoaded event received"});
}

TEST_F(Ads, AClosedInterstitialIsReplacedAtOnce) {
    Seconds(0.5);
    Events();
    // Three rounds show that the replacement is itself replaced after it closes, not just the
    // advert loaded at start-up.
    for (int result = 0; result < 3; ++result) {
        ads->ShowInterstitialAd();
        Seconds(3.1);
        Seconds(0.5);
        EXPECT_EQ(Events(), (std::vector<std::string>{"HandleAdOpened event received",
                                                      "HandleAdClosed event received",
                                                      "HandleAdLoaded event received"}))
            << result;
    }
}

TEST_F(Ads, EventsArriveWhileTheTimeScaleIsZero) {
    Time::SetTimeScale(0);
    Seconds(0.5);
    // EXPECT rather than ASSERT, so a failure still reaches the line that restores the time scale.
    EXPECT_TRUE(ads->interstitial->IsLoaded());
    Time::SetTimeScale(1);
}

TEST_F(Ads, ASecondControllerLeavesTheFirstOnesLanguageAlone) {
    // Changed only after the first controller has woken; its group must stay what it was then.
    engine.language = DeviceLanguage::ChineseTraditional;
    world().CreateObject("AdControl2")->AddComponent<AdControl>();
    Frames(1);
    EXPECT_EQ(ads->Group(), LanguageGroup::EN);  // read once, at its own wake
}

TEST(AdLanguage, DeviceLanguageMapsToThreeGroups) {
    EXPECT_EQ(LanguageGroupOf(DeviceLanguage::ChineseSimplified), LanguageGroup::CN);
    EXPECT_EQ(LanguageGroupOf(DeviceLanguage::ChineseTraditional), LanguageGroup::TW);
    EXPECT_EQ(LanguageGroupOf(DeviceLanguage::English), LanguageGroup::EN);
    // The locale readings the platform hands over.
    EXPECT_EQ(LanguageGroupOf(LanguageFromLocale("zh")), LanguageGroup::CN);
    // The encoding suffix plays no part, and a bare "zh" counts as simplified. Languages other
    // than Chinese, here Japanese and French, end in the EN group.
    EXPECT_EQ(LanguageGroupOf(LanguageFromLocale("zh_CN.UTF-8")), LanguageGroup::CN);
    EXPECT_EQ(LanguageGroupOf(LanguageFromLocale("zh_TW.UTF-8")), LanguageGroup::TW);
    EXPECT_EQ(LanguageGroupOf(LanguageFromLocale("ja_JP.UTF-8")), LanguageGroup::EN);
    EXPECT_EQ(LanguageGroupOf(LanguageFromLocale("fr_FR")), LanguageGroup::EN);
}

// The placeholder on screen: above everything, counting down, its close button ending the
// video early (no reward) and taking the picture away.
TEST_F(Ads, ThePlaceholderShowsACountdownAndItsCloseButtonEndsItEarly) {
    RegisterEngineComponents();
    Seconds(0.5);
    ads->rewardType = "Gem";
    ads->showRewardedAd();
    Seconds(0.2);
    GameObject* view = world().Find("AdPlaceholder");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(world().Find("AdPlaceholder/BlockTouch"), nullptr);  // touches behind are blocked
    // Points at the label's own string, so the second comparison sees the new text without another
    // lookup. It must not be read after the close, when the label is gone.
    const std::string* countdown =
        world().Find("AdPlaceholder/Card/Countdown")->GetComponent<UILabel>()->ShownText();
    // About 0.3 s have passed, and the remaining 2.7 s are shown as 3.
    EXPECT_EQ(*countdown, "Closes in 3 s");
    Seconds(1);
    EXPECT_EQ(*countdown, "Closes in 2 s");
    world().SendMessage(view, "Close_OnClick");
    Seconds(0.2);
    EXPECT_EQ(world().Find("AdPlaceholder"), nullptr);
    EXPECT_EQ(wallet->Gem(), 0);
}

// The card is a house advert of the game's shop in the player's language from its first frame,
// and its close button takes a tap on that frame.
TEST_F(Ads, ThePlaceholderSpeaksThePlayersLanguageAndClosesFromItsFirstFrame) {
    RegisterEngineComponents();
    struct Case {
        DeviceLanguage language;
        const char* title;
        const char* countdown;
        const char* font;
    } cases[] = {{DeviceLanguage::English, "Gems for the front line!", "Closes in 3 s", "Fonts/Millennia1"},
                 {DeviceLanguage::ChineseSimplified, "前线急需宝石！", "3 秒后关闭", "Fonts/CN"},
                 {DeviceLanguage::ChineseTraditional, "前線急需寶石！", "3 秒後關閉", "Fonts/TW"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ads->AssignLanguage = c.language;
        // The first round waits for the start-up video, the later ones for the load that follows
        // the previous close.
        Seconds(0.6);  // the next video is loaded
        ads->rewardType = "Gem";
        ads->showRewardedAd();
        Frames(1);  // the frame the service shows it on
        GameObject* view = world().Find("AdPlaceholder");
        ASSERT_NE(view, nullptr);
        auto text = [&](const char* path) {
            return world().Find(std::string("AdPlaceholder/Card/") + path)->GetComponent<UILabel>();
        };
        EXPECT_EQ(text("Ribbon/Title")->Text(), c.title);
        EXPECT_EQ(text("Countdown")->Text(), c.countdown);
        EXPECT_EQ(text("Countdown")->font, c.font);
        EXPECT_EQ(text("Kind")->font, c.font);
        // Clicked without another frame in between, so the button has to work on the very frame
        // the card appears.
        world().Find("AdPlaceholder/Card/Button_Close")->GetComponent<UIButton>()->OnClick();
        Frames(1);
        EXPECT_EQ(world().Find("AdPlaceholder"), nullptr);
        EXPECT_EQ(wallet->Gem(), 0);
    }
}

}  // namespace
}  // namespace vex::test
