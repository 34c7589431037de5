#pragma once

#include "engine/platform/Backend.h"

namespace vex {

// No window, no sound device: a fixed step per frame, input only from the driver.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double fixedStep) : fixedStep_(fixedStep) {}
    bool IsHeadless() const override { return true; }
    void PollEvents(Engine&) override {}
    double FrameSeconds() override { return fixedStep_; }

private:
    double fixedStep_;
};

}  // namespace vex
