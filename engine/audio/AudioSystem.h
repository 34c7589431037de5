#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace vex {

// Per-object audio sources are named by these; 0 is none and never handed out.
using AudioSourceId = std::uint32_t;

enum class AudioMode {
    Device,  // SDL_mixer on the SDL audio driver (a real card, or "dummy" in CI)
    Silent,  // no device at all: the headless backend and tests
};

enum class AudioEventKind { PlayMusic, StopMusic, PlayOneShot, StopOneShots, Play, Stop };

// One recorded play or stop call, in call order.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    // Resource path of the clip played or stopped; "" for StopOneShots and for a stop of a
    // source that never had a clip.
    std::string clip;
    float volume = 0;  // as clamped to 0..1; 0 for stops
    bool loop = false;
    bool muted = false;        // the source's mute flag at the time of the call
    AudioSourceId source = 0;  // for Play and Stop; 0 otherwise
    bool operator==(const AudioEvent&) const = default;
};

// Maps a resource path ("Audios/Sounds/snd_click") to a file, or none when no clip exists there.
using AudioResolver = std::function<std::optional<std::string>(std::string_view resourcePath)>;

// The engine's sound: one music source, one source of overlapping one-shots, and any number of
// per-object sources, each with its own volume (0..1, clamped; NaN counts as 0) and mute flag.
// A mute silences a source without touching its logical state: a muted source that plays still
// "is playing", runs on through its clip and is heard again where it has got to when unmuted.
// Mute and volume belong to the source and carry over to the clips it plays later.
//
// When asked to (RecordEvents, for tests), every play and stop call is recorded in Events(), in
// both modes, with the clip path and the source's state at that moment; calls that do nothing
// (no Init, a none clip, an unknown source) record nothing. The game never asks, so a long run
// keeps no record.
//
// Memory: in Device mode music streams from its file (SDL_mixer's music stream, a few buffers
// decoded ahead), never decoded whole; a sound is decoded when it is loaded and kept until
// Shutdown, or until ReleaseUnused finds it neither loaded, played nor sounding since the last
// MarkUnused (decoded again when next loaded or played). A clip longer than kDecodeSeconds is
// not decoded at Load (it is music, or waits to be played as a sound before it is decoded).
//
// Whether a clip is still sounding: in Device mode the mixer's channel says so; in Silent mode
// a non-looping clip ends once Update has been given a time at or past its start plus its
// length (the start is the time of the last Update before the play call).
//
// Single-threaded, like the engine. Not copyable.
class AudioSystem {
public:
    // Mixer channels; one of them is kept for the music.
    static constexpr int kChannels = 32;
    // Clips up to this long (seconds, by their header) are decoded when loaded.
    static constexpr double kDecodeSeconds = 10;
    using SourceId = AudioSourceId;

    AudioSystem() = default;
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Starts in MODE (shutting down a running session first) with an empty cache, no sources and
    // no events. When Device was asked for and the device cannot be opened, logs one line and
    // runs Silent. Returns the mode in effect.
    AudioMode Init(AudioMode mode, AudioResolver resolver);
    // Stops everything, frees every clip and closes the device. Safe to call twice or before
    // Init. Events stay readable until the next Init.
    void Shutdown();
    bool IsRunning() const { return running; }
    AudioMode Mode() const { return mode; }

    // Once per frame, with the seconds of unscaled time since start (non-decreasing). Ends the
    // clips whose length has run out in Silent mode and reclaims finished channels in Device mode.
    void Update(double unscaledSeconds);

    // The clip at RESOURCEPATH, loaded on first use and cached (a miss too). Returns none when
    // the resolver knows no file there or the file cannot be read; each such path logs one
    // warning the first time only. Also none before Init.
    AudioClip Load(std::string_view resourcePath);

    // Music: one clip at a time. PlayMusic starts CLIP from its beginning, replacing any music.
    void PlayMusic(const AudioClip& clip, float volume, bool loop = true);
    void StopMusic();  // the clip stays assigned: MusicClip() still names it
    bool IsMusicPlaying() const;
    // Resource path of the music's current clip; "" when it never had one.
    const std::string& MusicClip() const;
    void SetMusicVolume(float volume);
    float MusicVolume() const;
    void SetMusicMute(bool muted);
    bool IsMusicMuted() const;

    // One-shots: every call starts another voice; they overlap and never interrupt each other.
    // Played while the one-shot source is muted, a clip runs silently to its end (heard again
    // from where it is if the source is unmuted before that).
    void PlayOneShot(const AudioClip& clip, float volume);
    void StopOneShots();  // cuts every one-shot still sounding
    int OneShotsPlaying() const;
    void SetSoundMute(bool muted);
    bool IsSoundMuted() const;

