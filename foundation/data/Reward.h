#pragma once

// A quest's reward, paid to the wallet on a claim: in the file that of step 0, after the load
// that of the current step; both amounts grow by `PercentIncreasePerStep` percent per step.
struct Reward {
    int Star = 0;
    int Gem = 0;
    float PercentIncreasePerStep = 0;
};
