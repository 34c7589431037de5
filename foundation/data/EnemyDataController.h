#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/data/EnemyDataCollection.h"

// The zombie-kind table and the player's sightings ("EnemyUnlock_<id>" = 1 once a kind has
// been met in battle; every write saved at once).
//
// Wakes: keeps its object alive across scene loads and registers in Master::EnemyData; a later
// copy destroys its own object (and does not load). The first one then loads the table; a
// failed load is logged by the engine with the file and line, and the table stays empty.
class EnemyDataController : public vex::Component {
public:
    // Growth of a zombie's values, in percent per level above the first. Range and CoinDrop do
    // not grow.
    struct EnemyUpgradePercent {
        static constexpr float Health = 5.0f;
        static constexpr float Damage = 1.5f;
        static constexpr float MoveSpeed = 0.1f;
        static constexpr float AttackSpeed = 0.1f;
    };
    enum class EnemyStats { Health = 0, Damage = 1, MoveSpeed = 2, AttackSpeed = 3, Range = 4 };

    static constexpr const char* ResourcePath = "Data/Characters/EnemyData";

    // The last successful load (never null) and its records in table order, which is the
    // enemy library's order. Both are replaced together by a successful load only.
    std::shared_ptr<EnemyDataCollection> enemyDataCollection =
        std::make_shared<EnemyDataCollection>();
    std::vector<std::shared_ptr<EnemyData>> listEnemyData;

    static void Fields(vex::FieldTable<EnemyDataController>&) {}
    VEX_COMPONENT(EnemyDataController)
    void Awake() override;

    // Reloads the file. Throws vex::LoadError ("file:line: ...") when it is missing or
    // malformed; the previous records then stay.
    void LoadEnemyData();

    // The table's own record (unscaled), first with exactly this id, or null.
    std::shared_ptr<EnemyData> GetEnemyDataByID(const std::string& enemyID) const;
    // A new record grown by `steps` levels: id, English name, range and coin drop copied, the
    // other texts empty. Throws std::out_of_range for an id not in the table.
    std::shared_ptr<EnemyData> UpgradeEnemy(const std::string& enemyID, int steps) const;
    // UpgradeEnemy for the level table's currentLevel (level 1 when there is no level table).
    // The record is new each time: the caller's own.
    std::shared_ptr<EnemyData> GetEnemyDataWithUpgradeByID(const std::string& enemyID) const;

    static bool IsEnemyUnlock(const std::string& enemyID);
    static void UnlockEnemy(const std::string& enemyID);
    // True only the first time a kind is met (in any run): then it is unlocked.
    static bool CheckAndUnlockEnemy(const std::string& enemyID);

    // The largest unscaled value of `stat` over the table; 0 for Range. Throws
    // std::out_of_range for the four grown stats on an empty table.
    float GetBiggestValueStats(EnemyStats stat) const;
};
