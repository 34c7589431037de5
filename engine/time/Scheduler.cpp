/*
 * Keeps two flat lists, calls by method name and routine steps, and runs the due ones against the
 * clock passed in. An entry holds its owner as a weak pointer beside a raw one, and the loops go
 * by index because a handler or step may append while they run. Cancelling or expiry only flags an
 * entry dead and counts it; Compact removes flagged entries at the end of a pass.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace vex {

template <class T>
void Scheduler::Compact(std::vector<T>& list, size_t& deadCount) {
    // Waits for 64 dead entries that make up at least half the list, so a sweep's cost is spread
    // over many removals: 64 dead of 128 sweeps, 64 of 200 does not. The rest keep their order.
    if (deadCount < 64 || deadCount * 2 < list.size()) return;
    list.erase(std::remove_if(list.begin(), list.end(), [](const T& e) { return e.dead; }),
               list.end());
    deadCount = 0;
}

void Scheduler::AddRoutine(Component& owner, double firstWait, bool realTime,
                           Component::RoutineStep step, const TimeState& time) {
    Routine r;
    r.owner = {owner.weak_from_this(), &owner};
    // RunRoutines drops the routine once the owner's epoch differs from this one.
    r.epoch = owner.RoutineEpoch();
    r.step = std::move(step);
    r.start = realTime ? time.unscaledSinceStart : time.scaledSinceStart;
    r.wait = firstWait;
    r.realTime = realTime;
    r.frameScheduled = time.frameCount;
    routines_.push_back(std::move(r));
}

bool Scheduler::AddInvoke(Component& owner, const std::string& method, double firstDelay,
                          double period, bool repeat, const TimeState& time) {
    const MessageTable::Handler* handler = owner.Messages().Find(method);
    if (!handler) {
        Log::Warning("Trying to invoke " + std::string(owner.TypeName()) + "." + method +
                     ", which it does not have");
        return false;
    }
    Invocation inv;
    inv.owner = {owner.weak_from_this(), &owner};
    // A set never moves its elements, so the address stays good as names are added; inserting a
    // known name yields the existing one.
    inv.method = &*methodNames_.insert(method).first;
    inv.handler = handler;
    inv.due = time.scaledSinceStart + std::max(0.0, firstDelay);
    inv.period = period;
    inv.repeat = repeat;
    inv.frameScheduled = time.frameCount;
    invokes_.push_back(std::move(inv));
    return true;
}

void Scheduler::CancelInvoke(const Component& owner, const std::string& method) {
    for (Invocation& inv : invokes_)
        if (!inv.dead && inv.owner.raw == &owner && *inv.method == method) {
            // Flagged rather than erased, since a handler may cancel while RunInvokes is walking
            // the list by index.
            inv.dead = true;
            ++deadInvokes_;
        }
}

void Scheduler::CancelInvokes(const Component& owner) {
    for (Invocation& inv : invokes_)
        if (!inv.dead && inv.owner.raw == &owner) {
            inv.dead = true;
            ++deadInvokes_;
        }
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& method) const {
    // The Alive test matters between a destruction and the next RunInvokes, which is where
    // orphaned entries get flagged.
    for (const Invocation& inv : invokes_)
        if (!inv.dead && inv.owner.raw == &owner && *inv.method == method && inv.owner.Alive())
            return true;
    return false;
}

void Scheduler::RunInvokes(const TimeState& time) {
    const size_t count = invokes_.size();  // calls scheduled by these calls wait for next frame
    for (size_t i = 0; i < count; ++i) {
        if (invokes_[i].dead) continue;
        if (!invokes_[i].owner.Alive()) {
            invokes_[i].dead = true;
            ++deadInvokes_;
            continue;
        }
        if (invokes_[i].frameScheduled == time.frameCount) continue;
        const double now = time.scaledSinceStart + kEpsilon;
        if (now < invokes_[i].due) continue;
        // Calls owed this frame. The count is computed, not stepped: a period below the spacing
        // of doubles at the due time would never move it forward.
        uint64_t calls = 1;
        if (!invokes_[i].repeat) {
            invokes_[i].dead = true;
            ++deadInvokes_;
        } else if (!(invokes_[i].period > 0)) {
            // Due again as soon as any scaled time has passed: once a frame, never at time
            // scale 0.
            invokes_[i].due = time.scaledSinceStart + 2 * kEpsilon;
        } else {
            const double period = invokes_[i].period;
            // With due 1.0, period 0.5 and now 2.2, floor(2.4) + 1 gives 3 calls, for 1.0, 1.5 and
            // 2.0, and the next due time is 2.5.
            const double elapsed = std::floor((now - invokes_[i].due) / period) + 1;
            double due = invokes_[i].due + elapsed * period;
            // Rounding may leave it at or below now; the next one is then the first after now.
            if (!(due > now)) due = std::nextafter(now, std::numeric_limits<double>::infinity());
            invokes_[i].due = due;
            // Compared as a double first, because a huge quotient would not fit the integer cast.
            calls = elapsed < double(kMaxCallsPerFrame) ? uint64_t(elapsed) : kMaxCallsPerFrame;
        }
        // Held apart: a handler that schedules more calls moves the list.
        const char* method = invokes_[i].method->c_str();
        Component* owner = invokes_[i].owner.raw;
        const MessageTable::Handler* handler = invokes_[i].handler;
        for (uint64_t n = 0; n < calls; ++n) {
            World::Guard(owner, method, [&] { (*handler)(*owner, MessageArg{}); });
            // Fetched anew after each call, which may have moved the list; if it cancelled this
            // entry or destroyed the owner, the calls still owed are dropped.
            Invocation& after = invokes_[i];
            if (after.dead) break;
            if (!after.owner.Alive()) {
                after.dead = true;
                ++deadInvokes_;
                break;
            }
        }
    }
    Compact(invokes_, deadInvokes_);
}

void Scheduler::RunRoutines(const TimeState& time) {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Routine& r = routines_[i];
        if (r.dead) continue;
        // An inactive object ends its routines for good rather than pausing them; RunInvokes has
        // no such test.
        if (!r.owner.Alive() || r.owner.raw->RoutineEpoch() != r.epoch ||
            !r.owner.raw->gameObject()->ActiveInHierarchy()) {
            r.dead = true;
            ++deadRoutines_;
            continue;
        }
        if (r.frameScheduled == time.frameCount) continue;
        double now = r.realTime ? time.unscaledSinceStart : time.scaledSinceStart;
        if (now + kEpsilon < r.start + r.wait) continue;

        Component* owner = r.owner.raw;
        // Taken out of the list so that a step that schedules more routines does not run from
        // storage being moved.
        Component::RoutineStep step = std::move(r.step);
        std::optional<double> next;
        bool ok = World::Guard(owner, "routine", [&] { next = step(); });
        Routine& after = routines_[i];  // the step may have scheduled more and moved the list
        if (ok && next && after.owner.Alive() && owner->RoutineEpoch() == after.epoch) {
            after.step = std::move(step);
            // The next wait counts from this run, not from when it was due: a 1 second wait
            // reached at 1.02 and followed by another is next due at 2.02.
            after.start = now;
            after.wait = *next;
            after.frameScheduled = time.frameCount;
        } else {
            after.dead = true;
            ++deadRoutines_;
        }
    }
    Compact(routines_, deadRoutines_);
}

size_t Scheduler::RoutineCount() const { return routines_.size() - deadRoutines_; }
size_t Scheduler::InvokeCount() const { return invokes_.size() - deadInvokes_; }

}  // namespace vex
