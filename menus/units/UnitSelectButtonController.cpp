/*
 * Turns the "OnClick" message of a unit list button into a selection on the units panel, found
 * through the menu at click time.
 */
#include "menus/units/UnitSelectButtonController.h"

#include "foundation/hub/Master.h"
#include "menus/screens/UIControllerMenu.h"
#include "menus/units/UnitPanelController.h"

const vex::MessageTable& UnitSelectButtonController::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<UnitSelectButtonController>(
        {{"OnClick", &UnitSelectButtonController::OnClick}});
    return table;
}

void UnitSelectButtonController::OnClick() {
    Master::PlaySoundButtonClick();
    UIControllerMenu* menu = Master::UIMenu.Get();
    vex::GameObject* panel = menu ? menu->Panel(UIControllerMenu::UnitsPanel) : nullptr;
    // With no menu, panel or controller the chain ends in null and the click only sounds.
    if (auto* controller = panel ? panel->GetComponent<UnitPanelController>() : nullptr)
        controller->UnitSelect_OnClick(gameObject());
}
