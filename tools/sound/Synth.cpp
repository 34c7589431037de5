/*
 * Renders single voices into float buffers, and mixes or processes such buffers in place. Render
 * makes a new buffer, the mixers add one buffer into another, and the effects overwrite the
 * samples they are given. No state outlives a call, so filters start from zero each time and the
 * result depends on the order in which the caller applies them.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace vex::synth {
namespace {
constexpr float kTwoPi = 6.28318530718f;
}

size_t Samples(float seconds, int rate) {
    return static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(rate));
}

// Twelve steps double the frequency: note 69 gives 440 Hz, note 81 gives 880 Hz.
float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

Buffer Render(const Voice& v, int rate) {
    size_t n = Samples(v.seconds, rate);
    Buffer out(n);
    Noise noise(v.seed);
    double phase = 0.0;
    float lp = 0.0f;
    float fr = static_cast<float>(rate);
    // exp(-6.9) is about 0.001, or -60 dB; the floor avoids dividing by zero.
    float decayRate = 6.9f * v.decay / std::max(0.001f, v.seconds);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / fr;
        float k = static_cast<float>(i) / static_cast<float>(std::max<size_t>(1, n - 1));
        // Equal steps of k give equal pitch ratios: 400 to 100 Hz passes 200 Hz at k = 0.5.
        float f = v.freqEnd > 0.0f ? v.freq * std::pow(v.freqEnd / v.freq, k) : v.freq;
        if (v.vibratoDepth > 0.0f)
            f *= std::pow(2.0f, v.vibratoDepth / 12.0f * std::sin(kTwoPi * v.vibratoHz * t));
        // Phase is summed in cycles, so a changing frequency bends the wave without jumps;
        // wrapping it to 0..1 keeps precision on long sounds.
        phase += static_cast<double>(f) / rate;
        phase -= std::floor(phase);
        float p = static_cast<float>(phase);
        float s = 0.0f;
        switch (v.wave) {
            case Wave::Sine: s = std::sin(kTwoPi * p); break;
            case Wave::Square: s = p < 0.5f ? 0.8f : -0.8f; break;
            case Wave::Saw: s = 2.0f * p - 1.0f; break;
            case Wave::Triangle: s = 4.0f * std::fabs(p - 0.5f) - 1.0f; break;
            case Wave::Noise: s = noise.Next(); break;
        }
        if (v.lowpassHz > 0.0f) {
            float hz = v.lowpassEndHz > 0.0f ? v.lowpassHz * std::pow(v.lowpassEndHz / v.lowpassHz, k)
                                             : v.lowpassHz;
            float a = 1.0f - std::exp(-kTwoPi * hz / fr);
            lp += a * (s - lp);
            s = lp;
        }
        float env = t < v.attack ? t / v.attack : std::exp(-decayRate * (t - v.attack));
        // Last 2 ms ramp to zero so no voice ends on a click.
        float tail = std::min(1.0f, static_cast<float>(n - i) / (0.002f * fr));
        out[i] = s * env * tail * v.gain;
    }
    return out;
}

void MixInto(Buffer& dst, const Buffer& src, size_t at, float gain) {
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void MixLooped(Buffer& loop, const Buffer& src, size_t at, float gain) {
    if (loop.empty()) return;
    for (size_t i = 0; i < src.size(); ++i) loop[(at + i) % loop.size()] += src[i] * gain;
}

void Normalize(Buffer& b, float peak) {
    float m = 0.0f;
    for (float s : b) m = std::max(m, std::fabs(s));
    // A silent or empty buffer has no peak to divide by.
    if (m <= 0.0f) return;
    for (float& s : b) s *= peak / m;
}

void FadeEdges(Buffer& b, int rate, float inSeconds, float outSeconds) {
    size_t fi = std::min(b.size(), Samples(inSeconds, rate));
    size_t fo = std::min(b.size(), Samples(outSeconds, rate));
    for (size_t i = 0; i < fi; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(fi);
    // Counts back from the last sample, which becomes zero; where the fades overlap, both gains
    // apply.
    for (size_t i = 0; i < fo; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fo);
}

void Lowpass(Buffer& b, int rate, float hz) {
    float a = 1.0f - std::exp(-kTwoPi * hz / static_cast<float>(rate));
    float y = 0.0f;
    for (float& s : b) s = (y += a * (s - y));
}

void Highpass(Buffer& b, int rate, float hz) {
    float a = 1.0f - std::exp(-kTwoPi * hz / static_cast<float>(rate));
    float y = 0.0f;
    for (float& s : b) {
        y += a * (s - y);
        // What the running low-pass does not follow is the high part.
        s -= y;
    }
}

void Echo(Buffer& b, int rate, float seconds, float feedback, float mix) {
    // The delay must be at least one sample, because wet[i] reads an earlier wet value.
    size_t d = std::max<size_t>(1, Samples(seconds, rate));
    Buffer wet(b.size(), 0.0f);
    // At feedback 0.5 an impulse of 1 returns as 0.5, then 0.25. The buffer keeps its length, so
    // later repeats are cut off.
    for (size_t i = d; i < b.size(); ++i) wet[i] = (b[i - d] + wet[i - d]) * feedback;
    for (size_t i = 0; i < b.size(); ++i) b[i] += wet[i] * mix;
}

}  // namespace vex::synth
