/*
 * Turns the "OnClick" message of a stat row's button into an upgrade request to the units panel,
 * which decides on the purchase itself.
 */
#include "menus/units/UpgradeUnitButton.h"

#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "menus/screens/UIControllerMenu.h"
#include "menus/units/UnitPanelController.h"

const vex::MessageTable& UpgradeUnitButton::Messages() const {
    static const vex::MessageTable table =
        vex::MessageTable::Of<UpgradeUnitButton>({{"OnClick", &UpgradeUnitButton::OnClick}});
    return table;
}

void UpgradeUnitButton::OnClick() {
    // The sound comes before the request and doesn't depend on it, so it plays even when no panel
    // is found.
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_buy", 0.8f);
    UIControllerMenu* menu = Master::UIMenu.Get();
    vex::GameObject* panel = menu ? menu->Panel(UIControllerMenu::UnitsPanel) : nullptr;
    if (auto* controller = panel ? panel->GetComponent<UnitPanelController>() : nullptr)
        controller->UpgradeButton_OnClick(gameObject());
}
