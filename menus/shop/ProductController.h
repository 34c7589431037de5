#pragma once

#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "foundation/data/ProductData.h"

// A product tile of the shop. The tile's record comes from the scene (fields ProductID,
// ProductSKU, IsConsumable, Type, Value, Price, as in the product table); its pictures and
// texts are laid out in the scene too. A touch ("OnTouchIn" from the touch dispatcher) asks the
// purchase hook for the product; a completed purchase credits Value gems ("Gem") or stars
// ("Star").
class ProductController : public vex::Component {
public:
    ProductData productData;

    static void Fields(vex::FieldTable<ProductController>& t);
    VEX_COMPONENT(ProductController)
    const vex::MessageTable& Messages() const override;

    void Awake() override;
    void OnTouchIn();
    // Fills the tile from a record: currency icon, product picture, amount and "$" price.
    void SetInfo(const ProductData& record);
    // What a completed purchase of this tile's product pays.
    void OnPurchaseSuccess();

private:
    vex::Handle<vex::UITexture> iconType;
    vex::Handle<vex::UITexture> icon;
    vex::Handle<vex::UILabel> valueLabel;
    vex::Handle<vex::UILabel> priceLabel;
};