    // Per-object sources: each plays one clip at a time; Play restarts it with CLIP.
    AudioSourceId CreateSource();
    void DestroySource(AudioSourceId id);  // stops it (recorded only when it was playing)
    bool HasSource(AudioSourceId id) const;
    void Play(AudioSourceId id, const AudioClip& clip, float volume, bool loop = false);
    void Stop(AudioSourceId id);
    bool IsPlaying(AudioSourceId id) const;
    void SetMute(AudioSourceId id, bool muted);
    bool IsMuted(AudioSourceId id) const;
    void SetVolume(AudioSourceId id, float volume);
    float Volume(AudioSourceId id) const;

    // Bytes of decoded samples held (Device mode; 0 in Silent mode).
    size_t DecodedBytes() const;

    // A scene's sounds go with it: MarkUnused forgets which clips were asked for, and
    // ReleaseUnused frees the decoded samples of every clip not loaded or played since then
    // and not sounding now. The clips stay valid (and cached): a later Load or play decodes
    // them again. Returns the bytes freed.
    void MarkUnused();
    size_t ReleaseUnused();

    // Off at construction; Init and Shutdown keep the setting.
    void RecordEvents(bool on) { recording = on; }
    // Every recorded call since Init or the last ClearEvents; the list only grows in between.
    const std::vector<AudioEvent>& Events() const { return events; }
    void ClearEvents() { events.clear(); }

private:
    // A clip sounding (or, muted, running silently) on behalf of one source.
    struct Voice {
        AudioClip clip;
        float volume = 1;
        bool loop = false;
        bool playing = false;
        double startSeconds = 0;
        int channel = -1;          // Device mode; -1 when no mixer channel carries it
        std::uint64_t ticket = 0;  // matches the channel's ticket while it still carries it
    };
    struct Source {
        Voice voice;
        bool muted = false;
    };

    // True when CLIP was loaded by this session and can be heard: CHUNK set in Device mode
    // (decoded now, the first time a long clip is played as a sound).
    bool Playable(const AudioClip& clip, Mix_Chunk*& chunk);
    // Whether CLIP belongs to this session (music needs no chunk).
    bool OfThisSession(const AudioClip& clip) const;
    // Device mode: the music stream (its file opened once per clip) playing or stopped.
    bool StartMusicStream(const AudioClip& clip, bool loop);
    void StopMusicStream();
    // Stops the music without recording a stop.
    void HaltMusic();
    bool MusicStreamSounding() const;
    void ApplyMusicVolume();
    void StartVoice(Voice& voice, const AudioClip& clip, Mix_Chunk* chunk, float volume, bool loop,
                    bool muted, int channel);
    void StopVoice(Voice& voice);
    bool IsSounding(const Voice& voice) const;
    // Device mode: VOICE still owns its channel (it may have just finished on it).
    bool IsSoundingOrStarting(const Voice& voice) const;
    // Device mode: the first idle channel other than the music's, or -1 when all are busy.
    int FreeChannel() const;
    void ApplyVolume(const Voice& voice, bool muted);
    void Record(AudioEventKind kind, const std::string& clip, float volume, bool loop, bool muted,
                AudioSourceId source);
    bool OpenDevice();
    void CloseDevice();

    bool running = false;
    AudioMode mode = AudioMode::Silent;
    AudioResolver resolver;
    std::uint64_t session = 0;
    double nowSeconds = 0;

    // By resource path; a path that was looked up and missed maps to none.
    std::map<std::string, AudioClip, std::less<>> cache;
    std::vector<Mix_Chunk*> chunks;  // by clip slot; nullptr in Silent mode
    std::vector<bool> asked;         // by clip slot: loaded or played since MarkUnused

    Voice music;  // in Device mode it carries no channel: the stream below sounds it
    bool musicMuted = false;
    Mix_Music* musicStream = nullptr;
    std::string musicStreamFile;
    bool musicStreamPlaying = false;
    std::vector<Voice> oneShots;  // still sounding, oldest first
    bool soundMuted = false;
    std::unordered_map<AudioSourceId, Source> sources;
    AudioSourceId nextSource = 1;

    // Device mode: the ticket of the voice each channel was last started for.
    std::vector<std::uint64_t> channelTickets;
    std::uint64_t nextTicket = 1;
    bool warnedNoChannel = false;

    bool recording = false;
    std::vector<AudioEvent> events;
};

}  // namespace vex
