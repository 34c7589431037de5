/*
 * Checks that the product table loads in file order, that the first controller keeps the hub slot,
 * and that a failed reload leaves the loaded list in place.
 */
#include "foundation/data/DataTableFixture.h"
#include "foundation/data/ProductDataController.h"

namespace vex::test {
namespace {

class Products : public DataTableTest {
protected:
    // The slot is shared by all tests in the process, and whoever holds it decides the fate of a
    // new controller, so it is emptied on both sides of a test.
    Products() { Master::ProductData.Reset(); }
    ~Products() override { Master::ProductData.Reset(); }
};

TEST_F(Products, LoadsInTableOrderAndMissingMembersKeepDefaults) {
    Write(ProductDataController::ResourcePath,
          "<ProductsCollection><Products>"
          "<Product><ProductID>01</ProductID><ProductSKU>a.b</ProductSKU>"
          "<IsConsumable>true</IsConsumable><Type>Gem</Type><Value>100</Value>"
          "<Price>0.99</Price></Product>"
          "<Product><ProductID>02</ProductID><Type>Star</Type><Value>5000</Value>"
          "<Price>4.99</Price></Product>"
          "</Products></ProductsCollection>");
    ProductDataController* table = Make<ProductDataController>("Products");
    ASSERT_EQ(table->listProductData.size(), 2u);
    EXPECT_EQ(table->listProductData[0]->Price, 0.99f);
    EXPECT_TRUE(table->listProductData[0]->IsConsumable);
    EXPECT_FALSE(table->listProductData[1]->IsConsumable);
    EXPECT_EQ(table->listProductData[1]->Type, "Star");
    EXPECT_EQ(table->productDataCollection->listProductData, table->listProductData);

    // The slot is taken, so the second object is gone from the world after one frame.
    Make<ProductDataController>("Second");
    Frames(1);
    EXPECT_EQ(Master::ProductData.Get(), table);
    EXPECT_EQ(world().Find("Second"), nullptr);

    // A fractional Value of 1.5 is refused, which makes the whole load throw.
    Write(ProductDataController::ResourcePath,
          "<ProductsCollection><Products><Product><Value>1.5</Value></Product></Products>"
          "</ProductsCollection>");
    EXPECT_THROW(table->LoadProductData(), LoadError);
    EXPECT_EQ(table->listProductData.size(), 2u);  // a failed reload keeps what it had
}

}  // namespace
}  // namespace vex::test
