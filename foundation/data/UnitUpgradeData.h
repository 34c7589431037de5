#pragma once

#include <string>

// A unit's upgrade levels bought with stars, as stored under "Unit_<id>_Upgrade_<stat>"
// (0 when nothing is stored). In no XML file.
struct UnitUpgradeData {
    std::string UnitID;
    int Health = 0;
    int Damage = 0;
    int AttackSpeed = 0;
    int Range = 0;
    int Critical = 0;
};
