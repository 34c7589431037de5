#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/data/ProductData.h"

// The product table, loaded once and kept for the run. Nothing in the game looks a product up
// in it: the shop tiles carry their own records.
//
// Wakes: keeps its object alive across scene loads and registers in Master::ProductData; a
// later copy destroys its own object. The first one then loads the table.
class ProductDataController : public vex::Component {
public:
    static constexpr const char* ResourcePath = "Data/Products/ProductsData";

    // The last successful load (never null) and its list. A load parses into new records and
    // replaces both only when the whole file read, so a failed reload keeps the old records.
    std::shared_ptr<ProductsCollection> productDataCollection =
        std::make_shared<ProductsCollection>();
    std::vector<std::shared_ptr<ProductData>> listProductData;

    static void Fields(vex::FieldTable<ProductDataController>&) {}
    VEX_COMPONENT(ProductDataController)
    void Awake() override;

    // Throws vex::LoadError ("file:line: ...") on a missing or malformed file, or one with a
    // repeated id, a negative value or price or a Type other than "Gem" or "Star"; the list
    // then keeps its previous records.
    void LoadProductData();
};
