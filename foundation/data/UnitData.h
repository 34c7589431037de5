#pragma once

#include <string>

// One unit kind, as read from the table, or a new record with upgrades applied
// (UnitDataController::GetUnitDataWithUpgradeByID). Members in file order.
struct UnitData {
    std::string UnitID;  // two digits; also names "Prefabs/Characters/Units/Unit_<id>"
    std::string UnitName;
    std::string UnitNameCN;
    std::string UnitNameTW;
    float Health = 0;              // hit points
    float Damage = 0;              // per shot
    float AttackSpeed = 0;         // rating: the shot countdown starts at 7 - AttackSpeed * 0.1
    float Range = 0;               // reach: a zombie is in range while Range > 100 * world distance
    float Critical = 0;            // a shot is critical when Critical >= a random whole 0..100
    int NumberOfAmmoToReload = 0;  // shots per magazine; -1 never reloads
    int NumberOfShootToUpgrade = 0;  // shots before the in-battle upgrade is offered
    int Price = 0;                   // gold to place one; the in-battle upgrade costs 1.5 times
    float TimeCountdownSelect = 0;   // seconds the unit's button rests after a placement
    int UnlockAtLevel = 0;           // available while UnlockAtLevel <= lastLevel + 1
};
