/*
 * Draws every number from one shared 64-bit state that each Next moves on, so an extra draw
 * anywhere shifts all later results.
 */
#include "engine/device/Random.h"

namespace vex {
namespace {
uint64_t state = 0x9E3779B97F4A7C15ull;
}

// Seed(0) restores the starting state.
void Random::Seed(uint64_t seed) { state = seed ^ 0x9E3779B97F4A7C15ull; }

// splitmix64: small, fast and fully specified.
uint64_t Random::Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, since the span of two ints can overflow an int.
    uint64_t span = uint64_t(int64_t(maxExclusive) - min);
    return int(int64_t(min) + int64_t(Next() % span));
}

// Keeps 24 bits, which a float holds exactly; all ones gives 1.
float Random::Value() { return float(Next() >> 40) / float((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace vex
