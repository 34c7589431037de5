#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace vex {

// The engine's audio: one AudioSystem, silent in the headless backend (it still records what
// was played), on the sound device in a window. Clips resolve under "Audios/..." by path.
class AudioModule : public EngineModule {
public:
    static AudioModule& Install(Engine& engine);
    static AudioModule* Current();
    // The current engine's system; a silent stand-in when audio is not installed.
    static AudioSystem& System();

    AudioSystem system;
};

}  // namespace vex
