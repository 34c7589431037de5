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

// Builds each sound effect from a few synthesised layers and writes it as a WAV. The recipe
// functions render voices and mix them into one buffer at offsets given in seconds, and small
// recipes such as Clack, Groan and Whoosh are reused inside larger ones. In main, the save lambda
// normalises each finished buffer, writes it and gathers failures into one flag. Loops differ from
// one-shot sounds: their length is fixed first and their layers wrap round the end.
constexpr int kRate = 44100;
// Scaling comes last, so gains inside a recipe only balance its layers; raising all of them
// together changes nothing in the file.
constexpr float kPeak = 0.89f;  // -1 dBFS

Buffer V(Voice v) { return Render(v, kRate); }
// Serves both as a mixing offset and as a buffer length: 0.25 s is 11025 samples.
size_t At(float seconds) { return Samples(seconds, kRate); }

Buffer Click() {
    Buffer b = V({Wave::Sine, 1800, 900, 0.05f, 0.001f});
    MixInto(b, V({Wave::Noise, 0, 0, 0.015f, 0.0005f, 0.5f, 1, 0, 0, 6000}), 0);
    return b;
}

// The from and to values are lowpass cutoffs, not pitches. Rising values make the noise open up,
// falling ones (as in Freeze) make it darken. The highpass then removes the rumble below 150 Hz.
Buffer Whoosh(float seconds, float from, float to, uint32_t seed) {
    Voice v{Wave::Noise, 0, 0, seconds, seconds * 0.45f, 1.0f, 0.6f};
    v.lowpassHz = from;
    v.lowpassEndHz = to;
    v.seed = seed;
    Buffer b = V(v);
    Highpass(b, kRate, 150);
    return b;
}

// The thump falls to 35 % of pitch, so 220 Hz ends at 77 Hz, and body is its gain against the
// crack.
Buffer Shot(float pitch, float body, uint32_t seed) {
    // Crack of noise, a pitched thump under it, a short noisy tail.
    Buffer b = V({Wave::Noise, 0, 0, 0.09f, 0.0005f, 1.0f, 1, 0, 0, 9000, 1500, seed});
    MixInto(b, V({Wave::Sine, pitch, pitch * 0.35f, 0.14f, 0.001f, body}), 0);
    // Takes seed + 1 so the tail is not a copy of the crack's noise.
    MixInto(b, V({Wave::Noise, 0, 0, 0.25f, 0.002f, 0.35f, 1.3f, 0, 0, 2500, 400, seed + 1}), 0);
    return b;
}

Buffer Groan(float base, uint32_t seed) {
    Voice v{Wave::Saw, base, base * 0.7f, 0.75f, 0.08f, 0.8f, 0.5f, 5.5f, 0.6f, 900, 500, seed};
    Buffer b = V(v);
    Voice v2 = v;
    // A quieter voice a fifth above. Its end ratio is 1.45 rather than 1.5, so the two slide out
    // of tune: with base 110 they go from 110 and 165 Hz to 77 and about 112 Hz.
    v2.freq *= 1.5f;
    v2.freqEnd *= 1.45f;
    v2.gain = 0.3f;
    MixInto(b, V(v2), 0);
    MixInto(b, V({Wave::Noise, 0, 0, 0.6f, 0.1f, 0.15f, 0.6f, 0, 0, 1200, 0, seed + 3}), 0);
    return b;
}

// Notes start step seconds apart but ring for len, so they overlap when len is the larger. The
// partials at +12 and +19 semitones are close to the second and third harmonics and die sooner,
// which gives the bell tone.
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
    // The last note starts at 0.315 s and ends at 0.815 s, so this wash lies under nearly the
    // whole run.
    MixInto(b, Whoosh(0.8f, 6000, 2500, 31), 0, 0.35f);
    return b;
}

Buffer Airplane() {
    Voice v{Wave::Saw, 95, 80, 2.4f, 0.9f, 0.6f, 0.25f, 18, 0.25f, 700};
    Buffer b = V(v);
    Voice v2 = v;
    // Both engines drop by 15 Hz and stay 2 Hz apart, which keeps the throb at about two beats a
    // second.
    v2.freq = 97;
    v2.freqEnd = 82;
    MixInto(b, V(v2), 0);
    MixInto(b, V({Wave::Noise, 0, 0, 2.4f, 1.0f, 0.5f, 0.25f, 0, 0, 900, 0, 41}), 0);
    // Runs after mixing so that all layers swell and recede together; of the 2.4 s, 1 s stays at
    // full level.
    FadeEdges(b, kRate, 0.6f, 0.8f);
    return b;
}

