#pragma once

#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "menus/units/StatRow.h"

// The unit panel's stat rows, one set for the class, refilled by each new panel object.
struct UpgradeStatsWidgets {
    static vex::Handle<vex::GameObject> upgradeStats;  // "UpgradeStats"
    static vex::Handle<vex::GameObject> statsGrid;     // "Stats" below it: the rows' grid
    // By stat name; cleared and refilled by the widget lookup.
    static std::map<std::string, StatRow> statRows;
};
