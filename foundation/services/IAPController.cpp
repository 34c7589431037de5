/*
 * Holds one pair of purchase callbacks.
 */
#include "foundation/services/IAPController.h"
#include "foundation/hub/HubSlot.h"

#include "engine/scene/World.h"
#include "foundation/hub/Master.h"

void IAPController::Awake() {
    HubSlot::Claim(Master::IAP, this, HubSlot::Rule::KeptAliveCopyDestroyed);
}

void IAPController::PurchaseProduct(const std::string&, std::function<void()> onSuccess,
                                    std::function<void()> onFail) {
    onPurchaseSuccess = std::move(onSuccess);
    // Left empty when the caller gives no failure action: test it before running, since calling an
    // empty std::function throws.
    onPurchaseFail = std::move(onFail);
}
