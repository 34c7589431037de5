#pragma once

#include "Synth.h"

namespace vex::synth {

// A fixed-length loop in beats. Everything added wraps past the end back to the start, so note
// tails and echoes carry across the seam and the loop repeats without a click.
class Sequencer {
public:
    Sequencer(int rate, float bpm, int beats);

    // Adds a rendered sound starting at `beat` (fractions allowed).
    void Add(float beat, const Buffer& sound, float gain = 1.0f);
    float BeatSeconds() const { return 60.0f / bpm; }
    Buffer& Loop() { return loop; }

private:
    int rate;
    float bpm;
    Buffer loop;
};

}  // namespace vex::synth
