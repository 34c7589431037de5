#include "foundation/data/ProductDataController.h"
#include "foundation/hub/HubSlot.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/hub/Master.h"
#include "foundation/data/TableReader.h"

void ProductDataController::Awake() {
    if (!HubSlot::Claim(Master::ProductData, this, HubSlot::Rule::KeptAliveCopyDestroyed)) return;
    LoadProductData();
}

void ProductDataController::LoadProductData() {
    auto collection = std::make_shared<ProductsCollection>();
    TableReader reader = TableReader::Open(ResourcePath, "ProductsCollection");
    reader.ReadRoot([&](TableReader::Element& root) {
        root.List("Products", "Product", [&](TableReader::Element& item) {
            auto p = std::make_shared<ProductData>();
            item.Read("ProductID", p->ProductID);
            item.Read("ProductSKU", p->ProductSKU);
            item.Read("IsConsumable", p->IsConsumable);
            item.Read("Type", p->Type);
            item.Read("Value", p->Value);
            item.Read("Price", p->Price);
            collection->listProductData.push_back(std::move(p));
        });
    });
    productDataCollection = collection;
    listProductData = collection->listProductData;
    vex::Log::Info("Loaded " + std::to_string(listProductData.size()) + " products from " +
                   reader.FileName());
}