// Each pair is a midi note and its length in beats. A note sounds 0.25 s beyond its slot, but t
// advances by the slot alone, so notes run into each other without slowing the tune.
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


// Appends silence, giving an Echo that follows time to ring out. It works on a copy, so callers
// must keep the returned buffer.
Buffer Pad(Buffer b, float seconds) {
    b.resize(b.size() + At(seconds), 0.0f);
    return b;
}

// Shots per unit kind, from the shield guard's shotgun bark to the cannon's thump; the upgraded
// shots are fuller versions of the same sound.
Buffer Shotgun(bool up) {
    // The upgraded shot has a lower thump, and its blast below lasts 0.5 s instead of 0.35 s.
    Buffer b = Shot(up ? 130.0f : 150.0f, 1.0f, 101);
    MixInto(b, V({Wave::Noise, 0, 0, up ? 0.5f : 0.35f, 0.001f, 0.8f, 1.2f, 0, 0, 4000, 300, 102}), 0);
    MixInto(b, Clack(650, 103), At(0.3f), 0.5f);  // the pump
    return b;
}

Buffer SniperShot(bool up) {
    Buffer b = Shot(300, 0.5f, 111);
    MixInto(b, V({Wave::Noise, 0, 0, 0.05f, 0.0002f, 1.2f, 1, 0, 0, 12000, 5000, 112}), 0);
    if (up) {
        // The piercing ray: a bright rising sweep over the crack.
        MixInto(b, V({Wave::Saw, 600, 2400, 0.35f, 0.004f, 0.35f, 0.9f, 0, 0, 6000}), 0);
        // Sweeps exactly an octave above the saw, so the two rise as one sound.
        MixInto(b, V({Wave::Sine, 1200, 4800, 0.3f, 0.002f, 0.3f}), 0);
    }
    // The padding has to come before the echo, or the repeats would have no silence to fall into.
    b = Pad(b, 0.6f);
    Echo(b, kRate, 0.16f, 0.35f, 0.45f);
    return b;
}

Buffer GrenadePop(bool up) {
    // A hollow "thoomp" out of the tube.
    Buffer b = V({Wave::Sine, 210, 70, 0.22f, 0.001f, 1.0f});
    MixInto(b, V({Wave::Noise, 0, 0, 0.12f, 0.001f, 0.6f, 1, 0, 0, 1800, 400, 121}), 0);
    // A second, lower pop 90 ms later makes the upgraded launcher sound like a double shot.
    if (up) MixInto(b, V({Wave::Sine, 150, 55, 0.25f, 0.001f, 0.9f}), At(0.09f));
    return b;
}

Buffer CannonBoom(bool up) {
    Buffer b = V({Wave::Sine, up ? 62.0f : 72.0f, 28, 0.8f, 0.002f, 1.0f, 0.9f});
    MixInto(b, V({Wave::Noise, 0, 0, 1.1f, 0.002f, 0.9f, 1.0f, 0, 0, 2400, 140, 131}), 0);
    MixInto(b, V({Wave::Noise, 0, 0, 0.08f, 0.0005f, 0.7f, 1, 0, 0, 7000, 0, 132}), 0);
    if (up) MixInto(b, V({Wave::Triangle, 420, 400, 0.9f, 0.003f, 0.12f, 1.0f, 5, 0.1f}), 0);
    b = Pad(b, 0.5f);
    Echo(b, kRate, 0.22f, 0.3f, 0.3f);
    return b;
}

