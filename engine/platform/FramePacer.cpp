#include "engine/platform/FramePacer.h"

namespace vex {

void FramePacer::SetRate(double framesPerSecond) {
    interval_ = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
    started_ = false;
}

double FramePacer::WaitAfterFrame(double now) {
    if (interval_ <= 0) return 0;
    if (!started_) {
        started_ = true;
        due_ = now + interval_;
        return interval_;
    }
    due_ += interval_;  // when this frame should have ended
    if (now > due_ + interval_) {
        due_ = now;  // too late to catch up: a fresh schedule from here
        return 0;
    }
    return due_ > now ? due_ - now : 0;
}

}  // namespace vex
