#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// The one way the game plays sound: a looping music track and overlapping one-shot sounds,
// each silenced by a persisted switch. The two sources are the engine's music source and
// one-shot source; callers name their sounds ("Audios/Sounds/" + name) and tracks
// ("Audios/Musics/" + name).
class AudioController : public vex::Component {
public:
    float volumne = 1;  // used when a caller passes -1
    bool isSoundOn = true;
    bool isBackgroundMusicOn = true;

    static void Fields(vex::FieldTable<AudioController>& t);
    VEX_COMPONENT(AudioController)
    void Awake() override;
    void Update() override;

    void PlaySound(const std::string& name, float volume);
    void PlayBackgroundMusic(const std::string& name, float volume, bool forceRestart);
    void StopBackgroundMusic();
    void StopSound();
    void ToggleSound();
    void ToggleBackgroundMusic();
    void TurnOnSound();
    void TurnOffSound();
    void TurnOnBackgroundMusic();
    void TurnOffBackgroundMusic();

private:
    void ApplyMutes() const;
};
