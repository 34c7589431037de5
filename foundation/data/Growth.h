#pragma once

// The compound growth of the game's tables: unit and zombie upgrades, skill levels, rewards,
// quest steps, energy timing and free rewards. The hub offers it as Master::IncreaseValues.
class Growth {
public:
    // `value` grown by `percent` per step, `steps` times, in single precision, then rounded to
    // one decimal with halves to even; a `steps` of 0 or less only rounds. Bit-exact: upgrades,
    // prices and rewards depend on it.
    static float IncreaseValues(float value, int steps, float percent);
};
