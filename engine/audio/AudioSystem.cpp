/*
 * Plays clips through SDL_mixer or, in Silent mode, only times them against the clock given to
 * Update. Load turns a path into a cached handle whose slot indexes the decoded chunks; one-shots
 * and per-object sources take that chunk from Playable and hand it to StartVoice, which puts it on
 * a channel, while music streams from its file. Voices and channels are tied by tickets: a voice
 * owns its channel while both hold the same number, and stopping it, changing its level and asking
 * whether it sounds all test this first. Loads and plays do nothing before Init.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"

namespace vex {
namespace {

// Sessions are numbered across every system of the process, so a clip handle from an earlier
// Init, or from another system, never reaches a chunk it does not own.
std::uint64_t lastSession = 0;

float ClampVolume(float volume) {
    if (!(volume > 0)) return 0;  // NaN too
    return volume < 1 ? volume : 1;
}

// Uses the device's format, not the file's, because Mix_LoadWAV has already converted the samples
// to it. With 16-bit stereo at 44100 Hz a frame is 2 * 2 = 4 bytes, so 176400 bytes are 44100
// frames, or 1 second.
double ChunkSeconds(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) {
        return 0;
    }
    const int frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (frameBytes <= 0) return 0;
    return double(chunk->alen / Uint32(frameBytes)) / double(frequency);
}

}  // namespace

AudioSystem::~AudioSystem() {
    Shutdown();
}

AudioMode AudioSystem::Init(AudioMode requested, AudioResolver clipResolver) {
    // Must run before `mode` changes: Shutdown reads the old mode to decide whether there is a
    // device to close.
    Shutdown();
    events.clear();
    resolver = std::move(clipResolver);
    // A new number makes every handle from before this Init fail OfThisSession, even where its
    // slot exists again.
    session = ++lastSession;
    nowSeconds = 0;
    music = Voice{};
    musicMuted = false;
    soundMuted = false;
    nextSource = 1;
    warnedNoChannel = false;
    mode = requested;
    if (mode == AudioMode::Device && !OpenDevice()) mode = AudioMode::Silent;
    running = true;
    return mode;
}

// A step that fails undoes the ones before it, because Init then falls back to Silent and Shutdown
// will not call CloseDevice in that mode.
bool AudioSystem::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device (") + SDL_GetError() +
                     "); sounds play silently");
        return false;
    }
    // Decoders that are missing only matter when a clip of that kind is loaded, which then
    // fails with its own message.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: cannot open the sound device (") + Mix_GetError() +
                     "); sounds play silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const int channels = Mix_AllocateChannels(kChannels);
    // Channel 0 is kept out of the one-shots' way, as it always was; the music streams apart.
    Mix_ReserveChannels(1);
    // Sized by what the mixer really allocated, which bounds every later channel test. Ticket 0
    // means no owner, as nextTicket starts at 1.
    channelTickets.assign(std::size_t(std::max(channels, 1)), 0);
    return true;
}

// Playback is halted before the music and chunks it reads are freed, and these are freed before
// the mixer closes. A slot can be nullptr when its clip was long, never decoded or released.
void AudioSystem::CloseDevice() {
    StopMusicStream();
    if (musicStream) Mix_FreeMusic(musicStream);
    musicStream = nullptr;
    musicStreamFile.clear();
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::Shutdown() {
    if (!running) return;
    if (mode == AudioMode::Device) CloseDevice();
    running = false;
    // The chunks were freed by CloseDevice above, which still needed the list. Handles held by
    // callers share ownership of their Info, so path and length outlive the cache.
    cache.clear();
    chunks.clear();
    asked.clear();
    music = Voice{};
    oneShots.clear();
    sources.clear();
    channelTickets.clear();
    resolver = nullptr;
}

void AudioSystem::Update(double unscaledSeconds) {
    if (!running) return;
    nowSeconds = unscaledSeconds;
    // A clip that runs out is retired without a recorded stop: HaltMusic and StopVoice do not call
    // Record.
    if (music.playing && !IsMusicPlaying()) HaltMusic();
    for (auto& [id, source] : sources) {
        if (source.voice.playing && !IsSounding(source.voice)) StopVoice(source.voice);
    }
    std::erase_if(oneShots, [this](const Voice& voice) { return !IsSounding(voice); });
}

AudioClip AudioSystem::Load(std::string_view resourcePath) {
    if (!running) return {};
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        const AudioClip& clip = it->second;
        if (OfThisSession(clip)) {
            asked[clip.info->slot] = true;
            // Released since it was loaded: decoded again now, as at its first load, rather
            // than at the play that follows.
            Mix_Chunk* chunk = nullptr;
            // Decodes clips of exactly 10 seconds too; one of 10.5 waits for Playable. If decoding
            // fails here the cached handle is still returned, and the next load or play tries
            // again.
            if (mode == AudioMode::Device && !chunks[clip.info->slot] &&
                !(clip.info->seconds > kDecodeSeconds))
                Playable(clip, chunk);
        }
        return clip;
    }

    const std::string path(resourcePath);
    AudioClip& entry = cache[path];  // a miss stays cached as none, so it warns once
    const std::optional<std::string> file = resolver ? resolver(resourcePath) : std::nullopt;
    if (!file) {
        Log::Warning("audio: no clip at " + path);
        return {};
    }
    std::string error;
    std::optional<double> seconds = AudioClip::ReadSeconds(*file, error);
    Mix_Chunk* chunk = nullptr;
    // Long clips (music) are not decoded here: music streams from the file.
    if (mode == AudioMode::Device && !(seconds && *seconds > kDecodeSeconds)) {
        // Also reached when the header could not be read, so such a file is decoded whole whatever
        // its length. In Silent mode the same file has no other source for its length and loads as
        // none.
        chunk = Mix_LoadWAV(file->c_str());
        if (!chunk) {
            Log::Warning("audio: cannot load clip " + path + " from " + *file + ": " +
                         Mix_GetError());
            return {};
        }
        // The header gives the same length in both modes; a format it cannot read (MP3, FLAC)
        // still has the decoded length.
        if (!seconds) seconds = ChunkSeconds(chunk);
    } else if (!seconds) {
        Log::Warning("audio: cannot read clip " + path + ": " + error);
        return {};
    }

    auto info = std::make_shared<AudioClip::Info>();
    info->path = path;
    info->file = *file;
    info->seconds = *seconds;
    info->session = session;
    // The index that the two push_backs below will fill. `chunks` and `asked` must grow together
    // and never shrink within a session, since handles keep this number.
    info->slot = chunks.size();
    chunks.push_back(chunk);
    asked.push_back(true);
    entry = AudioClip(std::move(info));
    return entry;
}

// The null test comes before the reads through `info`, and the session test before the slot means
// anything.
bool AudioSystem::OfThisSession(const AudioClip& clip) const {
    return running && clip && clip.info->session == session && clip.info->slot < chunks.size();
}

bool AudioSystem::Playable(const AudioClip& clip, Mix_Chunk*& chunk) {
    if (!OfThisSession(clip)) return false;
    asked[clip.info->slot] = true;
    if (mode == AudioMode::Silent) return true;
    // A reference into the slot, so a chunk decoded here is kept for later plays and freed with
    // the others. After a failure the slot stays nullptr and the next play tries, and warns,
    // again.
    Mix_Chunk*& decoded = chunks[clip.info->slot];
    if (!decoded) {
        decoded = Mix_LoadWAV(clip.info->file.c_str());
        if (!decoded) {
            Log::Warning("audio: cannot load clip " + clip.Path() + " from " + clip.info->file +
                         ": " + Mix_GetError());
            return false;
        }
    }
    chunk = decoded;
    return true;
}

void AudioSystem::MarkUnused() {
    std::fill(asked.begin(), asked.end(), false);
}

size_t AudioSystem::ReleaseUnused() {
    // Works on a copy: a clip kept just because it is sounding does not count as asked for, so a
    // later release can free it once it has ended.
    std::vector<bool> keep = asked;
    auto sounding = [&](const Voice& voice) {
        if (voice.playing && OfThisSession(voice.clip)) keep[voice.clip.info->slot] = true;
    };
    for (const Voice& voice : oneShots) sounding(voice);
    for (const auto& [id, source] : sources) sounding(source.voice);
    // Whatever a mixer channel still plays stays, whoever started it.
    std::vector<const Mix_Chunk*> onChannels;
    if (mode == AudioMode::Device)
        for (int channel = 0; channel < kChannels; ++channel)
            if (Mix_Playing(channel)) onChannels.push_back(Mix_GetChunk(channel));
    size_t freed = 0;
    for (size_t slot = 0; slot < chunks.size(); ++slot) {
        if (keep[slot] || chunks[slot] == nullptr) continue;
        if (std::find(onChannels.begin(), onChannels.end(), chunks[slot]) != onChannels.end())
            continue;
        freed += chunks[slot]->alen;
        Mix_FreeChunk(chunks[slot]);
        // The slot is emptied, not erased, so the slot numbers in existing handles stay right and
        // Playable knows to decode again.
        chunks[slot] = nullptr;
    }
    return freed;
}

size_t AudioSystem::DecodedBytes() const {
    size_t bytes = 0;
    for (const Mix_Chunk* chunk : chunks)
        if (chunk) bytes += chunk->alen;
    return bytes;
}

bool AudioSystem::StartMusicStream(const AudioClip& clip, bool loop) {
    StopMusicStream();
    // Replaying the same file reuses the open stream. After a failed open the stored name is empty
    // and the stream null, so the next call opens the file afresh.
    if (!musicStream || musicStreamFile != clip.info->file) {
        if (musicStream) Mix_FreeMusic(musicStream);
        musicStream = Mix_LoadMUS(clip.info->file.c_str());
        musicStreamFile = musicStream ? clip.info->file : std::string();
        if (!musicStream) {
            Log::Warning("audio: cannot stream music " + clip.Path() + " from " +
                         clip.info->file + ": " + Mix_GetError());
            return false;
        }
    }
    // The volume goes on before the music does, so muted music never blips.
    musicStreamPlaying = true;
    // Needs musicStreamPlaying already true, or it would return without setting the level;
    // music.volume was set by PlayMusic before this call.
    ApplyMusicVolume();
    if (Mix_PlayMusic(musicStream, loop ? -1 : 0) != 0) {
        Log::Warning("audio: cannot play music " + clip.Path() + ": " + Mix_GetError());
        musicStreamPlaying = false;
        return false;
    }
    return true;
}

void AudioSystem::StopMusicStream() {
    if (musicStreamPlaying) Mix_HaltMusic();
    musicStreamPlaying = false;
}

bool AudioSystem::MusicStreamSounding() const {
    return musicStreamPlaying && Mix_PlayingMusic() != 0;
}

void AudioSystem::ApplyMusicVolume() {
    if (mode != AudioMode::Device || !musicStreamPlaying) return;
    Mix_VolumeMusic(musicMuted ? 0 : int(std::lround(music.volume * float(MIX_MAX_VOLUME))));
}

// Asks the mixer, not the tickets: a sound that ran out leaves its ticket behind, yet its channel
// can be reused. The newcomer's ticket then ends the old voice's claim.
int AudioSystem::FreeChannel() const {
    for (std::size_t channel = 1; channel < channelTickets.size(); ++channel) {
        if (!Mix_Playing(int(channel))) return int(channel);
    }
    return -1;
}

void AudioSystem::StartVoice(Voice& voice, const AudioClip& clip, Mix_Chunk* chunk, float volume,
                             bool loop, bool muted, int channel) {
    StopVoice(voice);
    voice.clip = clip;
    voice.volume = ClampVolume(volume);
    voice.loop = loop;
    voice.startSeconds = nowSeconds;
    voice.playing = true;
    // A silent voice is complete here: its start time, clip length and loop flag are all
    // IsSounding needs.
    if (mode == AudioMode::Silent) return;

    if (channel < 0) {
        // A full mixer drops the newcomer rather than cutting a sound that is already heard.
        if (!warnedNoChannel) {
            Log::Warning("audio: all " + std::to_string(channelTickets.size()) +
                         " mixer channels are busy; " + clip.Path() + " is not heard");
            warnedNoChannel = true;
        }
        voice.playing = false;
        return;
    }
    voice.channel = channel;
    voice.ticket = nextTicket++;
    // Playing, channel and ticket must all be set by now, because ApplyVolume skips a voice that
    // does not own its channel.
    channelTickets[std::size_t(channel)] = voice.ticket;
    // The volume goes on the channel before the sound does, so a muted clip never blips.
    ApplyVolume(voice, muted);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("audio: cannot play " + clip.Path() + ": " + Mix_GetError());
        channelTickets[std::size_t(channel)] = 0;
        voice.playing = false;
        voice.channel = -1;
        return;
    }
    // Allows the warning again once a sound gets through, so a busy stretch logs one line rather
    // than one per dropped sound.
    warnedNoChannel = false;
}

// Halts the channel only if the voice still owns it. If ticket 7 finished on channel 3 and ticket
// 9 now plays there, stopping the first voice leaves the second alone. Clip and volume stay
// readable.
void AudioSystem::StopVoice(Voice& voice) {
    if (voice.channel >= 0 && std::size_t(voice.channel) < channelTickets.size() &&
        channelTickets[std::size_t(voice.channel)] == voice.ticket) {
        Mix_HaltChannel(voice.channel);
        channelTickets[std::size_t(voice.channel)] = 0;
    }
    voice.playing = false;
    voice.channel = -1;
}

bool AudioSystem::IsSounding(const Voice& voice) const {
    if (!running || !voice.playing) return false;
    if (mode == AudioMode::Silent) {
        // A 0.5 second clip started at 2.0 sounds at 2.4 and has ended at 2.5.
        return voice.loop || nowSeconds < voice.startSeconds + voice.clip.Seconds();
    }
    return voice.channel >= 0 && std::size_t(voice.channel) < channelTickets.size() &&
           channelTickets[std::size_t(voice.channel)] == voice.ticket &&
           Mix_Playing(voice.channel) != 0;
}

void AudioSystem::ApplyVolume(const Voice& voice, bool muted) {
    if (mode != AudioMode::Device || !IsSoundingOrStarting(voice)) return;
    const int level = muted ? 0 : int(std::lround(voice.volume * float(MIX_MAX_VOLUME)));
    Mix_Volume(voice.channel, level);
}

// Leaves out Mix_Playing on purpose: StartVoice sets the level before the channel plays, when the
// mixer would still call it idle.
bool AudioSystem::IsSoundingOrStarting(const Voice& voice) const {
    return voice.playing && voice.channel >= 0 &&
           std::size_t(voice.channel) < channelTickets.size() &&
           channelTickets[std::size_t(voice.channel)] == voice.ticket;
}

void AudioSystem::Record(AudioEventKind kind, const std::string& clip, float volume, bool loop,
                         bool muted, AudioSourceId source) {
    if (!recording) return;
    events.push_back(AudioEvent{kind, clip, volume, loop, muted, source});
}

// --- music ---

void AudioSystem::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    // A none or foreign clip leaves the current music running. `asked` is not touched, since a
    // stream needs no decoded chunk.
    if (!OfThisSession(clip)) return;
    HaltMusic();
    music.clip = clip;
    music.volume = ClampVolume(volume);
    music.loop = loop;
    music.startSeconds = nowSeconds;
    // The fields above come first because starting the stream reads music.volume. The call is
    // recorded below even when the stream fails to start.
    music.playing = mode == AudioMode::Silent || StartMusicStream(clip, loop);
    Record(AudioEventKind::PlayMusic, clip.Path(), music.volume, loop, musicMuted, 0);
}

void AudioSystem::StopMusic() {
    if (!running) return;
    Record(AudioEventKind::StopMusic, music.clip.Path(), 0, music.loop, musicMuted, 0);
    HaltMusic();
}

void AudioSystem::HaltMusic() {
    if (mode == AudioMode::Device) StopMusicStream();
    music.playing = false;
}

bool AudioSystem::IsMusicPlaying() const {
    if (!running || !music.playing) return false;
    // The music voice has no channel, so IsSounding would report false in Device mode; the stream
    // is asked instead.
    if (mode == AudioMode::Device) return MusicStreamSounding();
    return IsSounding(music);
}

const std::string& AudioSystem::MusicClip() const {
    return music.clip.Path();
}

void AudioSystem::SetMusicVolume(float volume) {
    music.volume = ClampVolume(volume);
    ApplyMusicVolume();
}

float AudioSystem::MusicVolume() const {
    return music.volume;
}

void AudioSystem::SetMusicMute(bool muted) {
    musicMuted = muted;
    ApplyMusicVolume();
}

bool AudioSystem::IsMusicMuted() const {
    return musicMuted;
}

// --- one-shots ---

void AudioSystem::PlayOneShot(const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = nullptr;
    if (!Playable(clip, chunk)) return;
    // Without Update (Device mode needs none) finished voices would pile up here.
    std::erase_if(oneShots, [this](const Voice& voice) { return !IsSounding(voice); });
    Voice voice;
    StartVoice(voice, clip, chunk, volume, false, soundMuted,
               mode == AudioMode::Device ? FreeChannel() : -1);
    Record(AudioEventKind::PlayOneShot, clip.Path(), voice.volume, false, soundMuted, 0);
    // Moving the voice into the list is harmless, as ownership goes by ticket and not by address.
    // One dropped by a full mixer is recorded above but not kept.
    if (voice.playing) oneShots.push_back(std::move(voice));
}

void AudioSystem::StopOneShots() {
    if (!running) return;
    Record(AudioEventKind::StopOneShots, "", 0, false, soundMuted, 0);
    for (Voice& voice : oneShots) StopVoice(voice);
    oneShots.clear();
}

int AudioSystem::OneShotsPlaying() const {
    // Counts instead of taking the size, because finished voices stay listed until the next Update
    // or one-shot.
    return int(std::count_if(oneShots.begin(), oneShots.end(),
                             [this](const Voice& voice) { return IsSounding(voice); }));
}

// Reaches one-shots alone; per-object sources follow their own flags.
void AudioSystem::SetSoundMute(bool muted) {
    soundMuted = muted;
    for (const Voice& voice : oneShots) ApplyVolume(voice, soundMuted);
}

bool AudioSystem::IsSoundMuted() const {
    return soundMuted;
}

// --- per-object sources ---

AudioSourceId AudioSystem::CreateSource() {
    if (!running) return 0;
    // Ids count upwards and a destroyed one is not handed out next, so a stale id finds no source
    // instead of somebody else's.
    const AudioSourceId id = nextSource++;
    sources.emplace(id, Source{});
    return id;
}

void AudioSystem::DestroySource(AudioSourceId id) {
    auto it = sources.find(id);
    if (it == sources.end()) return;
    Source& source = it->second;
    // Tested before StopVoice, which clears `playing`, and recorded before the erase that destroys
    // the clip path.
    if (IsSounding(source.voice)) {
        Record(AudioEventKind::Stop, source.voice.clip.Path(), 0, source.voice.loop, source.muted,
               id);
    }
    StopVoice(source.voice);
    sources.erase(it);
}

bool AudioSystem::HasSource(AudioSourceId id) const {
    return sources.contains(id);
}

void AudioSystem::Play(AudioSourceId id, const AudioClip& clip, float volume, bool loop) {
    auto it = sources.find(id);
    Mix_Chunk* chunk = nullptr;
    // The id is checked first, so a play on an unknown source neither marks the clip as asked for
    // nor decodes it.
    if (it == sources.end() || !Playable(clip, chunk)) return;
    Source& source = it->second;
    StartVoice(source.voice, clip, chunk, volume, loop, source.muted,
               mode == AudioMode::Device ? FreeChannel() : -1);
    Record(AudioEventKind::Play, clip.Path(), source.voice.volume, loop, source.muted, id);
}

void AudioSystem::Stop(AudioSourceId id) {
    auto it = sources.find(id);
    if (it == sources.end()) return;
    Source& source = it->second;
    // Recorded even if the clip has already ended, unlike in DestroySource.
    Record(AudioEventKind::Stop, source.voice.clip.Path(), 0, source.voice.loop, source.muted, id);
    StopVoice(source.voice);
}

bool AudioSystem::IsPlaying(AudioSourceId id) const {
    auto it = sources.find(id);
    return it != sources.end() && IsSounding(it->second.voice);
}

void AudioSystem::SetMute(AudioSourceId id, bool muted) {
    auto it = sources.find(id);
    if (it == sources.end()) return;
    // Kept on the source rather than the voice, so it also holds for the next clip and can be set
    // before the first.
    it->second.muted = muted;
    ApplyVolume(it->second.voice, muted);
}

bool AudioSystem::IsMuted(AudioSourceId id) const {
    auto it = sources.find(id);
    return it != sources.end() && it->second.muted;
}

void AudioSystem::SetVolume(AudioSourceId id, float volume) {
    auto it = sources.find(id);
    if (it == sources.end()) return;
    // Lasts until the next Play, which brings its own volume.
    it->second.voice.volume = ClampVolume(volume);
    ApplyVolume(it->second.voice, it->second.muted);
}

float AudioSystem::Volume(AudioSourceId id) const {
    auto it = sources.find(id);
    // An unknown id gives 0, as does a source turned down to 0; HasSource tells them apart. A new
    // source starts at 1.
    return it != sources.end() ? it->second.voice.volume : 0.0f;
}

}  // namespace vex
