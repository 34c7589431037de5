#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Backend.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/World.h"

struct SDL_Surface;

namespace vex {

class GameObject;

// A per-engine service (physics world, tween list, renderer, animators): made by its
// module's Install function, held by the engine in a slot of its type, destroyed in reverse
// order of installation after the world is cleared. There is one way to own a module:
// Engine::AddModule; one way to reach it: Engine::GetModule (or the module's own Current()).
class EngineModule {
public:
    virtual ~EngineModule() = default;
};

namespace detail {
size_t NextModuleSlot();
// One slot index per module type, the same for every engine.
template <class T>
size_t ModuleSlot() {
    static const size_t slot = NextModuleSlot();
    return slot;
}
}  // namespace detail

// The device language the game starts with.
enum class DeviceLanguage { English, ChineseSimplified, ChineseTraditional };
std::optional<DeviceLanguage> ParseLanguage(const std::string& text);  // en | zh-Hans | zh-Hant
const char* LanguageCode(DeviceLanguage language);
DeviceLanguage LanguageFromLocale(const std::string& locale);  // "zh_TW.UTF-8" → traditional

// The loop's owner: the world, the backend, the preference store, and the modules that join
// the frame at fixed phases. Frame order (one call of Frame):
//   1 poll input   2 advance time   3 physics   4 pending Starts   5 Update
//   6 due repeating calls, then due routines   7 tweens   8 animators and particles
//   9 LateUpdate   10 deferred destroys   11 a requested scene load   12 render
class Engine {
public:
    enum class Phase { Physics, Tweens, Animation, Render };

    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    World world;
    PrefStore prefs;
    DeviceLanguage language = DeviceLanguage::English;

    Backend& GetBackend() { return *backend_; }
    bool IsHeadless() const { return backend_->IsHeadless(); }

    // A module's work at one phase of every frame, in the order added.
    void AddPhase(Phase phase, std::function<void()> work);

    // Takes ownership of a module into the slot of its type. The slot keeps the first module
    // of a type (a phase may already point at it); Install functions return that one instead
    // of making a second.
    template <class T>
    T* AddModule(std::unique_ptr<T> module) {
        static_assert(std::is_base_of_v<EngineModule, T>);
        const size_t slot = detail::ModuleSlot<T>();
        if (slots_.size() <= slot) slots_.resize(slot + 1, nullptr);
        T* raw = module.get();
        if (!slots_[slot]) slots_[slot] = raw;
        modules_.push_back(std::move(module));
        return raw;
    }
    // The module in T's slot, or none.
    template <class T>
    T* GetModule() const {
        const size_t slot = detail::ModuleSlot<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }

    // One frame with the backend's frame time.
    void Frame();
    // One frame of `unscaledSeconds`.
    void Frame(double unscaledSeconds);

    // The application's own quit path: OnApplicationQuit to every component, then the loop ends
    // and the preference store is saved.
    void RequestQuit();
    bool QuitRequested() const { return quit_; }
    void SendApplicationPause(bool paused);

    // Run after a scene load, once the new scene's objects have woken (the texture cache lets go
    // of the art no object uses any more); set by the modules that keep such caches.
    std::vector<std::function<void()>> onSceneLoaded;

    // Saves a PNG of the current frame; set by the renderer. False when it could not.
    std::function<bool(const std::string& path)> screenshot;
    // The current frame's pixels as shown (the window's own, read back), at the design size;
    // set by the renderer. Null when they cannot be read.
    std::function<std::shared_ptr<SDL_Surface>()> shownFrame;
    // Where a tap on the object lands, in design pixels, or none when it has no collider on
    // screen; set by the physics and camera modules.
    std::function<std::optional<Vec2>(GameObject&)> screenPointOf;

private:
    void RunPhase(Phase phase);

    std::unique_ptr<Backend> backend_;
    std::vector<std::pair<Phase, std::function<void()>>> phases_;
    std::vector<std::unique_ptr<EngineModule>> modules_;  // in order of installation
    std::vector<EngineModule*> slots_;                    // by detail::ModuleSlot
    bool quit_ = false;
};

// Static access for game code.
class Application {
public:
    static void Quit();
    static DeviceLanguage SystemLanguage();
    static void OpenURL(const std::string& url);
};

}  // namespace vex
