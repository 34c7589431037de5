/*
 * Reads the product table from XML into shared records and publishes them on the controller. Awake
 * claims the hub slot first and goes on to the load only when the claim succeeds, so a refused
 * copy does not parse the file. During the load each record is filled, checked and then appended
 * to a collection local to the call. The members are assigned after the reader has finished, which
 * is why an exception on the way leaves them untouched.
 */
#include "foundation/data/ProductDataController.h"
#include "foundation/hub/HubSlot.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/data/TableReader.h"
#include "foundation/hub/Master.h"

void ProductDataController::Awake() {
    if (!HubSlot::Claim(Master::ProductData, this, HubSlot::Rule::KeptAliveCopyDestroyed)) return;
    LoadProductData();
}

void ProductDataController::LoadProductData() {
    auto collection = std::make_shared<ProductsCollection>();
    TableReader reader = TableReader::Open(ResourcePath, "ProductsCollection");
    std::set<std::string> ids;
    reader.ReadRoot([&](TableReader::Element& root) {
        root.List("Products", "Product", [&](TableReader::Element& item) {
            auto p = std::make_shared<ProductData>();
            item.Read("ProductID", p->ProductID);
            item.Read("ProductSKU", p->ProductSKU);
            item.Read("IsConsumable", p->IsConsumable);
            item.Read("Type", p->Type);
            item.Read("Value", p->Value);
            item.Read("Price", p->Price);
            // The empty test comes first, so an empty id never enters the set. For an id already
            // seen, insert reports false in its second field, and the same check fails.
            item.Require(!p->ProductID.empty() && ids.insert(p->ProductID).second,
                         "empty or repeated id \"" + p->ProductID + "\"");
            item.Require(p->Type == "Gem" || p->Type == "Star", "Type must be \"Gem\" or \"Star\"");
            item.RequireMember("Value", p->Value >= 1, "Value must be above 0");
            item.RequireMember("Price", p->Price > 0, "Price must be above 0");
            collection->listProductData.push_back(std::move(p));
        });
    });
    productDataCollection = collection;
    listProductData = collection->listProductData;
    vex::Log::Info("Loaded " + std::to_string(listProductData.size()) + " products from " +
                   reader.FileName());
}
