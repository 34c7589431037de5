/*
 * Opens the menu on the shop panel and works with its product tiles. One test follows a purchase:
 * the tap leaves a success callback with Master::IAP, and running that callback credits the
 * wallet. The other fills a tile from a record and reads its labels and pictures.
 */
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "foundation/services/IAPController.h"
#include "foundation/wallet/StatsController.h"
#include "menus/MenuSceneFixture.h"
#include "menus/shop/ProductController.h"

namespace vex::test {
namespace {

// The shop's product tiles as the scene lays them out.
class ProductTile : public MenuSceneTest {
protected:
    ProductTile() {
        for (int id = 0; id < 8; ++id)
            engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
        // Panel 4 is the shop. It is chosen before the load so that the tiles are on the panel the
        // scene opens with.
        Master::defaultPanelMenu = 4;
        Load("Menu");
    }
};

// Every tile carries its product; a tap only hands the purchase to the hook, and a completed
// purchase credits the tile's currency, once however often the tile was tapped.
TEST_F(ProductTile, ATapStoresThePurchaseAndTheStoreCreditsTheProduct) {
    // gems and stars are the amounts a purchase adds, so the 0 also checks that the other currency
    // is left alone.
    struct Case {
        const char* tile;
        int gems, stars;
    } cases[] = {{"Product_01", 100, 0}, {"Product_03", 1200, 0}, {"Product_05", 0, 30000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        const int gems = Master::Stats->Gem(), stars = Master::Stats->Star();
        GameObject* tile = Find(std::string("UI Root/Panels/ShopPanel/Tiles/") + c.tile);
        world().SendMessage(tile, "OnTouchIn");
        world().SendMessage(tile, "OnTouchIn");
        // Two taps so far and nothing paid; the balance may move only when the callback runs.
        EXPECT_EQ(Master::Stats->Gem(), gems);
        EXPECT_EQ(Master::Stats->Star(), stars);
        ASSERT_TRUE(Master::IAP->PendingSuccess());
        // Run once after two taps: it must add the product's amount a single time, 100 gems for
        // Product_01.
        Master::IAP->PendingSuccess()();
        EXPECT_EQ(Master::Stats->Gem(), gems + c.gems);
        EXPECT_EQ(Master::Stats->Star(), stars + c.stars);
    }
}

TEST_F(ProductTile, SetInfoFillsATileFromARecord) {
    ProductController* tile =
        Find("UI Root/Panels/ShopPanel/Tiles/Product_01")->GetComponent<ProductController>();
    // The tile held a gem product, so the star icon, picture, amount and price below must all come
    // from this record.
    tile->SetInfo({"05", "sku", true, "Star", 30000, 4.99f});
    GameObject* o = tile->gameObject();
    EXPECT_EQ(Master::GetChildByName(o, "IconType")->GetComponent<UITexture>()->TexturePath(),
              "Textures/UI/star_icon");
    EXPECT_EQ(Master::GetChildByName(o, "Icon")->GetComponent<UITexture>()->TexturePath(),
              "Textures/UI/Menu/ProductsIcon/05");
    EXPECT_EQ(Master::GetChildByName(o, "ValueLabel")->GetComponent<UILabel>()->Text(), "30000");
    EXPECT_EQ(Master::GetChildByName(o, "PriceLabel")->GetComponent<UILabel>()->Text(), "$4.99");
}

}  // namespace
}  // namespace vex::test
