#pragma once

#include <vector>

#include "foundation/data/Sequences.h"

// A wave's sequences in spawn order; a wave starts only once the earlier ones are cleared.
struct Waves {
    std::vector<Sequences> ListSequences;
};