Buffer FlameRoar(bool up) {
    float len = up ? 0.7f : 0.55f;
    Voice roar{Wave::Noise, 0, 0, len, 0.03f, 1.0f, 0.7f, 0, 0, up ? 2600.0f : 1800.0f, 900, 141};
    Buffer b = V(roar);
    MixInto(b, V({Wave::Saw, 62, 55, len - 0.05f, 0.03f, 0.35f, 0.8f, 9, 0.4f, 500}), 0);
    MixInto(b, V({Wave::Noise, 0, 0, 0.06f, 0.001f, 0.5f, 1, 0, 0, 5000, 0, 142}), 0);
    // Six clacks cycle through 1400, 1660 and 1920 Hz from 0.06 s to 0.51 s. The last ends near
    // 0.56 s, before the closing fade begins at 0.58 s.
    if (up) {
        // The hotter stream crackles.
        for (int i = 0; i < 6; ++i)
            MixInto(b, Clack(1400 + 260 * static_cast<float>(i % 3), 143u + static_cast<uint32_t>(i)),
                    At(0.06f + 0.09f * static_cast<float>(i)), 0.35f);
    }
    FadeEdges(b, kRate, 0.01f, 0.12f);
    return b;
}

Buffer RocketLaunch(bool up) {
    Buffer b = V({Wave::Sine, 120, 50, 0.18f, 0.001f, 0.9f});
    // The cutoff climbs from 700 to 5500 Hz, so the hiss brightens as the rocket leaves, the
    // reverse of the gunshots.
    Voice hiss{Wave::Noise, 0, 0, 0.7f, 0.01f, 0.9f, 0.9f, 0, 0, 700, 5500, 151};
    MixInto(b, V(hiss), 0);
    if (up) {
        // With the same seed, the delayed hiss would be an exact copy of the first and would sound
        // like an echo, not a second rocket.
        hiss.seed = 152;
        MixInto(b, V(hiss), At(0.12f), 0.8f);
        MixInto(b, V({Wave::Sine, 110, 45, 0.18f, 0.001f, 0.8f}), At(0.12f));
    }
    return b;
}

Buffer TeslaZap(bool up) {
    Buffer b;
    int bursts = up ? 5 : 3;
    for (int i = 0; i < bursts; ++i) {
        // Bursts start every 45 ms and last 90 ms, so neighbours overlap by half. Their starting
        // pitch steps down by 120 Hz: 1400, 1280, 1160. Even the fifth ends at 0.27 s, inside the
        // 0.3 s hum below.
        float t = 0.045f * static_cast<float>(i);
        MixInto(b, V({Wave::Square, 1400 - 120 * static_cast<float>(i), 300, 0.09f, 0.0005f, 0.45f, 1,
                      40, 1.5f, 5000}),
                At(t));
        MixInto(b, V({Wave::Noise, 0, 0, 0.05f, 0.0003f, 0.8f, 1, 0, 0, 9000, 2000, 161u + static_cast<uint32_t>(i)}),
                At(t));
    }
    MixInto(b, V({Wave::Saw, 110, 105, 0.3f, 0.005f, 0.25f, 1, 50, 0.3f, 1500}), 0);
    return b;
}

// Impacts, short enough to overlap.
Buffer HitTick() {
    Buffer b = Clack(2200, 171);
    MixInto(b, V({Wave::Noise, 0, 0, 0.04f, 0.0003f, 0.6f, 1, 0, 0, 7000, 0, 172}), 0);
    return b;
}

Buffer HitThud() {
    Buffer b = V({Wave::Sine, 130, 45, 0.2f, 0.001f, 1.0f});
    MixInto(b, V({Wave::Noise, 0, 0, 0.12f, 0.001f, 0.6f, 1, 0, 0, 2000, 300, 173}), 0);
    return b;
}

Buffer HitShrapnel() {
    Buffer b;
    // Uneven gaps of 25 to 35 ms keep the fragments from sounding like a steady rattle; each is
    // also 0.12 quieter than the one before, from 1.0 down to 0.52.
    const float at[5] = {0, 0.03f, 0.055f, 0.09f, 0.12f};
    for (int i = 0; i < 5; ++i)
        MixInto(b, Clack(1800 + 300 * static_cast<float>(i % 3), 180u + static_cast<uint32_t>(i)),
                At(at[i]), 1.0f - 0.12f * static_cast<float>(i));
    return b;
}

Buffer HitBurn() {
    Buffer b = V({Wave::Noise, 0, 0, 0.35f, 0.01f, 1.0f, 0.9f, 0, 0, 1400, 500, 185});
    MixInto(b, V({Wave::Noise, 0, 0, 0.2f, 0.002f, 0.3f, 1, 0, 0, 6000, 2000, 186}), At(0.02f));
    return b;
}

