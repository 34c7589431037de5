#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UITexture.h"
#include "foundation/shell/DialogController.h"

// Announces, over the battle's result dialog, the unit that the level just cleared made
// available. Opened with one argument: the ids of the new units in table order, each followed
// by "-"; only the first one's card is shown. The template's button closes it through the
// base's Close, which runs the opener's close action (the result dialog's next step).
class NewUnitUnlockDialog : public DialogController {
public:
    static void Fields(vex::FieldTable<NewUnitUnlockDialog>& t) { DialogFields(t); }
    VEX_COMPONENT(NewUnitUnlockDialog)

    // The card, the texture widget "Unit" below the dialog.
    vex::Handle<vex::UITexture> unitTexture;

    void AssignObjects() override;
    void OnOpen(const std::vector<std::string>& args, std::function<void()> onClose) override;
};
