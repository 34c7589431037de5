#pragma once

#include <vector>

#include "foundation/data/EnemyAtSequence.h"

// Spawns made at one moment, `Time` seconds (scaled) after the previous sequence of the wave.
struct Sequences {
    float Time = 0;
    std::vector<EnemyAtSequence> ListEnemyAtSequence;
};
