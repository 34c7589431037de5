/*
 * Binds the pause dialog's buttons to their handlers and turns a tap into either a switch of the
 * audio or a call on the match driver. AssignObjects fills the label handles that
 * RefreshAudioStatus writes through, so it has to run before OnStart for the labels to show the
 * right state. Resume, replay and menu share one path and differ in the driver method their close
 * action carries.
 */
#include "battle/screen/PauseGameDialog.h"

#include <stdexcept>

#include "battle/match/GameplayController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/shell/Widgets.h"

namespace {

vex::Handle<vex::UILabel> RequireLabel(vex::GameObject* root, const std::string& name) {
    vex::UILabel* label = Widgets::Find<vex::UILabel>(root, name);
    if (!label) throw std::runtime_error("PauseGameDialog: no \"" + name + "\" with its label");
    return vex::Handle<vex::UILabel>(label);
}

void SetShown(const vex::Handle<vex::UILabel>& label, bool shown) {
    // Switches the label's whole object, not its text; a handle whose label is gone is skipped.
    if (vex::UILabel* widget = label.Get()) widget->gameObject()->SetActive(shown);
}

// The close actions reach the driver when the doors of the dialog have moved out, not when the
// button was tapped; by then it is looked up again.
void WithDriver(void (GameplayController::*action)()) {
    // With no driver left in the hub by then, the follow-up is dropped silently.
    if (GameplayController* driver = Master::Gameplay.Get()) (driver->*action)();
}

}  // namespace

const vex::MessageTable& PauseGameDialog::Messages() const {
    // Built on the first call and shared by all instances; the base dialog's messages are joined
    // in, so those stay reachable by name too.
    static const vex::MessageTable table =
        vex::MessageTable::Of<PauseGameDialog>(
            {
                {"ResumeButton_OnClick", &PauseGameDialog::ResumeButton_OnClick},
                {"ReplayButton_OnClick", &PauseGameDialog::ReplayButton_OnClick},
                {"MenuButton_OnClick", &PauseGameDialog::MenuButton_OnClick},
                {"ChangeStatusAudioButton_OnClick",
                 &PauseGameDialog::ChangeStatusAudioButton_OnClick},
            })
            .Extend(DialogController::Messages());
    return table;
}

std::string PauseGameDialog::DumpInfo() const {
    AudioController* audio = Master::Audio.Get();
    if (!audio) return "no audio";
    return std::string("sound=") + (audio->isSoundOn ? "on" : "off") +
           " music=" + (audio->isBackgroundMusicOn ? "on" : "off");
}

void PauseGameDialog::AssignObjects() {
    soundStatusLabel = RequireLabel(gameObject(), "StatusSoundLabel");
    musicStatusLabel = RequireLabel(gameObject(), "StatusMusicLabel");
}

void PauseGameDialog::OnStart() {
    RefreshAudioStatus();
}

void PauseGameDialog::RefreshAudioStatus() {
    AudioController* audio = Master::Audio.Get();
    // Without an audio controller both labels are hidden, the same picture as both switches off.
    SetShown(soundStatusLabel, audio && audio->isSoundOn);
    SetShown(musicStatusLabel, audio && audio->isBackgroundMusicOn);
}

void PauseGameDialog::ChangeStatusAudioButton_OnClick(vex::GameObject* button) {
    Master::PlaySoundButtonClick();
    AudioController* audio = Master::Audio.Get();
    if (audio && button) {
        if (button->name == "BGSoundButton")
            audio->ToggleSound();
        else if (button->name == "BGMusicButton")
            audio->ToggleBackgroundMusic();
    }
    // Reads the state back from the controller, so the labels follow what the toggle really did.
    RefreshAudioStatus();
}

void PauseGameDialog::ResumeButton_OnClick() {
    Master::PlaySoundButtonClick();
    // The action captures nothing, so it does not depend on this dialog still existing when it
    // runs.
    Close([] { WithDriver(&GameplayController::ResumeGame); });
}

void PauseGameDialog::ReplayButton_OnClick() {
    Master::PlaySoundButtonClick();
    Close([] { WithDriver(&GameplayController::ReplayGame); });
}

void PauseGameDialog::MenuButton_OnClick() {
    Master::PlaySoundButtonClick();
    Close([] { WithDriver(&GameplayController::GoToMenu); });
}
