#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/data/UnitDataCollection.h"
#include "foundation/data/UnitUpgradeData.h"

// The unit table and the player's unit upgrades bought with stars. The levels live in the
// preference store under "Unit_<id>_Upgrade_<stat>" (integers, every write saved at once) for
// the five stats of UnitStats; they persist across runs and only grow.
//
// Wakes: registers in Master::UnitData when that slot is empty. Before its first frame: loads
// the table, then the upgrade levels. The match driver reloads the table when the battle wakes.
// Its object does not keep itself alive; each scene that needs the table carries one (or the
// object carries DontDestroyOnLoad).
class UnitDataController : public vex::Component {
public:
    // The five upgradable stat names; they build the store keys and select a level.
    struct UnitStats {
        static constexpr const char* Health = "Health";
        static constexpr const char* Damage = "Damage";
        static constexpr const char* AttackSpeed = "AttackSpeed";
        static constexpr const char* Range = "Range";
        static constexpr const char* Critical = "Critical";
    };

    // Opens a dialog over the battle screen: Master::UIGameplay's ShowDialog with a show time
    // of 0.3 s, the one text argument, no action when shown, `onClose` as the close action,
    // from the top, blocker and dim panel on. Set by the battle screen when it wakes; returns
    // false when no battle screen can show it. Shared with the skill table's announcement.
    using BattleDialogOpener = std::function<bool(
        const std::string& dialogName, const std::string& argument, std::function<void()> onClose)>;
    static BattleDialogOpener ShowBattleDialog;

    static constexpr const char* ResourcePath = "Data/Characters/UnitData";
    // The star price never rises above this (reached at level 5).
    static constexpr int maxStarRequireUpgrade = 4800;

    // The last successful load (never null) and its list. A load parses into new records and
    // replaces both only when the whole file read, so a failed reload keeps the old records.
    std::shared_ptr<UnitDataCollection> unitDataCollection = std::make_shared<UnitDataCollection>();
    std::vector<std::shared_ptr<UnitData>> listUnitData;
    // One record per unit of the table, in table order, with its stored levels.
    std::vector<std::shared_ptr<UnitUpgradeData>> listUnitUpgradeData;
    // The unit panel's stat rows, in the order of word-table entries 0 to 4.
    std::vector<std::string> listStatsItem = {"Damage", "Health", "AttackSpeed", "Range",
                                              "Critical"};
    int starRequireUpgradeBase = 150;        // star price from level 0
    float percentIncreaseStarRequire = 100;  // growth of the star price per level, percent
    float maxTimeToShoot = 7;     // countdown units; the shot countdown starts at 7 - AS * 0.1
    float minTimeToShoot = 0.2f;  // the countdown used when that formula gives 0 or less
    // Growth per upgrade level, percent. AttackSpeed has its own rule.
    std::map<std::string, float> percentIncreasePerUpgrade = {
        {"Damage", 20}, {"Health", 20}, {"Range", 8}, {"Critical", 10}};

    static void Fields(vex::FieldTable<UnitDataController>& t);
    VEX_COMPONENT(UnitDataController)
    void Awake() override;
    void Start() override;

    // Reloads the file. Throws vex::LoadError ("file:line: ...") when it is missing, malformed
    // or holds a value the game cannot play (a repeated or malformed id, a negative price or
    // stat); the unit list then keeps its previous records.
    void LoadUnitData();
    // Rebuilds listUnitUpgradeData from the store for every unit of the table.
    void LoadUnitUpgradeData();

    // The table's own record, first with exactly this id, or null.
    std::shared_ptr<UnitData> GetUnitDataByID(const std::string& unitID) const;
    std::shared_ptr<UnitUpgradeData> GetUnitUpgradeDataByID(const std::string& unitID) const;
    // The unit's level of `stat`; 0 for a name that is none of the five. Throws
    // std::out_of_range for a unit without an upgrade record.
    int GetCurrentUpgradedStats(const std::string& unitID, const std::string& stat) const;
    // Stars for the next level of `stat`: 150 doubled per level, at most 4800.
    int GetStarRequireUpgrade(const std::string& unitID, const std::string& stat) const;
    // Buys one level: stores it, takes its price from the wallet (not tested here: the unit
    // panel offers only affordable levels below 10) and returns the unit with its new
    // upgrades. Throws std::out_of_range for an unknown unit and std::invalid_argument for a
    // stat that is none of the five (whose level could never be read back).
    std::shared_ptr<UnitData> doUpgradeUnitData(const std::string& unitID, const std::string& stat);
    // A new record with the upgrades applied and the name in the current language (the CN and
    // TW names left empty); null for an id not in the table.
    std::shared_ptr<UnitData> GetUnitDataWithUpgradeByID(const std::string& unitID) const;
    // The in-battle upgrade, in place: health and damage +12 % per time, range +8 %, critical
    // +10 %, and the attack rating one tenth of the way towards 70 whatever `times` is.
    std::shared_ptr<UnitData> GetUnitDataAfterUpgradeInGameplay(std::shared_ptr<UnitData> data,
                                                                int times) const;
    // The units whose UnlockAtLevel equals `level`, in table order; empty when none.
    std::vector<std::shared_ptr<UnitData>> GetUnlockUnitAtLevel(int level) const;
    // Announces the units that lastLevel + 1 brings in "NewUnitUnlockDialog" (argument: their
    // ids, each followed by "-"), with onDone as its close action; runs onDone at once when
    // there are none, and also when no battle screen can show the dialog (logged).
    void CheckUnitUnlock(std::function<void()> onDone);

    // The Range of units "02", "06" and "08" cannot be upgraded: their reach is fixed by their
    // short-lived shots. The unit panel locks that row.
    static bool IsStatLocked(const std::string& unitID, const std::string& stat);
    // "Unit_<id>_Upgrade_<stat>".
    static std::string UpgradeKey(const std::string& unitID, const std::string& stat);
};
