/*
 * Turns the answer to the quit question into either a delayed application quit or a plain close.
 */
#include "menus/screens/ExitGameDialog.h"

#include "engine/core/Engine.h"
#include "foundation/hub/Master.h"
#include "foundation/services/PushNotificationController.h"

const vex::MessageTable& ExitGameDialog::Messages() const {
    // Extended with the base table, so this dialog still answers the messages of DialogController.
    static const vex::MessageTable table =
        vex::MessageTable::Of<ExitGameDialog>({{"Button_Onclick", &ExitGameDialog::Button_Onclick}})
            .Extend(DialogController::Messages());
    return table;
}

void ExitGameDialog::OnStart() {
    if (PushNotificationController* notes = Master::PushNotification.Get()) notes->SetAllNotification();
}

void ExitGameDialog::Button_Onclick(vex::GameObject* button) {
    Master::PlaySoundButtonClick();
    if (button && button->name == "Button_Yes") {
        // The callback captures nothing and calls a static method, so it does not depend on the
        // dialog still existing when the wait is over.
        Master::WaitAndDo(1.0f, [] { QuitApplication(); }, nullptr, false);
        return;
    }
    Close();
}

void ExitGameDialog::QuitApplication() { vex::Application::Quit(); }
