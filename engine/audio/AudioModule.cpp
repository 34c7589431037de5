/*
 * Attaches an audio system to an engine and lets game objects play through it. Install starts the
 * system, then hooks it to the render phase and to scene loads, while the static System lookup
 * gives AudioSource components the system of the current engine. A component holds just a source
 * id, taken in Awake and given up in OnDestroy, so its plays and stops work between those two.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"

namespace vex {

AudioModule& AudioModule::Install(Engine& engine) {
    if (AudioModule* existing = engine.GetModule<AudioModule>()) return *existing;
    AudioModule* module = engine.AddModule(std::make_unique<AudioModule>());
    module->system.Init(engine.IsHeadless() ? AudioMode::Silent : AudioMode::Device,
                        [](std::string_view path) {
                            return Resources::Resolve(path, {".wav", ".ogg", ""});
                        });
    Engine* owner = &engine;
    // Runs with the render phase: sources that ended this frame read as stopped next frame.
    engine.AddPhase(Engine::Phase::Render, [module, owner] {
        module->system.Update(owner->world.time.unscaledSinceStart);
        // Comes after Update, which has just retired the finished voices, so they no longer hold
        // their samples. The counter goes 2, 1, 0 over two render phases; another scene load
        // meanwhile sets it back to 2.
        if (module->releaseIn_ > 0 && --module->releaseIn_ == 0) module->system.ReleaseUnused();
    });
    engine.onSceneLoaded.push_back([module] {
        module->system.MarkUnused();
        module->releaseIn_ = kReleaseFrames;
    });
    return *module;
}

AudioModule* AudioModule::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetModule<AudioModule>() : nullptr;
}

AudioSystem& AudioModule::System() {
    if (AudioModule* m = Current()) return m->system;
    // Never given an Init, so Load returns none and CreateSource returns 0.
    static AudioSystem silent;
    return silent;
}

void AudioSource::Fields(FieldTable<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::Awake() {
    id_ = AudioModule::System().CreateSource();
    AudioModule::System().SetMute(id_, mute);
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
    AudioModule::System().DestroySource(id_);
    id_ = 0;
}

void AudioSource::Play() {
    AudioSystem& audio = AudioModule::System();
    // `mute` is a public field and may have changed without SetMute, so it is passed on again
    // before the sound starts.
    audio.SetMute(id_, mute);
    audio.Play(id_, audio.Load(clip), volume, loop);
}

void AudioSource::Stop() { AudioModule::System().Stop(id_); }
bool AudioSource::IsPlaying() const { return AudioModule::System().IsPlaying(id_); }

void AudioSource::SetMute(bool muted) {
    mute = muted;
    AudioModule::System().SetMute(id_, muted);
}

}  // namespace vex
