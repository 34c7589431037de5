/*
 * Reads the zombie table into records, serves them as they are or grown for a level, and keeps in
 * the preference store which kinds were met. A load builds and checks a whole new collection
 * before the members change, so a failure part-way leaves the old table in use. Lookups hand out
 * the shared table records, while upgrades build new ones through Growth, with the level taken
 * from Master::LevelData. The sightings do not touch the table, so they also work before a load.
 */
#include "foundation/data/EnemyDataController.h"
#include "foundation/hub/HubSlot.h"

#include <charconv>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/World.h"
#include "foundation/data/Growth.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/TableReader.h"
#include "foundation/hub/Master.h"

namespace {
// These keys are part of the player's saved data: with another prefix, every kind already met
// would count as new.
std::string UnlockKey(const std::string& enemyID) {
    return "EnemyUnlock_" + enemyID;
}
}  // namespace

void EnemyDataController::Awake() {
    if (!HubSlot::Claim(Master::EnemyData, this, HubSlot::Rule::KeptAliveCopyDestroyed)) return;
    LoadEnemyData();
}

void EnemyDataController::LoadEnemyData() {
    auto collection = std::make_shared<EnemyDataCollection>();
    TableReader reader = TableReader::Open(ResourcePath, "EnemyDataCollection");
    std::set<std::string> ids;
    reader.ReadRoot([&](TableReader::Element& root) {
        root.List("Enemies", "Enemy", [&](TableReader::Element& item) {
            auto e = std::make_shared<EnemyData>();
            item.Read("EnemyID", e->EnemyID);
            item.Read("EnemyName", e->EnemyName);
            item.Read("EnemyNameCN", e->EnemyNameCN);
            item.Read("EnemyNameTW", e->EnemyNameTW);
            item.Read("Health", e->Health);
            item.Read("Damage", e->Damage);
            item.Read("MoveSpeed", e->MoveSpeed);
            item.Read("AttackSpeed", e->AttackSpeed);
            item.Read("Range", e->Range);
            item.Read("Ability", e->Ability);
            item.Read("AbilityCN", e->AbilityCN);
            item.Read("AbilityTW", e->AbilityTW);
            item.Read("CoinDrop", e->CoinDrop);
            item.RequireId(e->EnemyID, ids);
            // Each fills a bar of the enemy-info dialog; a MoveSpeed of 0 never reaches the
            // edge nor a unit, and gives a battle that cannot end.
            item.RequireMember("Health", e->Health > 0, "Health must be above 0");
            item.RequireMember("Damage", e->Damage > 0, "Damage must be above 0");
            item.RequireMember("MoveSpeed", e->MoveSpeed > 0, "MoveSpeed must be above 0");
            item.RequireMember("AttackSpeed", e->AttackSpeed > 0, "AttackSpeed must be above 0");
            item.RequireMember("Range", e->Range > 0, "Range must be above 0");
            // Comma-separated whole numbers of coins, at least one.
            std::stringstream pieces(e->CoinDrop);
            std::string piece;
            int count = 0;
            // "10,10,50" gives three counts, and the repeated 10 is kept, so it is drawn twice as
            // often as 50. An empty CoinDrop yields no piece at all, which is why the count is
            // checked after the loop.
            while (std::getline(pieces, piece, ',')) {
                int coins = -1;
                auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), coins);
                // from_chars skips no spaces and stops at the first character that is not a digit,
                // so the end test is what rejects "10x". " 10", "5,,10" and a number too large for
                // an int fail as well.
                item.Require(!piece.empty() && ec == std::errc() &&
                                 end == piece.data() + piece.size() && coins >= 0,
                             "CoinDrop piece \"" + piece + "\" is not a whole number of coins");
                e->coinDrops.push_back(coins);
                ++count;
            }
            item.RequireMember("CoinDrop", count > 0, "CoinDrop is empty");
            collection->listEnemyData.push_back(std::move(e));
        });
    });
    // Reached only when reading threw nothing. The list copies pointers, so both members refer to
    // the same records, and a record handed out before a reload lives on with its holder.
    enemyDataCollection = collection;
    listEnemyData = collection->listEnemyData;
    vex::Log::Info("Loaded " + std::to_string(listEnemyData.size()) + " zombie kinds from " +
                   reader.FileName());
}

