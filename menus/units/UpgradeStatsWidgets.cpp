/*
 * Defines the static stat-row storage that all unit panel objects share.
 */
#include "menus/units/UpgradeStatsWidgets.h"

vex::Handle<vex::GameObject> UpgradeStatsWidgets::upgradeStats;
vex::Handle<vex::GameObject> UpgradeStatsWidgets::statsGrid;
std::map<std::string, StatRow> UpgradeStatsWidgets::statRows;
