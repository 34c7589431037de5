#include "foundation/services/IAPController.h"

#include "engine/scene/World.h"
#include "foundation/hub/Master.h"

void IAPController::Awake() {
    vex::World& world = gameObject()->GetWorld();
    world.DontDestroyOnLoad(gameObject());
    if (!Master::Register(Master::IAP, this)) world.Destroy(gameObject());
}

void IAPController::PurchaseProduct(const std::string&, std::function<void()> onSuccess,
                                    std::function<void()> onFail) {
    onPurchaseSuccess = std::move(onSuccess);
    onPurchaseFail = std::move(onFail);
}
