#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "foundation/ads/AdControl.h"
#include "foundation/ads/AdPlaceholder.h"
#include "foundation/ads/LocalAdService.h"
#include "foundation/ads/RewardedVideoAd.h"
#include "foundation/wallet/StatsController.h"
#include "menus/shop/ClickRewardADS.h"
#include "menus/MenuSceneFixture.h"

namespace vex::test {
namespace {

// The shop's two video tiles on the local advert stand-in (loads answer after 0.5 s of real
// time), on the 1/60 s step.
class VideoTiles : public MenuSceneTest {
protected:
    VideoTiles() {
        for (int id = 0; id < 8; ++id)
            engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
        Master::defaultPanelMenu = 4;
    }
    void OpenShop(bool videosLoad) {
        world().LoadScene("Menu");
        Frames(1);  // the services wake; the tiles' first frame is the next one
        Local().GetSettings().failLoads = !videosLoad;
        Frames(1);
    }
    LocalAdService& Local() {
        return *dynamic_cast<LocalAdService*>(AdControl::control->Service());
    }
    GameObject* Tile(const char* type) {
        return Find(std::string("UI Root/Panels/ShopPanel/Tiles/Video") + type);
    }
    std::string Caption(const char* type) {
        return Master::GetChildByName(Tile(type), "PriceLabel")->GetComponent<UILabel>()->Text();
    }
    std::string Picture(const char* type) {
        return Master::GetChildByName(Tile(type), "Icon")->GetComponent<UITexture>()->TexturePath();
    }
    // Failed loads answered since the last call: one per request the stand-in took.
    static int FailedLoads() {
        int n = 0;
        for (const std::string& line : Log::History())
            n += line.rfind("HandleRewardBasedVideoFailedToLoad", 0) == 0;
        Log::ClearHistory();
        return n;
    }
};

// Without a video each tile asks for one at its first frame and at every refresh, more than
// 3 s apart; the stand-in takes one request at a time, so the tiles' requests of one frame
// make one load.
TEST_F(VideoTiles, WithoutAVideoTheTilesRequestOneAtEveryRefresh) {
    OpenShop(false);
    Log::ClearHistory();
    Seconds(1);
    EXPECT_EQ(FailedLoads(), 1);
    EXPECT_EQ(Caption("Gem"), "Not Available");
    EXPECT_EQ(Picture("Gem"), "Textures/UI/Menu/ProductsIcon/Gem_NoAD");
    EXPECT_EQ(Picture("Star"), "Textures/UI/Menu/ProductsIcon/Star_NoAD");
    Seconds(1.9);  // 2.9 s since the first refresh: none yet
    EXPECT_EQ(FailedLoads(), 0);
    Seconds(0.7);  // past 3 s, then the load's answer
    EXPECT_EQ(FailedLoads(), 1);
    Seconds(3.05 * 3);
    EXPECT_EQ(FailedLoads(), 3);
}

// A video that becomes loaded shows at the next refresh, not before.
TEST_F(VideoTiles, ALoadedVideoShowsAtTheNextRefresh) {
    OpenShop(false);
    Seconds(1);
    Local().GetSettings().failLoads = false;
    Seconds(2.2);  // the refresh after 3 s asks again; the answer comes 0.5 s later
    EXPECT_FALSE(AdControl::control->rewardBasedVideo->IsLoaded());
    Seconds(0.5);
    ASSERT_TRUE(AdControl::control->rewardBasedVideo->IsLoaded());
    EXPECT_EQ(Caption("Gem"), "Not Available");
    Seconds(3);
    EXPECT_EQ(Caption("Gem"), "Watch Video");
    EXPECT_EQ(Caption("Star"), "Watch Video");
    EXPECT_EQ(Picture("Gem"), "Textures/UI/Menu/ProductsIcon/Gem_04");
    EXPECT_EQ(Picture("Star"), "Textures/UI/Menu/ProductsIcon/Star_04");
}

TEST_F(VideoTiles, CaptionsFollowTheLanguageGroup) {
    struct Case {
        DeviceLanguage language;
        bool loaded;
        const char* caption;
    } cases[] = {{DeviceLanguage::English, true, "Watch Video"},
                 {DeviceLanguage::ChineseSimplified, true, "观看视频"},
                 {DeviceLanguage::ChineseTraditional, true, "觀看影片"},
                 {DeviceLanguage::English, false, "Not Available"},
                 {DeviceLanguage::ChineseSimplified, false, "目前无视频"},
                 {DeviceLanguage::ChineseTraditional, false, "目前無影片"}};
    OpenShop(true);
    Seconds(1);
    ASSERT_TRUE(AdControl::control->rewardBasedVideo->IsLoaded());
    ClickRewardADS* tile = Tile("Star")->GetComponent<ClickRewardADS>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        AdControl::control->AssignLanguage = c.language;
        if (!c.loaded) {
            AdControl::control->showRewardedAd();  // uses the loaded video up
            Local().GetSettings().failLoads = true;
        }
        tile->Refresh();
        EXPECT_EQ(Caption("Star"), c.caption);
        EXPECT_EQ(Master::GetChildByName(Tile("Star"), "PriceLabel")->GetComponent<UILabel>()->font,
                  AdControl::control->getFont());
    }
    AdControl::control->AssignLanguage = DeviceLanguage::English;
}

// The tile's button: the log line, the reward type, the video; the stand-in's reward event
// pays 500 stars and shows the shop's star message for 2 s.
TEST_F(VideoTiles, WatchingTheStarVideoPaysStarsAndShowsTheMessage) {
    OpenShop(true);
    Seconds(4);
    Log::ClearHistory();
    const int stars = Master::Stats->Star(), gems = Master::Stats->Gem();
    Click("UI Root/Panels/ShopPanel/Tiles/VideoStar");
    EXPECT_TRUE(Log::Contains("Show Rewarded Video"));
    EXPECT_EQ(AdControl::control->rewardType, "Star");
    Seconds(0.2);
    ASSERT_NE(AdPlaceholder::Current(), nullptr);
    Seconds(3.2);
    EXPECT_EQ(Master::Stats->Star(), stars + 500);
    EXPECT_EQ(Master::Stats->Gem(), gems);
    GameObject* message = Master::GetChildByName(Find("UI Root/Panels/ShopPanel"), "GotStarMsg");
    EXPECT_TRUE(message->ActiveSelf());
    Seconds(2.1);
    EXPECT_FALSE(message->ActiveSelf());
}

}  // namespace
}  // namespace vex::test
