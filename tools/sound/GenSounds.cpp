// Writes the sound effects under <out>/Audios/Sounds/ (44100 Hz mono 16-bit WAV), each
// peak-normalised to the same level so none jumps out of the mix.

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "Synth.h"
#include "Wav.h"

using namespace vex::synth;

namespace {

constexpr int kRate = 44100;
constexpr float kPeak = 0.89f;  // -1 dBFS

Buffer V(Voice v) { return Render(v, kRate); }
size_t At(float seconds) { return Samples(seconds, kRate); }

Buffer Click() {
    Buffer b = V({Wave::Sine, 1800, 900, 0.05f, 0.001f});
    MixInto(b, V({Wave::Noise, 0, 0, 0.015f, 0.0005f, 0.5f, 1, 0, 0, 6000}), 0);
    return b;
}

Buffer Whoosh(float seconds, float from, float to, uint32_t seed) {
    Voice v{Wave::Noise, 0, 0, seconds, seconds * 0.45f, 1.0f, 0.6f};
    v.lowpassHz = from;
    v.lowpassEndHz = to;
    v.seed = seed;
    Buffer b = V(v);
    Highpass(b, kRate, 150);
    return b;
}

Buffer Shot(float pitch, float body, uint32_t seed) {
    // Crack of noise, a pitched thump under it, a short noisy tail.
    Buffer b = V({Wave::Noise, 0, 0, 0.09f, 0.0005f, 1.0f, 1, 0, 0, 9000, 1500, seed});
    MixInto(b, V({Wave::Sine, pitch, pitch * 0.35f, 0.14f, 0.001f, body}), 0);
    MixInto(b, V({Wave::Noise, 0, 0, 0.25f, 0.002f, 0.35f, 1.3f, 0, 0, 2500, 400, seed + 1}), 0);
    return b;
}

Buffer Groan(float base, uint32_t seed) {
    Voice v{Wave::Saw, base, base * 0.7f, 0.75f, 0.08f, 0.8f, 0.5f, 5.5f, 0.6f, 900, 500, seed};
    Buffer b = V(v);
    Voice v2 = v;
    v2.freq *= 1.5f;
    v2.freqEnd *= 1.45f;
    v2.gain = 0.3f;
    MixInto(b, V(v2), 0);
    MixInto(b, V({Wave::Noise, 0, 0, 0.6f, 0.1f, 0.15f, 0.6f, 0, 0, 1200, 0, seed + 3}), 0);
    return b;
}

Buffer Chime(std::initializer_list<float> notes, float step, float len) {
    Buffer b;
    float t = 0;
    for (float n : notes) {
        MixInto(b, V({Wave::Sine, Midi(n), 0, len, 0.002f, 0.8f}), At(t));
        MixInto(b, V({Wave::Sine, Midi(n + 12), 0, len * 0.6f, 0.002f, 0.25f}), At(t));
        MixInto(b, V({Wave::Triangle, Midi(n + 19), 0, len * 0.3f, 0.001f, 0.12f}), At(t));
        t += step;
    }
    return b;
}

Buffer Explosion() {
    Buffer b = V({Wave::Noise, 0, 0, 1.4f, 0.004f, 1.0f, 1.0f, 0, 0, 3000, 180, 21});
    MixInto(b, V({Wave::Sine, 90, 35, 0.6f, 0.002f, 1.0f, 1.2f}), 0);
    MixInto(b, V({Wave::Noise, 0, 0, 0.12f, 0.0005f, 0.6f, 1, 0, 0, 8000, 0, 22}), 0);
    return b;
}

Buffer Freeze() {
    Buffer b;
    const float notes[] = {88, 91, 95, 100, 93, 97, 103, 98};
    for (int i = 0; i < 8; ++i)
        MixInto(b, V({Wave::Sine, Midi(notes[i]), 0, 0.5f, 0.002f, 0.5f, 1, 7, 0.2f}), At(0.045f * i));
    MixInto(b, Whoosh(0.8f, 6000, 2500, 31), 0, 0.35f);
    return b;
}

Buffer Airplane() {
    Voice v{Wave::Saw, 95, 80, 2.4f, 0.9f, 0.6f, 0.25f, 18, 0.25f, 700};
    Buffer b = V(v);
    Voice v2 = v;
    v2.freq = 97;
    v2.freqEnd = 82;
    MixInto(b, V(v2), 0);
    MixInto(b, V({Wave::Noise, 0, 0, 2.4f, 1.0f, 0.5f, 0.25f, 0, 0, 900, 0, 41}), 0);
    FadeEdges(b, kRate, 0.6f, 0.8f);
    return b;
}

Buffer Fanfare(std::initializer_list<std::pair<float, float>> notes, float beat, Wave w) {
    Buffer b;
    float t = 0;
    for (auto [n, len] : notes) {
        for (float h : {0.0f, 12.0f}) {
            Voice v{w, Midi(n + h), 0, len * beat + 0.25f, 0.01f, h == 0 ? 0.6f : 0.18f, 0.7f, 6, 0.1f,
                    3500};
            MixInto(b, V(v), At(t));
        }
        t += len * beat;
    }
    Echo(b, kRate, 0.12f, 0.3f, 0.3f);
    return b;
}

Buffer Beep(float note, float len, Wave w = Wave::Square) {
    return V({w, Midi(note), 0, len, 0.003f, 0.7f, 0.5f, 0, 0, 4000});
}

Buffer Clack(float pitch, uint32_t seed) {
    Buffer b = V({Wave::Noise, 0, 0, 0.05f, 0.0005f, 1.0f, 1, 0, 0, 5000, 0, seed});
    MixInto(b, V({Wave::Square, pitch, pitch * 0.8f, 0.04f, 0.0005f, 0.5f, 1, 0, 0, 3000}), 0);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_sounds OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/Audios/Sounds/";
    bool ok = true;
    auto save = [&](const std::string& name, Buffer b) {
        Normalize(b, kPeak);
        ok = WriteWav(dir + name + ".wav", b, kRate) && ok;
    };
    save("snd_click", Click());
    save("snd_showHideDialog", Whoosh(0.35f, 600, 4000, 3));
    {
        Buffer b = Whoosh(0.7f, 300, 5000, 5);
        MixInto(b, V({Wave::Sine, 200, 800, 0.7f, 0.3f, 0.3f, 0.7f}), 0);
        save("snd_transition", b);
    }
    save("UnitShoots/snd_unitShoot_01", Shot(220, 0.8f, 11));
    {
        Buffer b = Shot(160, 1.0f, 12);
        MixInto(b, V({Wave::Noise, 0, 0, 0.4f, 0.003f, 0.3f, 1, 0, 0, 1200, 200, 13}), At(0.02f));
        save("UnitShoots/snd_unitShoot_01_upgraded", b);
    }
    save("snd_zombieDead", Groan(110, 17));
    save("snd_enemy05_attack", Groan(150, 18));
    save("snd_getGold", Chime({88, 95}, 0.07f, 0.45f));
    save("snd_explosion", Explosion());
    save("snd_freeze", Freeze());
    save("snd_skill03_airplane", Airplane());
    save("snd_victory_2", Fanfare({{72, 0.5f}, {76, 0.5f}, {79, 0.5f}, {84, 1.5f}, {79, 0.5f}, {84, 2.0f}},
                                  0.16f, Wave::Saw));
    save("snd_defeat", Fanfare({{55, 1}, {54, 1}, {53, 1}, {48, 3}}, 0.3f, Wave::Triangle));
    save("snd_buy", Chime({84, 88, 91}, 0.06f, 0.3f));
    save("snd_getReward", Chime({79, 84, 88, 91, 96}, 0.07f, 0.5f));
    {
        Buffer b = V({Wave::Sine, 140, 60, 0.2f, 0.001f, 1.0f});
        MixInto(b, Clack(700, 51), 0, 0.6f);
        save("snd_unitSet", b);
    }
    {
        Buffer b = V({Wave::Triangle, 300, 90, 0.5f, 0.005f, 0.7f, 0.8f});
        MixInto(b, V({Wave::Noise, 0, 0, 0.35f, 0.002f, 0.5f, 1, 0, 0, 1500, 300, 52}), 0);
        save("snd_unitDead", b);
    }
    {
        Buffer b = Clack(900, 53);
        MixInto(b, Clack(600, 54), At(0.18f));
        MixInto(b, Clack(1200, 55), At(0.3f));
        save("snd_unitReload", b);
    }
    {
        Buffer b = Beep(81, 0.09f);
        MixInto(b, Beep(81, 0.09f), At(0.14f));
        save("snd_unitNeedReload", b);
    }
    {
        Buffer b = Chime({91}, 0.1f, 0.6f);
        MixInto(b, Whoosh(0.25f, 3000, 9000, 61), 0, 0.3f);
        save("snd_showStar", b);
    }
    save("snd_showLevelTitle", Fanfare({{67, 0.5f}, {72, 1.5f}}, 0.14f, Wave::Saw));
    save("snd_ready", Beep(69, 0.25f, Wave::Triangle));
    {
        Buffer b = Beep(81, 0.45f, Wave::Saw);
        MixInto(b, Beep(76, 0.45f, Wave::Saw), 0, 0.6f);
        save("snd_go", b);
    }
    {
        Buffer b;
        for (int i = 0; i < 3; ++i) MixInto(b, Clack(1500, 70 + i), At(0.25f * i));
        MixInto(b, Beep(88, 0.12f), At(0.75f));
        save("snd_countdownBomb", b);
    }
    save("snd_specialDialog", Chime({76, 83, 88}, 0.09f, 0.7f));
    {
        Buffer b = Chime({72, 76, 79, 84}, 0.08f, 0.6f);
        MixInto(b, Clack(500, 81), 0, 0.8f);
        save("snd_unlockUnit", b);
    }
    return ok ? 0 : 1;
}
