#pragma once

#include <memory>
#include <string>
#include <vector>

// One shop product: a pack of gems or stars. Also the record each shop tile carries.
struct ProductData {
    std::string ProductID;      // the purchase hook's id; icon "Textures/UI/Menu/ProductsIcon/<id>"
    std::string ProductSKU;     // the store's code; nothing in the game reads it
    bool IsConsumable = false;  // can be bought again; nothing in the game reads it
    std::string Type;           // "Gem" or "Star": the currency a purchase pays into
    int Value = 0;              // gems or stars paid by one purchase
    float Price = 0;            // shown after "$"
};

// The root of "Data/Products/ProductsData": the products in table order.
struct ProductsCollection {
    std::vector<std::shared_ptr<ProductData>> listProductData;
};
