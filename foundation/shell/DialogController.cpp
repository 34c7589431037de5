/*
 * Runs the fixed part of a dialog's life and calls the virtual hooks at set points, so subclasses
 * fill in hooks. Closing is handed to the hub's UIController, which receives the object, the
 * fly-out time and the action to run.
 */
#include "foundation/shell/DialogController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/services/AudioController.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/UIController.h"

const vex::MessageTable& DialogController::Messages() const {
    static const vex::MessageTable table =
        vex::MessageTable::Of<DialogController>({{"Close", &DialogController::CloseWithNoAction}});
    return table;
}

void DialogController::Awake() {
    // Comes first so that OnAwake can use the objects it assigned.
    AssignObjects();
    OnAwake();
}

void DialogController::Start() {
    if (isAutoPlaySound) PlayShowHideSound();
    ShowBannerAd();
    OnStart();
}

void DialogController::Update() { OnUpdate(); }

void DialogController::OnDestroy() {
    CancelInvoke();
    StopAllRoutines();
}

void DialogController::OnOpen(const std::vector<std::string>& args, std::function<void()> onClose) {
    (void)args;
    onCloseComplete = std::move(onClose);
}

void DialogController::Close(std::function<void()> onClosed) {
    // A second tap during the 0.4 s fly-out would otherwise run the close action twice and
    // take a second dialog off the stack.
    if (isClosing_) {
        vex::Log::Warning("Dialog " + gameObject()->name + " is already closing; Close ignored");
        return;
    }
    UIController* ui = Master::UI.Get();
    if (!ui) {
        // Returns before the sound and the fly-out, so the dialog stays open and Close can be
        // called again.
        vex::Log::Error("Dialog " + gameObject()->name + ": Close needs Master.UI (no screen controller)");
        return;
    }
    PlayShowHideSound();
    // An action passed to this call replaces the one stored by OnOpen; the two are not both run.
    ui->CloseDialog(gameObject(), 0.4f, onClosed ? std::move(onClosed) : onCloseComplete,
                    HideTo::ToTop);
}

void DialogController::PlayShowHideSound() {
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_showHideDialog", 0.3f);
}
