#pragma once

#include <string>

// One spawn of a sequence: a zombie kind of the enemy table and the lane it walks in,
// counted from 1.
struct EnemyAtSequence {
    std::string EnemyID;
    int Lane = 0;
};
