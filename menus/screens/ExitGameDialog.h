#pragma once

#include "engine/core/GameObject.h"
#include "foundation/shell/DialogController.h"

// Asks on the title screen whether to quit. The notifications are scheduled as it comes up,
// whether the player then quits or not. "Button_Yes" quits one second (scaled) later on a wait
// of the hub, the dialog staying open until then; any other button only closes it.
class ExitGameDialog : public DialogController {
public:
    static void Fields(vex::FieldTable<ExitGameDialog>& t) { DialogFields(t); }
    VEX_COMPONENT(ExitGameDialog)
    const vex::MessageTable& Messages() const override;

    void OnStart() override;

    // Bound to both buttons, each passing its own object.
    void Button_Onclick(vex::GameObject* button);
    static void QuitApplication();
};
