#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// Playing an animator state and acting once it has played through: the one wait that units,
// zombies and projectiles share (their PlayAnimation).
//
// The animator plays `state` on layer 0 from normalised time 0; 0.01 s of scaled time later
// StartWaitAnimationEnd starts WaitAnimationEndRoutine as a timed routine of the actor, which
// checks once a frame and runs `onDone` (when given) once layer 0's current state has passed
// normalised time 1 outside a transition. The check does not ask which state is current, and a
// new Play does not stop earlier waits. Both steps do nothing once the actor or its animator is
// gone, so `onDone` never runs for a destroyed actor.
class ClipWait {
public:
    struct Options {
        // Zombies: a state that is already current is neither restarted nor waited for.
        bool keepCurrentState = false;
        // Projectiles: the 0.01 s delay belongs to the hub, not to the actor (the wait itself
        // is still the actor's).
        bool delayOnHub = false;
        // While this answers true a completion that has come due waits a frame more (units: a
        // frozen living unit finishes its shot or reload after the thaw).
        std::function<bool()> holdWhile{};
    };

    static void Play(vex::Component* actor, vex::Handle<vex::Animator> animator,
                     const std::string& state, std::function<void()> onDone, Options options);

    // The delayed start: the routine on the actor.
    struct StartWaitAnimationEnd {
        vex::Handle<vex::Component> actor;
        vex::Handle<vex::Animator> animator;
        std::function<void()> onDone;
        std::function<bool()> holdWhile;
        void operator()() const;
    };
    // The routine: one check a frame.
    struct WaitAnimationEndRoutine {
        vex::Handle<vex::Component> actor;
        vex::Handle<vex::Animator> animator;
        std::function<void()> onDone;
        std::function<bool()> holdWhile;
        std::optional<double> Step() const;
    };
};
