/*
 * Checks that a purchase request only stores its success and fail actions, the newest request
 * replacing both, and runs neither by itself. The fixture clears the static Master::IAP hook
 * around each test, so that no controller of an earlier world stays registered.
 */
#include "engine/EngineFixture.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/services/IAPController.h"

namespace vex::test {
namespace {

class Purchases : public EngineTest {
protected:
    Purchases() : EngineTest(0.1) {
        RegisterFoundationComponents();
        Master::IAP.Reset();
    }
    ~Purchases() override { Master::IAP.Reset(); }
};

TEST_F(Purchases, APurchaseKeepsOnlyTheLatestActionsAndRunsNone) {
    IAPController* iap = world().CreateObject("IAP")->AddComponent<IAPController>();
    std::string ran;
    iap->PurchaseProduct(
        "01", [&] { ran += "a"; }, [&] { ran += "b"; });
    iap->PurchaseProduct("02", [&] { ran += "c"; });
    EXPECT_EQ(ran, "");
    ASSERT_TRUE(iap->PendingSuccess());
    // Empty because the second request gave no fail action; "b" is not kept from the first.
    EXPECT_FALSE(iap->PendingFail());
    iap->PendingSuccess()();
    EXPECT_EQ(ran, "c");
    EXPECT_EQ(engine.prefs.GetInt("Gem"), 0);
}

}  // namespace
}  // namespace vex::test
