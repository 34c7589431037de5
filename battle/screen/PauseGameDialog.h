#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "foundation/shell/DialogController.h"

// The pause dialog "PauseGame" ("Prefabs/UI/Dialogs/PauseGame"), opened by the battle screen's
// pause button after it has set the time scale to 0; it moves on unscaled time, so it comes
// and goes while the battle stands still.
//
// It shows the two audio switches of the hub's Audio (it keeps no copy of them) and offers
// resume, replay and menu. Each of the three closes the dialog and hands the follow-up to the
// match driver as the close action, run when the dialog has moved out. Close accepts one call
// per dialog, so a double tap, or a tap on two of them, runs one follow-up: one scene load and
// at most one energy point.
//
// Template: the descendants "StatusSoundLabel" and "StatusMusicLabel" (labels), the switch
// buttons "BGSoundButton" and "BGMusicButton" bound to ChangeStatusAudioButton_OnClick(object),
// and three buttons bound to ResumeButton_OnClick, ReplayButton_OnClick and MenuButton_OnClick.
class PauseGameDialog : public DialogController {
public:
    // Shown while sound effects are on.
    vex::Handle<vex::UILabel> soundStatusLabel;
    // Shown while music is on.
    vex::Handle<vex::UILabel> musicStatusLabel;

    static void Fields(vex::FieldTable<PauseGameDialog>& t) { DialogFields(t); }
    VEX_COMPONENT(PauseGameDialog)
    const vex::MessageTable& Messages() const override;
    std::string DumpInfo() const override;

    // Finds the two status labels; throws std::runtime_error naming the one that is missing.
    void AssignObjects() override;
    void OnStart() override;

    // Each status label's object is shown exactly while its switch is on.
    void RefreshAudioStatus();

    // "BGSoundButton" toggles the sound effects, "BGMusicButton" the music; any other name
    // only clicks. The audio controller stores the switch at once.
    void ChangeStatusAudioButton_OnClick(vex::GameObject* button);
    void ResumeButton_OnClick();
    void ReplayButton_OnClick();
    void MenuButton_OnClick();
};
