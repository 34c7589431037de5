#include "foundation/wallet/StatsController.h"
#include "menus/MenuSceneFixture.h"
#include "menus/shop/ShopPanelController.h"

namespace vex::test {
namespace {

class Shop : public MenuSceneTest {
protected:
    Shop() {
        for (int id = 0; id < 8; ++id)
            engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
        Master::defaultPanelMenu = 4;
        Load("Menu");
    }
    ShopPanelController* Panel() {
        return Find("UI Root/Panels/ShopPanel")->GetComponent<ShopPanelController>();
    }
    // Found hidden too.
    GameObject* GemMsg() {
        return Master::GetChildByName(Find("UI Root/Panels/ShopPanel"), "GotGemMsg");
    }
    GameObject* StarMsg() {
        return Master::GetChildByName(Find("UI Root/Panels/ShopPanel"), "GotStarMsg");
    }
};

// Each message call is a routine of its own: a second one started 1 s after the first is
// hidden when the first ends.
TEST_F(Shop, AGemMessageShowsForTwoSecondsFromTheFirstCall) {
    Panel()->showGotGemMsg();
    EXPECT_TRUE(GemMsg()->ActiveSelf());
    Seconds(1);
    Panel()->showGotGemMsg();
    Seconds(0.95);
    EXPECT_TRUE(GemMsg()->ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(GemMsg()->ActiveSelf());
    EXPECT_FALSE(StarMsg()->ActiveSelf());
}

TEST_F(Shop, OpeningTheShopHidesAMessageLeftShowing) {
    Panel()->showGotStarMsg();
    world().SendMessage(Find("UI Root/Panels/ShopPanel"), "OnOpen");
    EXPECT_FALSE(StarMsg()->ActiveSelf());
    EXPECT_FALSE(GemMsg()->ActiveSelf());
}

}  // namespace
}  // namespace vex::test
