#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// The purchase hook. The game has no store of its own: a purchase request only keeps its
// actions, replacing those of any earlier request; no store is asked and neither action runs.
// A connected store would run the stored success action once per completed purchase (the
// shop's action credits the product) and the failure action, when there is one, on a failure.
//
// Wakes: keeps its object alive across scene loads; takes Master::IAP, or destroys its own
// object when a live hook holds it already.
class IAPController : public vex::Component {
public:
    static void Fields(vex::FieldTable<IAPController>&) {}
    VEX_COMPONENT(IAPController)
    void Awake() override;

    // Stores `onSuccess` and `onFail` (which may be none). The product id is not kept.
    void PurchaseProduct(const std::string& productID, std::function<void()> onSuccess,
                         std::function<void()> onFail = nullptr);

    // The actions of the latest request, for a store connection to run.
    const std::function<void()>& PendingSuccess() const { return onPurchaseSuccess; }
    const std::function<void()>& PendingFail() const { return onPurchaseFail; }

private:
    std::function<void()> onPurchaseSuccess;
    std::function<void()> onPurchaseFail;
};
