#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenState.h"

namespace vex {

class GameObject;

// The running tweens of one engine, advanced at frame step 7 (after the timed routines, before
// the animators): scaled tweens with the frame's scaled dt, real-time ones with its unscaled
// dt, in creation order. A tween made during a frame is first advanced in the next frame, so
// its first step is a whole frame of its own. Completion callbacks run inside that update and
// may start, replace or kill tweens.
class TweenModule : public EngineModule {
public:
    // Adds the tween phase to `engine` (once; a second call returns the same module). The
    // engine owns the module.
    static TweenModule& Install(Engine& engine);
    // The module of Engine::Current(), or none when no tween module is installed.
    static TweenModule* Current();

    explicit TweenModule(Engine& engine);
    TweenModule(const TweenModule&) = delete;
    TweenModule& operator=(const TweenModule&) = delete;

    // Takes the tween; a live tween of the same property on the same target dies unfinished
    // (its callback not run).
    TweenHandle Add(std::shared_ptr<TweenState> tween);
    // Every tween of `target` (none: of every target); `complete` as in TweenHandle::Kill.
    void KillAll(GameObject* target, bool complete = false);
    bool IsTweening(const GameObject* target) const;
    // Live tweens (waiting ones included).
    size_t Count() const;

    void Update();

private:
    Engine& engine_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace vex