Buffer HitZap() {
    Buffer b = V({Wave::Square, 1800, 600, 0.07f, 0.0005f, 0.6f, 1, 60, 2, 6000});
    MixInto(b, V({Wave::Noise, 0, 0, 0.06f, 0.0003f, 0.7f, 1, 0, 0, 10000, 3000, 187}), 0);
    return b;
}

// The jammer's looping interference: static, a warbling carrier and blips; 2 s, seamless.
Buffer JammerLoop() {
    // The length is set before mixing because MixLooped wraps at the buffer's end; an empty buffer
    // would have nothing to wrap around.
    Buffer loop(At(2.0f), 0.0f);
    MixLooped(loop, V({Wave::Noise, 0, 0, 2.0f, 0.0f, 0.35f, 0.0f, 0, 0, 3500, 3500, 191}), 0);
    // 440 Hz for 2 s is 880 whole cycles, so the carrier meets itself at the seam. Changing the
    // pitch or the length must keep that product whole.
    MixLooped(loop, V({Wave::Square, 440, 0, 2.0f, 0.0f, 0.18f, 0.0f, 4, 3.0f, 1800}), 0);
    for (int i = 0; i < 8; ++i)
        MixLooped(loop, V({Wave::Square, i % 2 ? 1320.0f : 990.0f, 0, 0.06f, 0.002f, 0.5f, 1, 0, 0, 5000}),
                  At(0.25f * static_cast<float>(i)));
    return loop;
}

// The upgrade bar's filling hum: a shimmering arpeggio, 1 s, seamless.
Buffer UpgradeFillLoop() {
    // The last note starts at 0.875 s and runs 0.22 s, so its final 0.095 s wraps onto the start.
    // Plain mixing would lengthen the buffer or lose that tail.
    Buffer loop(At(1.0f), 0.0f);
    const float notes[8] = {72, 76, 79, 84, 79, 76, 72, 79};
    for (int i = 0; i < 8; ++i)
        MixLooped(loop, V({Wave::Triangle, Midi(notes[i]), 0, 0.22f, 0.004f, 0.6f, 1, 6, 0.1f}),
                  At(0.125f * static_cast<float>(i)));
    MixLooped(loop, V({Wave::Sine, 262, 0, 1.0f, 0.0f, 0.25f, 0.0f, 4, 0.1f}), 0);  // whole cycles: no seam
    return loop;
}

// The three partials are not multiples of a common low pitch, which makes the ring glassy rather
// than musical; the small offsets break up the attack.
Buffer IceClink() {
    Buffer b = V({Wave::Sine, 2400, 0, 0.35f, 0.001f, 0.6f});
    MixInto(b, V({Wave::Sine, 3150, 0, 0.25f, 0.001f, 0.4f}), At(0.01f));
    MixInto(b, V({Wave::Sine, 1700, 0, 0.3f, 0.001f, 0.3f}), At(0.05f));
    MixInto(b, Clack(900, 195), 0, 0.6f);
    return b;
}