// The result is the shared record, not a copy: writing to it would change the kind for every other
// user of the table.
std::shared_ptr<EnemyData> EnemyDataController::GetEnemyDataByID(const std::string& enemyID) const {
    for (const auto& e : listEnemyData)
        if (e->EnemyID == enemyID) return e;
    return nullptr;
}

std::shared_ptr<EnemyData> EnemyDataController::UpgradeEnemy(const std::string& enemyID,
                                                             int steps) const {
    std::shared_ptr<EnemyData> base = GetEnemyDataByID(enemyID);
    if (!base) throw std::out_of_range("EnemyDataController: no zombie kind \"" + enemyID + "\"");
    auto grown = std::make_shared<EnemyData>();
    grown->EnemyID = base->EnemyID;
    grown->EnemyName = base->EnemyName;
    // Growth compounds and rounds to one decimal: a Health of 100 after 2 steps goes 105, 110.25
    // and ends as 110.2. The small percentages show late: a MoveSpeed of 2 stays 2 through 24
    // steps and becomes 2.1 at the 25th.
    grown->Health = Growth::IncreaseValues(base->Health, steps, EnemyUpgradePercent::Health);
    grown->Damage = Growth::IncreaseValues(base->Damage, steps, EnemyUpgradePercent::Damage);
    grown->MoveSpeed =
        Growth::IncreaseValues(base->MoveSpeed, steps, EnemyUpgradePercent::MoveSpeed);
    grown->AttackSpeed =
        Growth::IncreaseValues(base->AttackSpeed, steps, EnemyUpgradePercent::AttackSpeed);
    grown->Range = base->Range;
    grown->CoinDrop = base->CoinDrop;
    grown->coinDrops = base->coinDrops;
    return grown;
}

std::shared_ptr<EnemyData> EnemyDataController::GetEnemyDataWithUpgradeByID(
    const std::string& enemyID) const {
    int level = Master::LevelData ? Master::LevelData->currentLevel : 1;
    // Level 1 means 0 steps, which still rounds: a table value of 1.25 comes back as 1.2, so even
    // a first-level record can differ from the table's.
    return UpgradeEnemy(enemyID, level - 1);
}

bool EnemyDataController::IsEnemyUnlock(const std::string& enemyID) {
    return vex::PrefStore::Current().GetInt(UnlockKey(enemyID), 0) != 0;
}

void EnemyDataController::UnlockEnemy(const std::string& enemyID) {
    vex::PrefStore& store = vex::PrefStore::Current();
    store.SetInt(UnlockKey(enemyID), 1);
    store.Save();
}

bool EnemyDataController::CheckAndUnlockEnemy(const std::string& enemyID) {
    if (IsEnemyUnlock(enemyID)) return false;
    // Stored before returning, so a second call for the same id gives false, also after a restart.
    UnlockEnemy(enemyID);
    return true;
}

float EnemyDataController::GetBiggestValueStats(EnemyStats stat) const {
    auto valueOf = [stat](const EnemyData& e) {
        switch (stat) {
            case EnemyStats::Health:
                return e.Health;
            case EnemyStats::Damage:
                return e.Damage;
            case EnemyStats::MoveSpeed:
                return e.MoveSpeed;
            case EnemyStats::AttackSpeed:
                return e.AttackSpeed;
            default:
                return 0.0f;
        }
    };
    bool grown = stat == EnemyStats::Health || stat == EnemyStats::Damage ||
                 stat == EnemyStats::MoveSpeed || stat == EnemyStats::AttackSpeed;
    // Tested before the empty-table check, so Range gives 0 even when no table is loaded.
    if (!grown) return 0.0f;
    if (listEnemyData.empty())
        throw std::out_of_range("EnemyDataController: the zombie-kind table is empty");
    // Starts from a real record, so no made-up minimum can win. The figures are ungrown: a record
    // from UpgradeEnemy can exceed this maximum, as 110.2 does when the table's largest Health is
    // 100.
    float biggest = valueOf(*listEnemyData.front());
    for (const auto& e : listEnemyData) biggest = std::max(biggest, valueOf(*e));
    return biggest;
}
