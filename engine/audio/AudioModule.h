#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace vex {

// The engine's audio: one AudioSystem, silent in the headless backend (it still records what
// was played), on the sound device in a window. Clips resolve under "Audios/..." by path.
// A scene's decoded sounds go with it: those the new scene has neither loaded nor played two
// frames after its load (and that are not still sounding) are freed, before the render
// module hands the freed pages back.
class AudioModule : public EngineModule {
public:
    static AudioModule& Install(Engine& engine);
    static AudioModule* Current();
    // The current engine's system; a silent stand-in when audio is not installed.
    static AudioSystem& System();

    AudioSystem system;

    // Frames after a scene load at which the old scene's sounds are freed.
    static constexpr int kReleaseFrames = 2;

private:
    int releaseIn_ = 0;
};

}  // namespace vex
