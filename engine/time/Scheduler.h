#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MessageTable.h"
#include "engine/time/Time.h"

namespace vex {

// Timed routines and repeating calls, both keyed by their owner component. Run once a frame
// after Update: due repeating calls first, then due routines, each in the order scheduled.
// Nothing scheduled during a frame is checked before the next frame, so a wait of 0 seconds
// finishes on the next frame.
class Scheduler {
public:
    // Times within this of their due time count as reached, which absorbs the rounding of
    // fixed steps summed in floating point.
    static constexpr double kEpsilon = 1e-7;
    // The most calls one repeating call gets in one frame. A longer frame (a hitch of more than
    // 1000 periods, or a period far below the frame time) drops the periods beyond it: the
    // schedule still moves past them on its grid of whole periods and does not drift.
    static constexpr uint64_t kMaxCallsPerFrame = 1000;

    void AddRoutine(Component& owner, double firstWait, bool realTime, Component::RoutineStep step,
                    const TimeState& time);
    // Returns false when the owner has no handler of that name (the call is not scheduled).
    // `repeat` false: one call. A repeating call with a period of 0 or less is called once per
    // frame in which scaled time passes.
    bool AddInvoke(Component& owner, const std::string& method, double firstDelay, double period,
                   bool repeat, const TimeState& time);
    void CancelInvoke(const Component& owner, const std::string& method);
    void CancelInvokes(const Component& owner);
    bool IsInvoking(const Component& owner, const std::string& method) const;

    void RunInvokes(const TimeState& time);
    void RunRoutines(const TimeState& time);

    size_t RoutineCount() const;
    size_t InvokeCount() const;

private:
    struct Owner {
        std::weak_ptr<Component> weak;
        Component* raw = nullptr;
        bool Alive() const { return !weak.expired() && !raw->IsDestroyed(); }
    };
    struct Routine {
        Owner owner;
        uint32_t epoch = 0;
        Component::RoutineStep step;
        double start = 0, wait = 0;
        bool realTime = false;
        uint64_t frameScheduled = 0;
        bool dead = false;
    };
    struct Invocation {
        Owner owner;
        const std::string* method = nullptr;  // in methodNames_
        const MessageTable::Handler* handler = nullptr;
        double due = 0, period = 0;
        bool repeat = false;
        uint64_t frameScheduled = 0;
        bool dead = false;
    };
    template <class T>
    static void Compact(std::vector<T>& list, size_t& deadCount);

    std::vector<Routine> routines_;
    std::vector<Invocation> invokes_;
    // Every method name an invocation was made for, once: an invocation points at its name, so
    // that a call copies no string and the name outlives any move of the list. Only names a
    // handler answers to get here, so the set is as small as the message tables.
    std::set<std::string, std::less<>> methodNames_;
    size_t deadRoutines_ = 0, deadInvokes_ = 0;
};

}  // namespace vex
