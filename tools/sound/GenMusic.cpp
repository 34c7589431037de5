// Writes the music loops under <out>/Audios/Musics/ (22050 Hz mono 16-bit WAV). Each loop is a
// whole number of bars rendered into a wrapping buffer, so it repeats seamlessly, and is
// normalised well below the effects' level.

#include <cstdio>
#include <string>
#include <vector>

#include "Sequencer.h"
#include "Wav.h"

using namespace vex::synth;

namespace {

// Renders four looping tracks from Song descriptions and writes each one as a WAV. For every bar,
// Make turns a chord into pad, bass, arpeggio, drum and melody notes, which small voice helpers
// render as separate buffers. The Sequencer places those buffers by beat, and its finished loop is
// scaled once at the end. Voices, sequencer and WAV writer must all use this one rate, or pitch
// and tempo would drift apart.
constexpr int kRate = 22050;
// Applied after mixing, so the gains in a Song set only the balance between its parts. The effects
// peak at 0.89, which leaves music peaks about 5 dB below them.
constexpr float kMusicPeak = 0.5f;

struct Chord {
    float root;               // midi note of the bass root
    std::vector<float> tones;  // midi notes of the chord
};

Buffer Pad(float note, float seconds) {
    Buffer b = Render({Wave::Saw, Midi(note), 0, seconds, seconds * 0.3f, 0.22f, 0.35f, 0, 0, 900}, kRate);
    // The second saw is 0.4 % sharp, so the pair beats slowly and sounds wider: 440 Hz against
    // 441.76 Hz gives under two beats a second.
    MixInto(b, Render({Wave::Saw, Midi(note) * 1.004f, 0, seconds, seconds * 0.3f, 0.22f, 0.35f, 0, 0, 900},
                      kRate), 0);
    return b;
}

Buffer Bass(float note, float seconds, Wave w = Wave::Triangle) {
    return Render({w, Midi(note), 0, seconds, 0.005f, 0.8f, 0.6f, 0, 0, 700}, kRate);
}

Buffer Pluck(float note, float seconds, Wave w = Wave::Square) {
    return Render({w, Midi(note), 0, seconds, 0.002f, 0.35f, 1.2f, 0, 0, 2500, 900}, kRate);
}

Buffer Lead(float note, float seconds) {
    return Render({Wave::Triangle, Midi(note), 0, seconds, 0.02f, 0.55f, 0.5f, 5, 0.15f}, kRate);
}

Buffer Kick() { return Render({Wave::Sine, 120, 45, 0.25f, 0.001f, 1.0f, 1.0f}, kRate); }
Buffer Snare(uint32_t seed) {
    Buffer b = Render({Wave::Noise, 0, 0, 0.18f, 0.001f, 0.6f, 1.2f, 0, 0, 5000, 1800, seed}, kRate);
    MixInto(b, Render({Wave::Sine, 200, 160, 0.08f, 0.001f, 0.4f}, kRate), 0);
    return b;
}
Buffer Hat(uint32_t seed) {
    Buffer b = Render({Wave::Noise, 0, 0, 0.05f, 0.0005f, 0.25f, 1.0f, 0, 0, 0, 0, seed}, kRate);
    Highpass(b, kRate, 6000);
    return b;
}

// Lays down chords one bar each (4 beats), cycling through `chords` for `bars` bars.
struct Song {
    float bpm;
    // Keep this a multiple of the chord cycle and of the melody cycle (eight notes last four
    // bars), or the loop restarts in the middle of a phrase.
    int bars;
    std::vector<Chord> chords;
    bool drums;
    int arpPerBeat;   // 0: none
    Wave arpWave;
    // Make plays a note only when it is above 0, so 0 rests too; an empty list means no melody.
    std::vector<float> melody;  // one note per beat-pair, cycled; < 0 rests
    float padGain, bassGain, arpGain, drumGain, leadGain;
    bool eighthBass;
};

// Needs at least one chord, and at least one tone per chord when there is an arpeggio, because
// both lists are indexed modulo their size.
Buffer Make(const Song& s) {
    Sequencer seq(kRate, s.bpm, s.bars * 4);
    float beat = seq.BeatSeconds();
    for (int bar = 0; bar < s.bars; ++bar) {
        const Chord& c = s.chords[static_cast<size_t>(bar) % s.chords.size()];
        float b0 = static_cast<float>(bar * 4);
        // Pads last 4.2 beats in a 4-beat bar, so each chord overlaps the next and the last one
        // wraps into the first.
        for (float t : c.tones) seq.Add(b0, Pad(t, beat * 4.2f), s.padGain);
        if (s.eighthBass) {
            // Steps 3 and 7 jump up an octave; 0.45 beat per half-beat step leaves a small gap
            // between notes.
            for (int i = 0; i < 8; ++i)
                seq.Add(b0 + i * 0.5f, Bass(c.root + (i % 4 == 3 ? 12 : 0), beat * 0.45f, Wave::Square),
                        s.bassGain);
        } else {
            seq.Add(b0, Bass(c.root, beat * 1.9f), s.bassGain);
            seq.Add(b0 + 2, Bass(c.root + 7, beat * 1.9f), s.bassGain * 0.8f);
        }
        if (s.arpPerBeat > 0) {
            int steps = 4 * s.arpPerBeat;
            for (int i = 0; i < steps; ++i) {
                // The octave flips every three steps, which fits three-note chords: 60, 64, 67 at
                // two steps a beat gives 60, 64, 67, 72, 76, 79, 60, 64.
                float note = c.tones[static_cast<size_t>(i) % c.tones.size()] + 12.0f * static_cast<float>((i / 3) % 2);
                seq.Add(b0 + static_cast<float>(i) / s.arpPerBeat, Pluck(note, beat * 0.6f, s.arpWave), s.arpGain);
            }
        }
        if (s.drums) {
            for (int i = 0; i < 4; ++i) seq.Add(b0 + i, Kick(), s.drumGain);
            // Seeds derive from the bar, so hits differ while every run gives the same noise. At
            // 24 bars the snares use 1 to 48, below the hats, which start at 100.
            seq.Add(b0 + 1, Snare(static_cast<uint32_t>(bar * 2 + 1)), s.drumGain * 0.7f);
            seq.Add(b0 + 3, Snare(static_cast<uint32_t>(bar * 2 + 2)), s.drumGain * 0.7f);
            for (int i = 0; i < 8; ++i)
                seq.Add(b0 + i * 0.5f, Hat(static_cast<uint32_t>(bar * 8 + i + 100)), s.drumGain * 0.5f);
        }
        if (!s.melody.empty()) {
            for (int i = 0; i < 2; ++i) {
                float n = s.melody[static_cast<size_t>(bar * 2 + i) % s.melody.size()];
                if (n > 0) seq.Add(b0 + i * 2, Lead(n, beat * 1.8f), s.leadGain);
            }
        }
    }
    Buffer out = seq.Loop();
    Normalize(out, kMusicPeak);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_music OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/Audios/Musics/";
    // Calm: I-vi-IV-V in C, soft triangle arpeggio, no drums.
    Song menu{90, 16, {{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {59, 62, 67}}},
              false, 2, Wave::Triangle, {72, 76, 69, 72, 77, 72, 74, 71}, 0.5f, 0.7f, 0.5f, 0, 0.45f,
              false};
    // Driving: A minor, eighth-note bass, full kit.
    Song battle1{128, 24, {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {60, 64, 67}}, {43, {59, 62, 67}}},
                 true, 2, Wave::Square, {76, 72, 77, 76, 79, 76, 74, -1}, 0.3f, 0.7f, 0.35f, 0.9f, 0.4f,
                 true};
    // Driving, faster and darker: D minor with sixteenth arpeggios.
    Song battle2{140, 24, {{38, {62, 65, 69}}, {46, {58, 62, 65}}, {43, {55, 58, 62}}, {45, {57, 61, 64}}},
                 true, 4, Wave::Square, {74, 77, 70, 74, 67, 70, 73, 76}, 0.28f, 0.7f, 0.3f, 0.9f, 0.35f,
                 true};
    // Warm: F major, slow pad and melody.
    Song ending{80, 12, {{41, {57, 60, 65}}, {40, {55, 60, 64}}, {38, {57, 62, 65}}, {46, {58, 62, 65}}},
                false, 1, Wave::Triangle, {72, 77, 76, 72, 74, 69, 70, 72}, 0.55f, 0.6f, 0.4f, 0, 0.5f,
                false};
    bool ok = WriteWav(dir + "bg_menu.wav", Make(menu), kRate);
    // The write stands before ok, so a failed file does not stop the later ones and still makes
    // the exit code 1.
    ok = WriteWav(dir + "bg_gameplay_1.wav", Make(battle1), kRate) && ok;
    ok = WriteWav(dir + "bg_gameplay_2.wav", Make(battle2), kRate) && ok;
    ok = WriteWav(dir + "bg_ending.wav", Make(ending), kRate) && ok;
    return ok ? 0 : 1;
}
