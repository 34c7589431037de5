#pragma once

#include <vector>

#include "foundation/data/Waves.h"

// One level. The record owns its waves by value, so a kept record keeps its whole tree.
struct LevelData {
    int LevelIndex = 0;  // the level's position in the table, from 1 (set by the load)
    int NumberOfLanes = 0;
    int NumberOfPositionsCanBuildUnitInLane = 0;
    int NumberOfUnitsAllowedDead = 0;  // the battle is lost when this many units have died
    int InitialGold = 0;
    std::vector<Waves> ListWaves;  // in play order
};
