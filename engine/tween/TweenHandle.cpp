/*
 * Lets callers adjust, query or end a tween through a weak reference, without keeping it alive.
 * Each method goes through Live, so once the tween is dead or its target gone, setters do nothing
 * and queries return 0, null or false.
 */
#include "engine/tween/TweenHandle.h"

namespace vex {

TweenState* TweenHandle::Live() const {
    auto locked = state_.lock();
    // The module holds the only owning reference, so the raw pointer outlives this call.
    return locked && !locked->dead && locked->target.Get() ? locked.get() : nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (TweenState* s = Live()) s->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(double seconds) const {
    if (TweenState* s = Live()) s->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    if (TweenState* s = Live()) {
        // Any negative count is stored as -1, and 0 becomes a single play.
        s->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        s->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetOnComplete(std::function<void()> callback) const {
    if (TweenState* s = Live()) s->onComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::SetRealTime(bool realTime) const {
    if (TweenState* s = Live()) s->realTime = realTime;
    return *this;
}

bool TweenHandle::IsAlive() const {
    return Live() != nullptr;
}

void TweenHandle::Kill(bool complete) const {
    // Keeps the state in existence to the end, even if the callback makes the module let go of it.
    auto locked = state_.lock();
    TweenState* s = Live();
    if (!s) return;
    // Set before the callback runs, so a Kill from inside it returns at once.
    s->dead = true;
    auto callback = std::move(s->onComplete);
    s->onComplete = nullptr;
    if (!complete) return;
    s->WriteFinalValue();
    s->RunCallback(std::move(callback));
}

float TweenHandle::Progress() const {
    TweenState* s = Live();
    return s ? s->Progress() : 0;
}

int TweenHandle::PlaysDone() const {
    TweenState* s = Live();
    return s ? s->playsDone : 0;
}

GameObject* TweenHandle::Target() const {
    TweenState* s = Live();
    return s ? s->target.Get() : nullptr;
}

}  // namespace vex
