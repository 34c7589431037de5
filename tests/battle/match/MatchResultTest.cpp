#include <gtest/gtest.h>

#include "battle/match/MatchResult.h"

namespace vex::test {
namespace {

// The end as the driver and the result dialog both see it.
TEST(MatchResult, OverVictoryAndStarsAsATable) {
    struct Case {
        bool fieldClear;
        int dead, allowed, escaped;
        bool over, victory;
        int stars;
    } cases[] = {
        {false, 0, 5, 0, false, true, 3},  // still playing
        {true, 0, 5, 0, true, true, 3},    // a clean win
        {true, 1, 5, 0, true, true, 2},    // 20 % of the allowed losses is no longer three
        {true, 2, 5, 0, true, true, 2},    // 40 %
        {true, 3, 5, 0, true, true, 1},    // 60 %
        {false, 5, 5, 0, true, false, 1},  // the allowed losses reached: over, lost
        {true, 5, 5, 0, true, false, 1},   // a clear field does not outweigh them
        {false, 0, 5, 1, true, false, 3},  // one zombie through
        {true, 0, 5, 1, true, false, 3},   // even with the field clear
        {true, 0, 0, 0, true, false, 1},   // no record: no loss allowed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fieldClear << " " << c.dead << "/" << c.allowed
                                        << " escaped " << c.escaped);
        MatchResult r{c.fieldClear, c.dead, c.allowed, c.escaped};
        EXPECT_EQ(r.IsOver(), c.over);
        EXPECT_EQ(r.IsVictory(), c.victory);
        EXPECT_EQ(r.Stars(), c.stars);
    }
}

}  // namespace
}  // namespace vex::test
