#pragma once

#include "engine/core/Handle.h"
#include "foundation/hub/Master.h"

// The one way a battle actor schedules one of its own methods: `method` of `self` runs once
// after `seconds` of scaled time, as a timed routine of `self` (Master::WaitAndDo), so it dies
// with the actor's destruction or deactivation; the lambda holds a handle, never `this`.
class ActorTimer {
public:
    template <class T>
    static void After(T* self, float seconds, void (T::*method)()) {
        vex::Handle<T> handle(self);
        Master::WaitAndDo(
            seconds,
            [handle, method] {
                if (T* actor = handle.Get()) (actor->*method)();
            },
            self, false);
    }
};
