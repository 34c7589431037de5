/*
 * Sells one shop product: a tap asks the purchase controller for it, and the success callback
 * credits the wallet. The product record is the shared state: it is filled from the template
 * fields or by SetInfo, and read both when buying and when paying. Only SetInfo paints the
 * widgets, and Awake has to find them first, or just the record is stored.
 */
#include "menus/shop/ProductController.h"

#include <sstream>

#include "engine/core/Concat.h"
#include "foundation/hub/Master.h"
#include "foundation/services/IAPController.h"
#include "foundation/shell/Widgets.h"
#include "foundation/wallet/StatsController.h"

namespace {
// The fields live in the nested record and not in the component itself, so each definition carries
// a setter that goes through productData. M is deduced from the member, which lets one template
// parse every field type. The cast holds because the table belongs to this class.
template <class M>
vex::FieldDef RecordField(const char* name, M ProductData::*member) {
    return {name, [member](vex::Component& c, const std::string& v, vex::FieldContext& ctx) {
                vex::FieldParse::Into(static_cast<ProductController&>(c).productData.*member, v,
                                      ctx);
            }};
}
}  // namespace

void ProductController::Fields(vex::FieldTable<ProductController>& t) {
    t.Defs().push_back(RecordField("ProductID", &ProductData::ProductID));
    t.Defs().push_back(RecordField("ProductSKU", &ProductData::ProductSKU));
    t.Defs().push_back(RecordField("IsConsumable", &ProductData::IsConsumable));
    t.Defs().push_back(RecordField("Type", &ProductData::Type));
    t.Defs().push_back(RecordField("Value", &ProductData::Value));
    t.Defs().push_back(RecordField("Price", &ProductData::Price));
}

const vex::MessageTable& ProductController::Messages() const {
    static const vex::MessageTable table =
        vex::MessageTable::Of<ProductController>({{"OnTouchIn", &ProductController::OnTouchIn}});
    return table;
}

void ProductController::Awake() {
    vex::GameObject* self = gameObject();
    iconType = Widgets::Find<vex::UITexture>(self, "IconType");
    icon = Widgets::Find<vex::UITexture>(self, "Icon");
    valueLabel = Widgets::Find<vex::UILabel>(self, "ValueLabel");
    priceLabel = Widgets::Find<vex::UILabel>(self, "PriceLabel");
}

void ProductController::OnTouchIn() {
    IAPController* iap = Master::IAP.Get();
    if (!iap) return;
    // The hook keeps one request: a second tap replaces the first, so a purchase completed
    // after a double tap still pays once.
    vex::Handle<ProductController> self(this);
    iap->PurchaseProduct(productData.ProductID, [self] {
        if (ProductController* tile = self.Get()) tile->OnPurchaseSuccess();
    });
}

// Pays from the record as it stands when the purchase completes, so it must still be the product
// that was bought. Type "Gem" with Value 500 adds 500 gems; a type other than the two adds
// nothing.
void ProductController::OnPurchaseSuccess() {
    StatsController* stats = Master::Stats.Get();
    if (!stats) return;
    if (productData.Type == "Gem")
        stats->AddGem(productData.Value);
    else if (productData.Type == "Star")
        stats->AddStar(productData.Value);
}

void ProductController::SetInfo(const ProductData& record) {
    productData = record;
    // A type other than the two leaves the picture as it was.
    if (vex::UITexture* t = iconType.Get()) {
        if (record.Type == "Gem")
            t->SetTexture("Textures/UI/gem_icon");
        else if (record.Type == "Star")
            t->SetTexture("Textures/UI/star_icon");
    }
    if (vex::UITexture* t = icon.Get())
        t->SetTexture("Textures/UI/Menu/ProductsIcon/" + record.ProductID);
    if (vex::UILabel* l = valueLabel.Get()) l->SetText(std::to_string(record.Value));
    // A stream prints a floating-point 4.99 as "4.99", giving "$4.99", where std::to_string would
    // give "4.990000". Trailing zeros are dropped too, so 5.0 reads "$5".
    std::ostringstream price;
    price << record.Price;
    if (vex::UILabel* l = priceLabel.Get()) l->SetText(vex::Concat({"$", price.str()}));
}
