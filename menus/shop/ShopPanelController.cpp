#include "menus/shop/ShopPanelController.h"

#include "foundation/hub/Master.h"

const vex::MessageTable& ShopPanelController::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<ShopPanelController>({
        {"OnOpen", &ShopPanelController::OnOpen},
        {"showGotGemMsg", &ShopPanelController::showGotGemMsg},
        {"showGotStarMsg", &ShopPanelController::showGotStarMsg},
    });
    return table;
}

void ShopPanelController::OnOpen() {
    if (vex::GameObject* m = GotGemMsg.Get()) m->SetActive(false);
    if (vex::GameObject* m = GotStarMsg.Get()) m->SetActive(false);
}

void ShopPanelController::showGotGemMsg() {
    ShowFor(GotGemMsg);
}

void ShopPanelController::showGotStarMsg() {
    ShowFor(GotStarMsg);
}

// Each call is a routine of its own: a second message started while one shows is hidden when
// the first routine ends.
void ShopPanelController::ShowFor(vex::Handle<vex::GameObject> message) {
    if (vex::GameObject* m = message.Get()) m->SetActive(true);
    Master::WaitAndDo(
        kMessageSeconds,
        [message] {
            if (vex::GameObject* m = message.Get()) m->SetActive(false);
        },
        this, false);
}
