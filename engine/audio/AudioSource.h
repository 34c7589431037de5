#pragma once

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

// A sound that belongs to one object ("Audios/Sounds/..." by path): started and stopped by the
// game, silenced by `mute`, stopped when the object goes.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    static void Fields(FieldTable<AudioSource>& t);
    VEX_COMPONENT(AudioSource)

    void Awake() override;
    void OnDestroy() override;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetMute(bool muted);
    void SetClip(const std::string& path) { clip = path; }

private:
    AudioSourceId id_ = 0;
};

}  // namespace vex
