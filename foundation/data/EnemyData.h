#pragma once

#include <string>
#include <vector>

// One zombie kind, as read from the table, or a new record grown for a level
// (EnemyDataController::UpgradeEnemy). Members in file order.
struct EnemyData {
    std::string EnemyID;  // two digits; also names "Prefabs/Characters/Enemies/Enemy_<id>"
    std::string EnemyName;
    std::string EnemyNameCN;
    std::string EnemyNameTW;
    float Health = 0;       // hit points
    float Damage = 0;       // per attack
    float MoveSpeed = 0;    // walking speed, local units per second
    float AttackSpeed = 0;  // rating: attacks every 7 - AttackSpeed * 0.1 s (0.2 s when <= 0)
    float Range = 0;        // reach of the attack, local units
    std::string Ability;
    std::string AbilityCN;
    std::string AbilityTW;
    std::string CoinDrop;  // coin counts separated by ","; a kill draws one uniformly
    // CoinDrop's counts, parsed once when the table loads (empty for a record made elsewhere).
    std::vector<int> coinDrops;
};
