#pragma once

#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"

// Panel 4 of the main menu, on the object "ShopPanel" (the advert controller finds it by that
// name). The product and video tiles are laid out in the scene; this controller only shows
// the short messages after a rewarded video has paid gems or stars, each for 2 s of scaled
// time, and hides both on every opening.
//
// Template fields: GotGemMsg, GotStarMsg (paths to the two message objects).
class ShopPanelController : public vex::Component {
public:
    static constexpr float kMessageSeconds = 2;

    vex::Handle<vex::GameObject> GotGemMsg;
    vex::Handle<vex::GameObject> GotStarMsg;
    // Read by nothing.
    bool isAssign = false;

    static void Fields(vex::FieldTable<ShopPanelController>& t) {
        t.Field("GotGemMsg", &ShopPanelController::GotGemMsg)
            .Field("GotStarMsg", &ShopPanelController::GotStarMsg);
    }
    VEX_COMPONENT(ShopPanelController)
    const vex::MessageTable& Messages() const override;

    void OnOpen();
    void showGotGemMsg();
    void showGotStarMsg();

private:
    void ShowFor(vex::Handle<vex::GameObject> message);
};
