#pragma once

#include <memory>
#include <vector>

#include "foundation/data/UnitData.h"

// The root of "Data/Characters/UnitData": the unit kinds in table order (the unit bar's and
// the unit panel's order).
struct UnitDataCollection {
    std::vector<std::shared_ptr<UnitData>> listUnitData;
};
