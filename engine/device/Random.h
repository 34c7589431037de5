#pragma once

#include <cstdint>

namespace vex {

// The one random source of the game, seedable for tests and the driver (--seed). The same
// seed gives the same sequence on every platform (no standard-library distributions).
class Random {
public:
    static void Seed(uint64_t seed);
    // A whole number in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A number in [min, max].
    static float Range(float min, float max);
    // A number in [0, 1].
    static float Value();
    static uint64_t Next();
};

}  // namespace vex
