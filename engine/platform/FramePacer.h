#pragma once

#include <cstdint>

namespace vex {

// Paces a window that has no vsync: one frame every `interval` seconds, the rest of the frame
// spent asleep instead of drawing frames nobody sees. Pure arithmetic on the times it is given
// (seconds on a steady clock), so it is tested without sleeping.
//
// The deadlines advance by whole intervals from the first frame, so the rate does not drift
// with the time each sleep oversleeps; a frame that ran late by more than one interval (a
// stall, a slow level load) starts the schedule again from now instead of racing to catch up.
class FramePacer {
public:
    // `framesPerSecond` <= 0: never waits.
    explicit FramePacer(double framesPerSecond = 0) { SetRate(framesPerSecond); }
    void SetRate(double framesPerSecond);
    bool Capped() const { return interval_ > 0; }
    double Interval() const { return interval_; }

    // Called when a frame has been shown, at `now`: the seconds to sleep before the next frame
    // may start (0 when it is already due or the pacer is uncapped).
    double WaitAfterFrame(double now);

private:
    double interval_ = 0;
    double due_ = 0;  // the end of the frame being shown
    bool started_ = false;
};

}  // namespace vex
