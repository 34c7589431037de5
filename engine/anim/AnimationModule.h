#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace vex {

class Animator;
class ParticleSystem;

// Frame step 8: every active and enabled Animator advances by the frame's scaled dt (times its
// speed), then every active and enabled ParticleSystem steps by the same dt, each in creation
// order. At time scale 0 both stand still; the game advances particle systems by hand with
// ParticleSystem::Simulate then.
//
// Animators and particle systems join the module when they become active and enabled
// (OnEnable) and leave when they stop being so (OnDisable: deactivation, disabling,
// destruction), so the pass visits only them, never the rest of the world's components.
class AnimationModule : public EngineModule {
public:
    // Adds the animation phase to `engine` (once; a second call returns the same module).
    static AnimationModule& Install(Engine& engine);
    // The module of Engine::Current(), or none when animation is not installed.
    static AnimationModule* Current();

    explicit AnimationModule(Engine& engine) : engine_(engine) {}

    // The phase's work on the engine's world, for one frame.
    void Update();

    void Join(Animator& animator) { animators_.Join(animator); }
    void Leave(Animator& animator) { animators_.Leave(animator); }
    void Join(ParticleSystem& system) { particles_.Join(system); }
    void Leave(ParticleSystem& system) { particles_.Leave(system); }
    // The particle systems that are active and enabled, in creation order: what the game
    // advances by hand while the time scale is 0. Not to be called from within this module's
    // own pass.
    std::vector<ParticleSystem*> ActiveParticleSystems();
    size_t AnimatorCount() const { return animators_.Count(); }
    size_t ParticleSystemCount() const { return particles_.Count(); }

private:
    // Members in creation order. Joining during a pass appends (so the pass reaches it, as it
    // reaches a component created during it); leaving empties the entry. Tidy restores both.
    template <class T>
    class Members {
    public:
        void Join(T& member);
        void Leave(T& member);
        size_t Count() const;
        size_t Size() const { return entries_.size(); }
        T* At(size_t i) const { return entries_[i].member.Get(); }
        void Tidy();

    private:
        struct Entry {
            uint64_t creationOrder;
            Handle<T> member;
        };
        std::vector<Entry> entries_;
        bool untidy_ = false;
    };

    Engine& engine_;
    Members<Animator> animators_;
    Members<ParticleSystem> particles_;
};

}  // namespace vex
