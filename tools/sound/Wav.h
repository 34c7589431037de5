#pragma once

#include <string>
#include <vector>

namespace vex::synth {

// Writes mono 16-bit PCM; samples are clamped to -1..1. Creates parent folders. Returns false
// with a message on stderr.
bool WriteWav(const std::string& file, const std::vector<float>& samples, int sampleRate);

}  // namespace vex::synth
