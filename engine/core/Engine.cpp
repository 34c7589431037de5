/*
 * Drives the program frame by frame: events are polled, the clock advances, and world passes
 * alternate with the phase work that modules registered. The latest engine constructed becomes the
 * current one, which the static Application calls go through. Teardown runs from the world to the
 * modules to the preferences, so each layer can still use those destroyed after it.
 */
#include "engine/core/Engine.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace vex {
namespace {
Engine* currentEngine = nullptr;
}

std::optional<DeviceLanguage> ParseLanguage(const std::string& text) {
    if (text == "en") return DeviceLanguage::English;
    if (text == "zh-Hans") return DeviceLanguage::ChineseSimplified;
    if (text == "zh-Hant") return DeviceLanguage::ChineseTraditional;
    return std::nullopt;
}

const char* LanguageCode(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::ChineseSimplified:
            return "zh-Hans";
        case DeviceLanguage::ChineseTraditional:
            return "zh-Hant";
        default:
            return "en";
    }
}

DeviceLanguage LanguageFromLocale(const std::string& locale) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // "zh_CN.UTF-8" passes it, holds none of the marks below and ends up simplified.
    if (locale.rfind("zh", 0) != 0) return DeviceLanguage::English;
    // zh_TW, zh_HK, zh_MO and the Hant script are traditional; the rest of Chinese simplified.
    for (const char* mark : {"TW", "HK", "MO", "Hant", "hant"})
        if (locale.find(mark) != std::string::npos) return DeviceLanguage::ChineseTraditional;
    return DeviceLanguage::ChineseSimplified;
}

size_t detail::NextModuleSlot() {
    // Counts up once per module type, because ModuleSlot keeps its result in a static; every
    // engine therefore uses the same index for a type.
    static size_t next = 0;
    return next++;
}

Engine::Engine(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    currentEngine = this;
    World::SetCurrent(&world);
    PrefStore::SetCurrent(&prefs);
    Input::Reset();
}

Engine::~Engine() {
    world.Clear();
    phases_.clear();
    // Modules go in reverse order of installation, after every component that used them.
    while (!modules_.empty()) {
        // The address outlives the module only as a key for finding its slot. A second module of
        // the same type never got a slot, so the replace leaves the first one's entry alone.
        EngineModule* last = modules_.back().get();
        modules_.back().reset();
        modules_.pop_back();
        std::replace(slots_.begin(), slots_.end(), last, static_cast<EngineModule*>(nullptr));
    }
    prefs.Close();
    // An engine constructed later may have made its own store current, and that one must stay.
    if (&PrefStore::Current() == &prefs) PrefStore::SetCurrent(nullptr);
    if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::Current() {
    return currentEngine;
}

void Engine::AddPhase(Phase phase, std::function<void()> work) {
    phases_.emplace_back(phase, std::move(work));
}

void Engine::RunPhase(Phase phase) {
    for (auto& [p, work] : phases_)
        if (p == phase) World::Guard(nullptr, "engine phase", work);
}

void Engine::Frame() {
    backend_->PollEvents(*this);
    Input::BeginFrame();
    Frame(backend_->FrameSeconds());
}

void Engine::Frame(double unscaledSeconds) {
    World::SetCurrent(&world);
    world.time.Advance(unscaledSeconds);
    RunPhase(Phase::Physics);
    world.RunStarts();
    world.RunUpdates();
    world.RunScheduled();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    world.RunLateUpdates();
    // Destroys come before the scene load and the render, so objects removed this frame are not
    // drawn, and the load starts after their removal.
    world.ProcessDestroys();
    if (world.IsSceneLoadPending()) {
        world.ProcessSceneLoad();
        for (auto& released : onSceneLoaded) World::Guard(nullptr, "scene loaded", released);
    }
    RunPhase(Phase::Render);
    backend_->Present(*this);
}

void Engine::RequestQuit() {
    if (quit_) return;
    world.SendApplicationQuit();
    // Saving after the quit hooks keeps any preference written in OnApplicationQuit.
    prefs.Save();
    quit_ = true;
}

void Engine::SendApplicationPause(bool paused) {
    world.SendApplicationPause(paused);
}

void Application::Quit() {
    if (currentEngine) currentEngine->RequestQuit();
}

DeviceLanguage Application::SystemLanguage() {
    return currentEngine ? currentEngine->language : DeviceLanguage::English;
}

void Application::OpenURL(const std::string& url) {
    Log::Info("Open URL: " + url);
    // Never through a shell: SDL hands the address to the platform's opener as one argument.
    if (currentEngine && !currentEngine->IsHeadless()) SDL_OpenURL(url.c_str());
}

}  // namespace vex
