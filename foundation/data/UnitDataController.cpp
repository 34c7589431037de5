/*
 * Joins two sources into one view of a unit: the XML table, read into listUnitData, and the
 * upgrade levels in the preference store, mirrored in listUnitUpgradeData. The second list is
 * built by walking the first, so the table has to load before the levels. Readers ask for a fresh
 * record that combines both, which leaves the table's own records as they were read. A purchase
 * goes through the store and the wallet and then rebuilds the level list, because the calculations
 * look at the lists and not at the store. The unlock check uses the table alone and hands its
 * result to a dialog opener set from outside.
 */
#include "foundation/data/UnitDataController.h"
#include "foundation/hub/HubSlot.h"

#include <set>

#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SaveGroup.h"
#include "foundation/ads/AdControl.h"
#include "foundation/data/Growth.h"
#include "foundation/data/TableReader.h"
#include "foundation/hub/Master.h"
#include "foundation/services/LanguageGroup.h"
#include "foundation/wallet/StatsController.h"

// Empty until something assigns it, and calling an empty std::function throws, so CheckUnitUnlock
// tests it before the call.
UnitDataController::BattleDialogOpener UnitDataController::ShowBattleDialog;

namespace {

// Compares contents, not pointers, because the left side is a std::string. The match is exact,
// including case: "health" is refused.
bool IsUnitStat(const std::string& stat) {
    return stat == UnitDataController::UnitStats::Health ||
           stat == UnitDataController::UnitStats::Damage ||
           stat == UnitDataController::UnitStats::AttackSpeed ||
           stat == UnitDataController::UnitStats::Range ||
           stat == UnitDataController::UnitStats::Critical;
}

}  // namespace

// percentIncreasePerUpgrade and the star price cap are not listed, so this table does not reach
// them.
void UnitDataController::Fields(vex::FieldTable<UnitDataController>& t) {
    t.Field("listStatsItem", &UnitDataController::listStatsItem)
        .Field("starRequireUpgradeBase", &UnitDataController::starRequireUpgradeBase)
        .Field("percentIncreaseStarRequire", &UnitDataController::percentIncreaseStarRequire)
        .Field("maxTimeToShoot", &UnitDataController::maxTimeToShoot)
        .Field("minTimeToShoot", &UnitDataController::minTimeToShoot);
}

void UnitDataController::Awake() {
    HubSlot::Claim(Master::UnitData, this, HubSlot::Rule::SceneCopyStays);
}

// The order matters: the levels are built from the unit ids the table has just supplied. If the
// table fails to load, the exception leaves here before the levels are touched.
void UnitDataController::Start() {
    LoadUnitData();
    LoadUnitUpgradeData();
}

// Unit "03" and "Damage" give "Unit_03_Upgrade_Damage". Saved levels are found by this exact text,
// so a change of format or of a stat name makes them read as 0.
std::string UnitDataController::UpgradeKey(const std::string& unitID, const std::string& stat) {
    return "Unit_" + unitID + "_Upgrade_" + stat;
}

