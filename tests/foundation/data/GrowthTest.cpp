/*
 * Pins the growth formula to exact float results, reached through Growth and through the Master
 * hub: compound growth per step, then rounding to one decimal.
 */
#include <gtest/gtest.h>

#include "foundation/data/Growth.h"
#include "foundation/hub/Master.h"

namespace vex::test {
namespace {

// 30 over 3 steps at 10 percent is 39.93, kept as 39.9. Negative steps add no growth, and ties go
// to the even digit: 12.25 gives 12.2.
TEST(IncreaseValues, MatchesTheWorkedExamplesToTheBit) {
    struct Case {
        float value;
        int steps;
        float percent;
        float expected;
    } cases[] = {
        {3, 0, 0, 3},        {3, 7, 0, 3},          {100, 2, 10, 121},  {30, 3, 10, 39.9f},
        {12.25f, 0, 0, 12.2f}, {0.35f, 0, 0, 0.4f}, {12.35f, -3, 50, 12.4f}, {5, -1, 10, 5},
        {-12.25f, 0, 0, -12.2f}, {-0.35f, 0, 0, -0.4f}, {-1.26f, 0, 0, -1.3f}, {0.04f, 0, 0, 0},
        {1000, 1, -10, 900},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Growth::IncreaseValues(c.value, c.steps, c.percent), c.expected)
            << c.value << " " << c.steps << " " << c.percent;
}

// The hub's name for it is the same formula.
TEST(IncreaseValues, TheHubOffersTheTablesFormula) {
    EXPECT_EQ(Master::IncreaseValues(30, 3, 10), Growth::IncreaseValues(30, 3, 10));
    EXPECT_EQ(Master::IncreaseValues(-0.35f, 0, 0), -0.4f);
}

}  // namespace
}  // namespace vex::test
