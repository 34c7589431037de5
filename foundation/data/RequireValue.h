#pragma once

// A quest's requirement: `Value` is the counter total to reach (in the file the one of step 0,
// after the load the one of the current step); it grows by `PercentIncreasePerStep` percent
// per claimed step.
struct RequireValue {
    int Value = 0;
    float PercentIncreasePerStep = 0;
};
