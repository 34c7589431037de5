#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vex::synth {

using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Deterministic white noise in -1..1.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state;
};

// One voice: frequency glides exponentially from `freq` to `freqEnd`, amplitude follows a linear
// attack then an exponential decay that reaches -60 dB at the end of `seconds`.
struct Voice {
    Wave wave = Wave::Sine;
    float freq = 440.0f, freqEnd = 0.0f;  // 0: no glide
    float seconds = 0.3f;
    float attack = 0.003f;
    float gain = 1.0f;
    float decay = 1.0f;       // 1: reaches -60 dB at the end; smaller holds longer
    float vibratoHz = 0.0f, vibratoDepth = 0.0f;  // depth in semitones
    float lowpassHz = 0.0f;   // 0: no filter (one pole)
    float lowpassEndHz = 0.0f;
    uint32_t seed = 1;
};

Buffer Render(const Voice& v, int rate);
// Adds `src` into `dst` starting at sample `at`, growing dst as needed.
void MixInto(Buffer& dst, const Buffer& src, std::size_t at, float gain = 1.0f);
// Adds `src` into a loop of fixed length, wrapping the tail to the start (seamless loops).
void MixLooped(Buffer& loop, const Buffer& src, std::size_t at, float gain = 1.0f);
void Normalize(Buffer& b, float peak);
void FadeEdges(Buffer& b, int rate, float inSeconds, float outSeconds);
void Lowpass(Buffer& b, int rate, float hz);
void Highpass(Buffer& b, int rate, float hz);
// Feedback delay (echo); `seconds` apart, `feedback` 0..1.
void Echo(Buffer& b, int rate, float seconds, float feedback, float mix);
float Midi(float note);
std::size_t Samples(float seconds, int rate);

}  // namespace vex::synth
