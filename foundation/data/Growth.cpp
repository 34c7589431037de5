/*
 * Compounds a value step by step in float, then rounds it to one decimal.
 */
#include "foundation/data/Growth.h"

#include <cmath>

float Growth::IncreaseValues(float value, int steps, float percent) {
    float v = value;
    for (int i = 0; i < steps; ++i) {
        float grown = v * percent;
        grown = grown / 100.0f;
        v = v + grown;
    }
    float x = v * 10.0f;
    float whole = std::trunc(x);
    float fraction = x - whole;  // exact: both lie within one binade step of x
    float r;
    // An exact half goes to the even neighbour: 110.25 gives x = 1102.5 and whole = 1102, already
    // even, so 110.2; 0.75 gives 7.5, and the odd 7 moves up to 0.8.
    if ((x >= 0 && fraction == 0.5f) || (x < 0 && fraction == -0.5f)) {
        bool odd = std::fmod(whole, 2.0f) != 0;
        r = odd ? whole + (x >= 0 ? 1.0f : -1.0f) : whole;
    } else if (x >= 0) {
        float shifted = x + 0.5f;
        r = std::floor(shifted);
    } else {
        float shifted = x - 0.5f;
        r = std::ceil(shifted);
    }
    return r / 10.0f;
}
