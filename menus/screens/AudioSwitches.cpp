/*
 * Reads and flips the audio controller's two on/off flags for the switch objects a screen passes
 * in; no state is kept here, so the marks follow the flags only when Paint is called again.
 */
#include "menus/screens/AudioSwitches.h"

#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"

namespace AudioSwitches {

namespace {
void ShowMark(vex::GameObject* button, bool off) {
    if (!button) return;
    if (vex::GameObject* mark = Master::GetChildByName(button, "X")) mark->SetActive(off);
}
}  // namespace

void Paint(vex::GameObject* sound, vex::GameObject* music) {
    AudioController* audio = Master::Audio.Get();
    if (!audio) return;
    // Negated because the mark means off: isSoundOn false shows the "X".
    ShowMark(sound, !audio->isSoundOn);
    ShowMark(music, !audio->isBackgroundMusicOn);
}

void Toggle(const vex::GameObject* button) {
    Master::PlaySoundButtonClick();
    AudioController* audio = Master::Audio.Get();
    if (!audio || !button) return;
    if (button->name == "Sound") audio->ToggleSound();
    else if (button->name == "Music") audio->ToggleBackgroundMusic();
}

}  // namespace AudioSwitches
