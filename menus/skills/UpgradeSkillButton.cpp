/*
 * Passes a click on the upgrade button to the skill panel, reached through the menu controller.
 */
#include "menus/skills/UpgradeSkillButton.h"

#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "menus/skills/SkillPanelController.h"
#include "menus/screens/UIControllerMenu.h"

const vex::MessageTable& UpgradeSkillButton::Messages() const {
    static const vex::MessageTable table =
        vex::MessageTable::Of<UpgradeSkillButton>({{"OnClick", &UpgradeSkillButton::OnClick}});
    return table;
}

// The sound plays first and does not depend on the upgrade's outcome. The panel gets this object
// because it climbs two parents from it to find the row; without a menu, panel or controller
// nothing more happens.
void UpgradeSkillButton::OnClick() {
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_buy", 0.8f);
    UIControllerMenu* menu = Master::UIMenu.Get();
    vex::GameObject* panel = menu ? menu->Panel(UIControllerMenu::SkillsPanel) : nullptr;
    if (auto* controller = panel ? panel->GetComponent<SkillPanelController>() : nullptr)
        controller->UpgardeSkillButton_OnClick(gameObject());
}