// Replaces the units but not their levels. After a reload listUnitUpgradeData still follows the
// earlier table until LoadUnitUpgradeData runs.
void UnitDataController::LoadUnitData() {
    // The previous root loses its records too: whoever kept a record keeps that object only.
    auto collection = std::make_shared<UnitDataCollection>();
    TableReader reader = TableReader::Open(ResourcePath, "UnitDataCollection");
    // One set for the whole load, so a repeated id is noticed across items; it starts empty again
    // on a reload, where the same ids are expected.
    std::set<std::string> ids;
    reader.ReadRoot([&](TableReader::Element& root) {
        root.List("Units", "Unit", [&](TableReader::Element& item) {
            auto u = std::make_shared<UnitData>();
            item.Read("UnitID", u->UnitID);
            item.Read("UnitName", u->UnitName);
            item.Read("UnitNameCN", u->UnitNameCN);
            item.Read("UnitNameTW", u->UnitNameTW);
            item.Read("Health", u->Health);
            item.Read("Damage", u->Damage);
            item.Read("AttackSpeed", u->AttackSpeed);
            item.Read("Range", u->Range);
            item.Read("Critical", u->Critical);
            item.Read("NumberOfAmmoToReload", u->NumberOfAmmoToReload);
            item.Read("NumberOfShootToUpgrade", u->NumberOfShootToUpgrade);
            item.Read("Price", u->Price);
            item.Read("TimeCountdownSelect", u->TimeCountdownSelect);
            item.Read("UnlockAtLevel", u->UnlockAtLevel);
            // Checks come after the last Read because a failing Require first runs
            // CheckAllClaimed, which would take a member not read yet for an unknown element.
            item.RequireId(u->UnitID, ids);
            // An absent member keeps its default of 0, so a check for above 0 or at least 1 also
            // makes the member mandatory. Those that accept 0 may be left out of the file.
            item.RequireMember("Health", u->Health > 0, "Health must be above 0");
            item.RequireMember("Damage", u->Damage > 0, "Damage must be above 0");
            item.RequireMember("Range", u->Range > 0, "Range must be above 0");
            // 70 is ten times the default maxTimeToShoot of 7, the value upgrades move towards.
            // With a higher rating the upgrade step would turn negative and each level would lower
            // it.
            item.Require(u->AttackSpeed >= 0 && u->AttackSpeed <= 70, "AttackSpeed outside 0..70");
            item.Require(u->Critical >= 0, "Critical below 0");
            item.RequireMember("NumberOfAmmoToReload",
                               u->NumberOfAmmoToReload == -1 || u->NumberOfAmmoToReload >= 1,
                               "NumberOfAmmoToReload must be -1 (it never reloads) or at least 1");
            item.RequireMember("NumberOfShootToUpgrade", u->NumberOfShootToUpgrade >= 1,
                               "NumberOfShootToUpgrade must be above 0");
            item.RequireMember("Price", u->Price >= 1, "Price must be above 0");
            item.Require(u->TimeCountdownSelect >= 0, "TimeCountdownSelect below 0");
            item.Require(u->UnlockAtLevel >= 0, "UnlockAtLevel below 0");
            collection->listUnitData.push_back(std::move(u));
        });
    });
    unitDataCollection = collection;
    // Copies the list of pointers, not the records: both lists share the same UnitData objects,
    // but adding to one list does not change the other.
    listUnitData = collection->listUnitData;
    vex::Log::Info("Loaded " + std::to_string(listUnitData.size()) + " units from " +
                   reader.FileName());
}

// Makes new records each time, in table order, so the same index means the same unit in both
// lists. A record fetched earlier keeps its old levels.
void UnitDataController::LoadUnitUpgradeData() {
    listUnitUpgradeData.clear();
    vex::PrefStore& store = vex::PrefStore::Current();
    for (const auto& unit : listUnitData) {
        auto u = std::make_shared<UnitUpgradeData>();
        u->UnitID = unit->UnitID;
        u->Health = store.GetInt(UpgradeKey(unit->UnitID, UnitStats::Health), 0);
        u->Damage = store.GetInt(UpgradeKey(unit->UnitID, UnitStats::Damage), 0);
        u->AttackSpeed = store.GetInt(UpgradeKey(unit->UnitID, UnitStats::AttackSpeed), 0);
        u->Range = store.GetInt(UpgradeKey(unit->UnitID, UnitStats::Range), 0);
        u->Critical = store.GetInt(UpgradeKey(unit->UnitID, UnitStats::Critical), 0);
        listUnitUpgradeData.push_back(std::move(u));
    }
}

// Hands out the shared table record itself; writing to it changes the unit for everyone who reads
// the table.
std::shared_ptr<UnitData> UnitDataController::GetUnitDataByID(const std::string& unitID) const {
    for (const auto& u : listUnitData)
        if (u->UnitID == unitID) return u;
    return nullptr;
}

std::shared_ptr<UnitUpgradeData> UnitDataController::GetUnitUpgradeDataByID(
    const std::string& unitID) const {
    for (const auto& u : listUnitUpgradeData)
        if (u->UnitID == unitID) return u;
    return nullptr;
}

