#include <gtest/gtest.h>

#include "menus/home/CountdownText.h"

namespace {

TEST(CountdownText, MinutesAndSecondsWithTheirLeadingZeros) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"},   {9, "00:09"},   {10, "00:10"},  {59, "00:59"},
                 {60, "01:00"},  {125, "02:05"}, {180, "03:00"}, {545, "09:05"},
                 {599, "09:59"}, {600, "10:00"}, {3725, "62:05"}};
    for (const Case& c : cases) EXPECT_EQ(CountdownText(c.seconds), c.text) << c.seconds;
}

// A clock set back can leave the count below zero for a moment; it never shows a minus sign.
TEST(CountdownText, ANegativeCountShowsZero) {
    for (int s : {-1, -59, -600, -2147483647}) EXPECT_EQ(CountdownText(s), "00:00") << s;
}

}  // namespace
