#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UITexture.h"
#include "foundation/shell/DialogController.h"

// The same announcement for a skill: one argument, the new skills' ids each followed by "-";
// the first one's card is shown.
class NewSkillUnlockDialog : public DialogController {
public:
    static void Fields(vex::FieldTable<NewSkillUnlockDialog>& t) { DialogFields(t); }
    VEX_COMPONENT(NewSkillUnlockDialog)

    // The card, the texture widget "Skill" below the dialog.
    vex::Handle<vex::UITexture> skillTexture;

    void AssignObjects() override;
    void OnOpen(const std::vector<std::string>& args, std::function<void()> onClose) override;
};