int UnitDataController::GetCurrentUpgradedStats(const std::string& unitID,
                                                const std::string& stat) const {
    std::shared_ptr<UnitUpgradeData> u = GetUnitUpgradeDataByID(unitID);
    if (!u)
        throw std::out_of_range("UnitDataController: no upgrade record for unit \"" + unitID +
                                "\"");
    if (stat == UnitStats::Health) return u->Health;
    if (stat == UnitStats::Damage) return u->Damage;
    if (stat == UnitStats::AttackSpeed) return u->AttackSpeed;
    if (stat == UnitStats::Range) return u->Range;
    if (stat == UnitStats::Critical) return u->Critical;
    // An unknown name looks just like a stat never upgraded, which is why doUpgradeUnitData tests
    // the name first.
    return 0;
}

// With the defaults, level 3 goes 150, 300, 600, 1200 and costs 1200; level 5 reaches 4800 and
// stays there for higher levels.
int UnitDataController::GetStarRequireUpgrade(const std::string& unitID,
                                              const std::string& stat) const {
    int n = GetCurrentUpgradedStats(unitID, stat);
    float p = static_cast<float>(starRequireUpgradeBase);
    // Stop as soon as the cap is reached: a hand-edited level would otherwise overflow.
    for (int i = 0; i < n && p < static_cast<float>(maxStarRequireUpgrade); ++i) {
        float grown = p * percentIncreaseStarRequire;
        grown = grown / 100.0f;
        p = p + grown;
    }
    // The negated test also sends a NaN to the cap, so it never reaches the conversion to int.
    if (!(p < static_cast<float>(maxStarRequireUpgrade))) return maxStarRequireUpgrade;
    return static_cast<int>(std::trunc(p));
}

std::shared_ptr<UnitData> UnitDataController::doUpgradeUnitData(const std::string& unitID,
                                                                const std::string& stat) {
    if (!IsUnitStat(stat))
        throw std::invalid_argument("UnitDataController: \"" + stat +
                                    "\" is not an upgradable stat");
    // Throws for a unit without an upgrade record, before anything is stored or charged.
    int n = GetCurrentUpgradedStats(unitID, stat);
    // The level and its price: one commit, so a crash neither hands the level out free nor
    // takes the stars for nothing.
    vex::SaveGroup purchase;
    vex::PrefStore& store = vex::PrefStore::Current();
    store.SetInt(UpgradeKey(unitID, stat), n + 1);
    store.Save();
    // The levels in memory still hold n: this is the price of the level being bought.
    int price = GetStarRequireUpgrade(unitID, stat);
    if (StatsController* stats = Master::Stats.Get())
        stats->AddStar(-price);
    else
        vex::Log::Warning("UnitDataController: no wallet to pay " + std::to_string(price) +
                          " stars");
    // The result below is computed from the list in memory; without this reload it would still
    // show level n.
    LoadUnitUpgradeData();
    return GetUnitDataWithUpgradeByID(unitID);
}

