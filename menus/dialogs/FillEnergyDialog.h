#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "foundation/shell/DialogController.h"

// Sells the missing energy for gems. Opened by the main menu's plus button (no arguments), by
// a level button when no energy is left ("GoToLevel", level) and by the battle's replay
// ("ReplayScene"). Paying fills the energy and goes on where the opener was heading; without
// the gems the player is taken to the shop; the free button gives one point; the close button
// gives up (in a battle: back to the main menu). Every follow-up runs once the dialog has
// moved out, and a dialog already closing takes no second payment.
class FillEnergyDialog : public DialogController {
public:
    // Gems that filling costs, fixed when the dialog opens.
    int gemCost = 0;
    int missingEnergy = 0;
    vex::Handle<vex::UILabel> gemValueLabel;
    std::vector<std::string> args;

    static void Fields(vex::FieldTable<FillEnergyDialog>& t) { DialogFields(t); }
    VEX_COMPONENT(FillEnergyDialog)
    const vex::MessageTable& Messages() const override;

    void AssignObjects() override;
    void OnOpen(const std::vector<std::string>& args, std::function<void()> onClose) override;

    void UseGemButton_OnClick();
    void InviteFriendButton_OnClick();
    void CloseButton_OnClick();

    void GoToShop();
    void ContinueAfterRefill();
    void GoToLevel();
    void ReloadScene();
    static void BackToMenu();
};
