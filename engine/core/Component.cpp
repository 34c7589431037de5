/*
 * Turns a component's own requests into work for the world its object lives in. SetEnabled sends
 * OnEnable or OnDisable when the object's state allows it, while timers and named calls go to the
 * world's scheduler, stamped with the current world.time. The scheduling methods reach the world
 * through object_, so the component must be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/scene/World.h"

namespace vex {

Transform& Component::transform() const { return object_->transform; }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && awoken_ && !destroyed_ && object_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!awoken_ || destroyed_ || !object_->ActiveInHierarchy()) return;
    // The flag changes before the hook runs, so an OnEnable that calls SetEnabled(false) still
    // gets its matching OnDisable, and neither hook is sent twice in a row.
    if (enabled && !enableSent_) {
        enableSent_ = true;
        World::Guard(this, "OnEnable", [this] { OnEnable(); });
        object_->GetWorld().ReleaseStart(*this);
    } else if (!enabled && enableSent_) {
        enableSent_ = false;
        World::Guard(this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::StartRoutine(double firstWait, bool realTime, RoutineStep step) {
    World& world = object_->GetWorld();
    world.scheduler.AddRoutine(*this, firstWait, realTime, std::move(step), world.time);
}

void Component::StartWait(double seconds, bool realTime, std::function<void()> action) {
    StartRoutine(seconds, realTime, [action = std::move(action)]() -> std::optional<double> {
        if (action) action();
        return std::nullopt;
    });
}

void Component::StopAllRoutines() { ++routineEpoch_; }

void Component::Invoke(const std::string& method, double delay) {
    World& world = object_->GetWorld();
    // The false marks a single call; a period of 0 alone could not, since InvokeRepeating accepts
    // 0 as once a frame.
    world.scheduler.AddInvoke(*this, method, delay, 0, false, world.time);
}

void Component::InvokeRepeating(const std::string& method, double firstDelay, double period) {
    World& world = object_->GetWorld();
    world.scheduler.AddInvoke(*this, method, firstDelay, period, true, world.time);
}

void Component::CancelInvoke(const std::string& method) {
    object_->GetWorld().scheduler.CancelInvoke(*this, method);
}

void Component::CancelInvoke() { object_->GetWorld().scheduler.CancelInvokes(*this); }

bool Component::IsInvoking(const std::string& method) const {
    return object_->GetWorld().scheduler.IsInvoking(*this, method);
}

}  // namespace vex
