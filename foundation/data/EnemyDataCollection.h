#pragma once

#include <memory>
#include <vector>

#include "foundation/data/EnemyData.h"

// The root of "Data/Characters/EnemyData": the zombie kinds in table order.
struct EnemyDataCollection {
    std::vector<std::shared_ptr<EnemyData>> listEnemyData;
};