std::shared_ptr<UnitData> UnitDataController::GetUnitDataWithUpgradeByID(
    const std::string& unitID) const {
    std::shared_ptr<UnitData> t = GetUnitDataByID(unitID);
    if (!t) return nullptr;
    std::shared_ptr<UnitUpgradeData> u = GetUnitUpgradeDataByID(unitID);
    if (!u) u = std::make_shared<UnitUpgradeData>();  // a unit new to a reloaded table: level 0

    auto r = std::make_shared<UnitData>();
    r->UnitID = t->UnitID;
    // The run's language lives in the advert controller; before it wakes, the device's.
    r->UnitName = PickByGroup(CurrentLanguageGroup(), t->UnitNameCN, t->UnitNameTW, t->UnitName);
    // The map is read with at(), which works in a const method and throws when an entry is missing
    // instead of adding a growth of 0.
    r->Health =
        Growth::IncreaseValues(t->Health, u->Health, percentIncreasePerUpgrade.at("Health"));
    r->Damage =
        Growth::IncreaseValues(t->Damage, u->Damage, percentIncreasePerUpgrade.at("Damage"));
    r->Range = Growth::IncreaseValues(t->Range, u->Range, percentIncreasePerUpgrade.at("Range"));
    r->Critical =
        Growth::IncreaseValues(t->Critical, u->Critical, percentIncreasePerUpgrade.at("Critical"));
    // Each level moves the rating a tenth of the way from its table value towards 70.
    float a = t->AttackSpeed;
    float top = maxTimeToShoot * 10.0f;
    // The step comes from the table value, so levels add up evenly: from 20 it is 5, level 3 gives
    // 35 and level 10 gives 70.
    float step = (top - a) / 10.0f;
    float gain = step * static_cast<float>(u->AttackSpeed);
    r->AttackSpeed = a + gain;
    r->NumberOfAmmoToReload = t->NumberOfAmmoToReload;
    r->NumberOfShootToUpgrade = t->NumberOfShootToUpgrade;
    r->Price = t->Price;
    r->TimeCountdownSelect = t->TimeCountdownSelect;
    r->UnlockAtLevel = t->UnlockAtLevel;
    return r;
}

// Changes the record it is given and returns the same pointer. Pass a record from
// GetUnitDataWithUpgradeByID, not one from the table, or the table itself is upgraded.
std::shared_ptr<UnitData> UnitDataController::GetUnitDataAfterUpgradeInGameplay(
    std::shared_ptr<UnitData> data, int times) const {
    if (!data) return data;
    // The battle's step is 0.6 of the menu's for health and damage: 12 in single precision.
    float healthPercent = percentIncreasePerUpgrade.at("Health") * 0.6f;
    float damagePercent = percentIncreasePerUpgrade.at("Damage") * 0.6f;
    data->Health = Growth::IncreaseValues(data->Health, times, healthPercent);
    data->Damage = Growth::IncreaseValues(data->Damage, times, damagePercent);
    float a = data->AttackSpeed;
    float top = maxTimeToShoot * 10.0f;
    // Taken from the current rating, not the table's, so steps shrink from call to call: 20
    // becomes 25, then 29.5.
    float step = (top - a) / 10.0f;
    data->AttackSpeed = a + step;
    data->Range = Growth::IncreaseValues(data->Range, times, percentIncreasePerUpgrade.at("Range"));
    data->Critical =
        Growth::IncreaseValues(data->Critical, times, percentIncreasePerUpgrade.at("Critical"));
    return data;
}

std::vector<std::shared_ptr<UnitData>> UnitDataController::GetUnlockUnitAtLevel(int level) const {
    std::vector<std::shared_ptr<UnitData>> found;
    for (const auto& u : listUnitData)
        if (u->UnlockAtLevel == level) found.push_back(u);
    return found;
}

void UnitDataController::CheckUnitUnlock(std::function<void()> onDone) {
    // Prefers the registered controller, so the answer does not depend on which copy was asked.
    UnitDataController* table = Master::UnitData ? Master::UnitData.Get() : this;
    int level = StatsController::LastLevel() + 1;
    std::vector<std::shared_ptr<UnitData>> units = table->GetUnlockUnitAtLevel(level);
    if (units.empty()) {
        if (onDone) onDone();
        return;
    }
    std::string text;
    // Units "05" and "06" give "05-06-"; the last dash stays.
    for (const auto& u : units) text += u->UnitID + "-";
    // onDone is passed as a copy, so it can still run below when the opener returns false. On true
    // the dialog has it, and returning here keeps it from running twice.
    if (ShowBattleDialog && ShowBattleDialog("NewUnitUnlockDialog", text, onDone)) return;
    vex::Log::Warning("UnitDataController: no battle screen to announce units " + text);
    if (onDone) onDone();
}

// Only answers the question: doUpgradeUnitData does not consult it, and a Range level already
// stored still counts in the upgraded record.
bool UnitDataController::IsStatLocked(const std::string& unitID, const std::string& stat) {
    return stat == UnitStats::Range && (unitID == "02" || unitID == "06" || unitID == "08");
}
