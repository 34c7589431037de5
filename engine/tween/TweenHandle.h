#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenState.h"

namespace vex {

// A weak reference to one tween. The setters configure it and return the handle, so they chain
// right after creation:
//   Tween::MoveLocalY(obj, 40, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1).SetOnComplete(done);
// Setters take effect from the next tween update; on a dead handle they do nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    TweenHandle SetEase(Ease ease) const;
    // Seconds before the first play starts (same clock as the tween); the start value is read
    // when it runs out.
    TweenHandle SetDelay(double seconds) const;
    // Plays in all (1 by default, 0 counts as 1, below 0 endless). A ping-pong leg counts as
    // one play, so 2 goes there and back.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Runs once, after the end value of the last play is written; never for an endless tween,
    // a replaced one, or one whose target was destroyed. Exceptions are caught and logged.
    TweenHandle SetOnComplete(std::function<void()> callback) const;
    // Unscaled time (runs at time scale 0) instead of scaled time.
    TweenHandle SetRealTime(bool realTime = true) const;

    // Running, or waiting for its delay.
    bool IsAlive() const;
    // Stops it where it is. With `complete`, writes the final value and runs the callback first.
    void Kill(bool complete = false) const;

    // 0..1 within the current play; 0 when dead.
    float Progress() const;
    int PlaysDone() const;
    GameObject* Target() const;

private:
    TweenState* Live() const;
    std::weak_ptr<TweenState> state_;
};

}  // namespace vex
