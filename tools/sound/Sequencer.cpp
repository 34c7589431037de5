/*
 * Turns beat positions into sample offsets and mixes sounds into a loop buffer sized once at
 * construction.
 */
#include "Sequencer.h"

namespace vex::synth {

Sequencer::Sequencer(int rate_, float bpm_, int beats)
    : rate(rate_), bpm(bpm_), loop(Samples(60.0f / bpm_ * static_cast<float>(beats), rate_), 0.0f) {}

void Sequencer::Add(float beat, const Buffer& sound, float gain) {
    MixLooped(loop, sound, Samples(beat * BeatSeconds(), rate), gain);
}

}  // namespace vex::synth
