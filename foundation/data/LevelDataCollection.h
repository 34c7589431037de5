#pragma once

#include <memory>
#include <vector>

#include "foundation/data/LevelData.h"

// The root of "Data/Levels/LevelData": the levels in play order.
struct LevelDataCollection {
    std::vector<std::shared_ptr<LevelData>> listLevelData;
};
