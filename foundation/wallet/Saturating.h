#pragma once

#include <climits>
#include <cstdint>

// Sums of the player's amounts (gems, stars, gold, quest counts): a reward into a wallet near
// the top of the int, or a price taken from one near the bottom, stops at that end instead of
// wrapping round to the other sign.
class Saturating {
public:
    static int Add(int a, int b) { return Clamp(int64_t(a) + int64_t(b)); }
    static int Subtract(int a, int b) { return Clamp(int64_t(a) - int64_t(b)); }

private:
    static int Clamp(int64_t value) {
        return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int(value);
    }
};
