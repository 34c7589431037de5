#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/FramePacer.h"

namespace vex::test {
namespace {

// Frames shown at the given times (seconds) are told how long to sleep: the deadlines keep
// whole intervals from the first frame, a frame that is late by more than one interval starts
// them again, and an uncapped pacer never waits.
TEST(FramePacer, SleepsOutTheRestOfEachFrameWithoutDrift) {
    const struct {
        const char* name;
        double fps;
        std::vector<double> shownAt;
        std::vector<double> waits;
    } cases[] = {
        {"uncapped", 0, {0, 0.001, 0.5}, {0, 0, 0}},
        {"on time", 50, {1.0, 1.025, 1.045, 1.061}, {0.02, 0.015, 0.015, 0.019}},
        // 1.02 due: overslept to 1.0205 and worked, shown at 1.03; the next due is 1.04.
        {"oversleep does not drift", 50, {1.0, 1.03, 1.05}, {0.02, 0.01, 0.01}},
        {"a little late: catches up", 50, {1.0, 1.045, 1.051}, {0.02, 0.0, 0.009}},
        {"a stall: starts again", 50, {1.0, 1.5, 1.51}, {0.02, 0.0, 0.01}},
    };
    for (const auto& c : cases) {
        FramePacer pacer(c.fps);
        EXPECT_EQ(pacer.Capped(), c.fps > 0) << c.name;
        for (size_t i = 0; i < c.shownAt.size(); ++i)
            EXPECT_NEAR(pacer.WaitAfterFrame(c.shownAt[i]), c.waits[i], 1e-9)
                << c.name << ", frame " << i;
    }
}

}  // namespace
}  // namespace vex::test