Buffer RockThrow() {
    Buffer b = Groan(160, 196);
    // Cuts the 0.75 s groan short in mid-wave, so the fade must follow to avoid a click. The
    // whoosh is mixed in after the fade to keep its own ending, and stretches the sound to 0.5 s.
    b.resize(At(0.35f));
    FadeEdges(b, kRate, 0.005f, 0.1f);
    MixInto(b, Whoosh(0.4f, 500, 2500, 197), At(0.1f), 0.9f);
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
    // Takes the buffer by value because normalising changes it; a caller can go on using or saving
    // its own copy. The name may carry a subfolder, as the unit shots do.
    auto save = [&](const std::string& name, Buffer b) {
        Normalize(b, kPeak);
        // Writes first and combines afterwards, so one failure does not skip the remaining sounds.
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
    // Three deaths to pick from, and three groans for zombies on the field.
    save("snd_zombieDead1", Groan(110, 17));
    {
        Buffer b = Groan(92, 19);
        MixInto(b, V({Wave::Noise, 0, 0, 0.4f, 0.05f, 0.3f, 0.8f, 0, 0, 600, 200, 20}), At(0.3f));
        save("snd_zombieDead2", b);
    }
    {
        Buffer b = Groan(135, 23);
        // The second, lower groan enters while the first still sounds and stretches the whole to 1
        // s.
        MixInto(b, Groan(100, 24), At(0.25f), 0.7f);
        save("snd_zombieDead3", b);
    }
    save("snd_zombieGroan1", Groan(85, 25));
    save("snd_zombieGroan2", Groan(120, 26));
    {
        Buffer b = Groan(100, 27);
        MixInto(b, Groan(75, 28), At(0.4f), 0.6f);
        save("snd_zombieGroan3", b);
    }
    save("snd_enemy05_attack", RockThrow());
    // Writes units 02 to 08 in a plain and an upgraded version; unit 01 is built separately above
    // because its recipe has no upgrade switch.
    for (bool up : {false, true}) {
        std::string suffix = up ? "_upgraded" : "";
        save("UnitShoots/snd_unitShoot_02" + suffix, Shotgun(up));
        save("UnitShoots/snd_unitShoot_03" + suffix, SniperShot(up));
        save("UnitShoots/snd_unitShoot_04" + suffix, GrenadePop(up));
        save("UnitShoots/snd_unitShoot_05" + suffix, CannonBoom(up));
        save("UnitShoots/snd_unitShoot_06" + suffix, FlameRoar(up));
        save("UnitShoots/snd_unitShoot_07" + suffix, RocketLaunch(up));
        save("UnitShoots/snd_unitShoot_08" + suffix, TeslaZap(up));
    }
    save("snd_hitBullet", HitTick());
    save("snd_hitHeavy", HitThud());
    save("snd_hitShrapnel", HitShrapnel());
    save("snd_hitFlame", HitBurn());
    save("snd_hitZap", HitZap());
    save("snd_jammer", JammerLoop());
    save("snd_upgradeFill", UpgradeFillLoop());
    save("snd_immune", IceClink());
    save("snd_getGold", Chime({88, 95}, 0.07f, 0.45f));
    save("snd_explosion", Explosion());
    save("snd_freeze", Freeze());
    save("snd_skill03_airplane", Airplane());
    // The notes fill 5.5 beats of 0.16 s, or 0.88 s, and the last rings 0.25 s longer.
    save("snd_victory_2", Fanfare({{72, 0.5f}, {76, 0.5f}, {79, 0.5f}, {84, 1.5f}, {79, 0.5f}, {84, 2.0f}},
                                  0.16f, Wave::Saw));
    save("snd_defeat", Fanfare({{55, 1}, {54, 1}, {53, 1}, {48, 3}}, 0.3f, Wave::Triangle));
    save("snd_buy", Chime({84, 88, 91}, 0.06f, 0.3f));
    save("snd_getReward", Chime({79, 84, 88, 91, 96}, 0.07f, 0.5f));
    {
        Buffer b = V({Wave::Sine, 140, 60, 0.2f, 0.001f, 1.0f});
        MixInto(b, Clack(700, 51), 0, 0.6f);
        save("snd_unitSet", b);
        save("snd_unitSet1", b);
        Buffer b2 = V({Wave::Sine, 170, 70, 0.2f, 0.001f, 1.0f});
        MixInto(b2, Clack(820, 56), 0, 0.6f);
        MixInto(b2, Clack(560, 57), At(0.05f), 0.35f);
        save("snd_unitSet2", b2);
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
        // The first beep ends at 0.09 s, so 50 ms of silence separates the two.
        MixInto(b, Beep(81, 0.09f), At(0.14f));
        save("snd_unitNeedReload", b);
    }
    {
        // With a single note the step has no audible effect; only the 0.6 s length matters.
        Buffer b = Chime({91}, 0.1f, 0.6f);
        MixInto(b, Whoosh(0.25f, 3000, 9000, 61), 0, 0.3f);
        save("snd_showStar", b);
    }
    {
        // The title sweeping across: an airy whoosh with a glint on top.
        Buffer b = Whoosh(0.45f, 400, 6000, 62);
        MixInto(b, V({Wave::Sine, 900, 1800, 0.3f, 0.05f, 0.15f, 1}), 0);
        save("snd_showLevelTitle", b);
    }
    save("snd_ready", Beep(69, 0.25f, Wave::Triangle));
    {
        Buffer b = Beep(81, 0.45f, Wave::Saw);
        MixInto(b, Beep(76, 0.45f, Wave::Saw), 0, 0.6f);
        save("snd_go", b);
    }
    {
        Buffer b;
        // Three ticks a quarter second apart, then the beep lands where a fourth would fall, at
        // 0.75 s.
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
