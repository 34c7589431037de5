/*
 * Plays music and one-shot sounds through the engine's audio system, with two on/off switches kept
 * in the preference store. Awake reads the switches, the toggles change and save them, and Update
 * passes them to the system as mutes. A toggle is therefore heard from the next update on, and
 * muting leaves the music track playing silently instead of stopping it.
 */
#include "foundation/services/AudioController.h"
#include "foundation/hub/HubSlot.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/World.h"
#include "foundation/hub/Master.h"

namespace {
// A switch is on only when its stored value is exactly 1.
bool ReadSwitch(const char* key) { return vex::PrefStore::Current().GetInt(key, 1) == 1; }

// Saved at once, so the choice does not depend on an orderly exit.
void WriteSwitch(const char* key, bool on) {
    vex::PrefStore::Current().SetInt(key, on ? 1 : 0);
    vex::PrefStore::Current().Save();
}
}  // namespace

void AudioController::Fields(vex::FieldTable<AudioController>& t) {
    t.Field("volumne", &AudioController::volumne);
}

void AudioController::Awake() {
    HubSlot::Claim(Master::Audio, this, HubSlot::Rule::KeptAliveCopyStays);
    isSoundOn = ReadSwitch("isSoundOn");
    isBackgroundMusicOn = ReadSwitch("isBackgroundMusicOn");
    // Applied here as well, so that a sound played before the first Update already respects the
    // stored switches.
    ApplyMutes();
}

void AudioController::Update() { ApplyMutes(); }

void AudioController::ApplyMutes() const {
    vex::AudioSystem& audio = vex::AudioModule::System();
    audio.SetMusicMute(!isBackgroundMusicOn);
    audio.SetSoundMute(!isSoundOn);
}

void AudioController::PlaySound(const std::string& name, float volume) {
    vex::AudioSystem& audio = vex::AudioModule::System();
    vex::AudioClip clip = audio.Load("Audios/Sounds/" + name);
    if (!clip) return;
    // Only -1 selects the default volume; 0 is passed on as a real volume.
    audio.PlayOneShot(clip, volume == -1 ? volumne : volume);
}

void AudioController::PlayBackgroundMusic(const std::string& name, float volume, bool forceRestart) {
    vex::AudioSystem& audio = vex::AudioModule::System();
    std::string path = "Audios/Musics/" + name;
    // Asking for the track already playing lets it run on without a restart, and the volume given
    // with that call is ignored. Pass forceRestart to begin again or change the volume.
    if (!forceRestart && audio.IsMusicPlaying() && audio.MusicClip() == path) return;
    vex::AudioClip clip = audio.Load(path);
    if (!clip) {
        // A missing track leaves the music source without a clip: nothing is heard.
        audio.StopMusic();
        return;
    }
    audio.PlayMusic(clip, volume == -1 ? volumne : volume, true);
}

void AudioController::StopBackgroundMusic() { vex::AudioModule::System().StopMusic(); }
void AudioController::StopSound() { vex::AudioModule::System().StopOneShots(); }

// Goes through the TurnOn and TurnOff methods so that each flip is also stored.
void AudioController::ToggleSound() {
    if (isSoundOn) TurnOffSound();
    else TurnOnSound();
}

void AudioController::ToggleBackgroundMusic() {
    if (isBackgroundMusicOn) TurnOffBackgroundMusic();
    else TurnOnBackgroundMusic();
}

void AudioController::TurnOnSound() {
    isSoundOn = true;
    WriteSwitch("isSoundOn", true);
}

void AudioController::TurnOffSound() {
    isSoundOn = false;
    WriteSwitch("isSoundOn", false);
}

void AudioController::TurnOnBackgroundMusic() {
    isBackgroundMusicOn = true;
    WriteSwitch("isBackgroundMusicOn", true);
}

void AudioController::TurnOffBackgroundMusic() {
    isBackgroundMusicOn = false;
    WriteSwitch("isBackgroundMusicOn", false);
}
