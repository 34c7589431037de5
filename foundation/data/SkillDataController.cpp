/*
 * Keeps the skill table, the bought upgrade levels and the resulting power of the mine, freeze and
 * air strike in step. LoadAllSkillData runs three stages whose order matters: the file gives the
 * ids, the ids select the levels in the preference store, and the levels scale the power
 * constants. An upgrade writes the new level to the store, charges the wallet and runs the same
 * three stages, so the new power comes from the stored level. CheckSkillUnlock uses the table
 * separately, to announce skills that arrive with the next level.
 */
#include "foundation/data/SkillDataController.h"
#include "foundation/hub/HubSlot.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SaveGroup.h"
#include "engine/scene/World.h"
#include "foundation/data/Growth.h"
#include "foundation/data/TableReader.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/wallet/StatsController.h"

namespace {

// Copies just the four table fields into the base part of a power record. Damage, range and freeze
// time are left alone, so LoadSkillData can run by itself without resetting upgrades.
void TakeRecord(SkillData& power, const char* id, const SkillData& from) {
    power.SkillID = id;
    power.SkillName = from.SkillName;
    power.TimeCountdown = from.TimeCountdown;
    power.UnlockAtLevel = from.UnlockAtLevel;
}

}  // namespace

void SkillDataController::Fields(vex::FieldTable<SkillDataController>&) {}

void SkillDataController::Awake() {
    HubSlot::Claim(Master::SkillData, this, HubSlot::Rule::KeptAliveCopyDestroyed);
}

void SkillDataController::Start() {
    LoadAllSkillData();
}

std::string SkillDataController::UpgradeKey(const std::string& skillID) {
    return "UpgradeSkill_" + skillID;
}

void SkillDataController::LoadSkillData() {
    auto collection = std::make_shared<SkillDataCollection>();
    TableReader reader = TableReader::Open(ResourcePath, "SkillDataCollection");
    reader.ReadRoot([&](TableReader::Element& root) {
        root.List("Skills", "Skill", [&](TableReader::Element& item) {
            auto s = std::make_shared<SkillData>();
            item.Read("SkillID", s->SkillID);
            item.Read("SkillName", s->SkillName);
            item.Read("TimeCountdown", s->TimeCountdown);
            item.Read("UnlockAtLevel", s->UnlockAtLevel);
            // The first three are the mine, the freeze and the air strike, by position.
            static const char* const firstIds[] = {"01", "02", "03"};
            // The record is appended at the end of this callback, so the current size is its own
            // position: the first skill sees 0 and must be "01".
            size_t at = collection->listSkillsData.size();
            if (at < 3)
                item.Require(
                    s->SkillID == firstIds[at],
                    "position " + std::to_string(at) + " must hold skill \"" + firstIds[at] + "\"");
            item.RequireMember("TimeCountdown", s->TimeCountdown > 0,
                               "TimeCountdown must be above 0");
            item.Require(s->UnlockAtLevel >= 0, "UnlockAtLevel below 0");
            collection->listSkillsData.push_back(std::move(s));
        });
    });
    // Checked before the swap, so a table too short keeps the records the controller had.
    if (collection->listSkillsData.size() < 3)
        throw std::out_of_range(std::string(ResourcePath) +
                                ".xml: " + std::to_string(collection->listSkillsData.size()) +
                                " skills; the mine, the freeze and the air strike come first");
    skillDataCollection = collection;
    listSkillsData = collection->listSkillsData;
    vex::Log::Info("Loaded " + std::to_string(listSkillsData.size()) + " skills from " +
                   reader.FileName());
    TakeRecord(skill_01_data, "01", *listSkillsData[0]);
    TakeRecord(skill_02_data, "02", *listSkillsData[1]);
    TakeRecord(skill_03_data, "03", *listSkillsData[2]);
}

void SkillDataController::LoadUpgradeSkill() {
    listUpgradeSkill.clear();
    vex::PrefStore& store = vex::PrefStore::Current();
    // Levels are looked up for the ids of the loaded table, so LoadSkillData has to run first. A
    // skill never upgraded has no stored key and gets level 0.
    for (const auto& s : listSkillsData) {
        if (!listUpgradeSkill.emplace(s->SkillID, store.GetInt(UpgradeKey(s->SkillID), 0)).second)
            throw std::invalid_argument(std::string(ResourcePath) + ".xml: the skill id \"" +
                                        s->SkillID + "\" is used twice");
    }
}

float SkillDataController::IncreaseSkillValue(float value, int level) const {
    return Growth::IncreaseValues(value, level, percentIncreasePerUpgrade);
}

void SkillDataController::SetSkillWithUpgrade() {
    // All three levels are fetched before any power is written, so a missing id throws while the
    // old values are still complete.
    int l1 = GetUpgradeSkillByID("01");
    int l2 = GetUpgradeSkillByID("02");
    int l3 = GetUpgradeSkillByID("03");
    // Always from the bases of fresh records, never from the current values.
    const Skill_01_Data mine;
    const Skill_02_Data freeze;
    const Skill_03_Data strike;
    // With the default 20 percent, level 1 turns the mine's base damage of 30 into 36.
    skill_01_data.Damage = IncreaseSkillValue(mine.Damage, l1);
    skill_02_data.FreezeTime = IncreaseSkillValue(freeze.FreezeTime, l2);
    skill_02_data.Raridus = IncreaseSkillValue(freeze.Raridus, l2);
    skill_03_data.Damage = IncreaseSkillValue(strike.Damage, l3);
    skill_03_data.Range = IncreaseSkillValue(strike.Range, l3);
}

void SkillDataController::LoadAllSkillData() {
    LoadSkillData();
    LoadUpgradeSkill();
    SetSkillWithUpgrade();
}

std::shared_ptr<SkillData> SkillDataController::GetSkillDataByID(const std::string& skillID) const {
    for (const auto& s : listSkillsData)
        if (s->SkillID == skillID) return s;
    return nullptr;
}

int SkillDataController::GetUpgradeSkillByID(const std::string& skillID) const {
    // The map is empty until LoadUpgradeSkill has run, so an earlier call throws even for an id
    // that the file contains.
    auto it = listUpgradeSkill.find(skillID);
    if (it == listUpgradeSkill.end())
        throw std::out_of_range("SkillDataController: no skill \"" + skillID + "\"");
    return it->second;
}

int SkillDataController::GetGemRequireUpgrade(const std::string& skillID) const {
    int n = GetUpgradeSkillByID(skillID);
    float p = static_cast<float>(gemRequireUpgradeBase);
    // The fraction is carried from level to level and dropped only at the end. With the default
    // settings the prices from level 0 on are 20, 30, 45, 67 and 101; the last comes from 67.5
    // grown to 101.25, where growing a truncated 67 would give 100. Stopping at the cap keeps a
    // very high level from looping on or overflowing the float.
    for (int i = 0; i < n && p < static_cast<float>(maxGemRequireUpgrade); ++i) {
        float grown = p * percentIncreaseGemRequire;
        grown = grown / 100.0f;
        p = p + grown;
    }
    if (!(p < static_cast<float>(maxGemRequireUpgrade))) return maxGemRequireUpgrade;
    return static_cast<int>(std::trunc(p));
}

void SkillDataController::doUpgradeSkill(const std::string& skillID) {
    // An unknown id throws here, before the store or the wallet has been touched.
    int n = GetUpgradeSkillByID(skillID);
    // The level and its price in one commit.
    vex::SaveGroup purchase;
    vex::PrefStore& store = vex::PrefStore::Current();
    store.SetInt(UpgradeKey(skillID), n + 1);
    store.Save();
    // listUpgradeSkill still holds n: the price of the level being bought.
    int price = GetGemRequireUpgrade(skillID);
    if (StatsController* stats = Master::Stats.Get())
        stats->AddGem(-price);
    else
        vex::Log::Warning("SkillDataController: no wallet to pay " + std::to_string(price) +
                          " gems");
    // Refills the level map from the store and recomputes the power. Until this call the map and
    // the power records still describe the old level. For a skill at level 2, the steps are: store
    // 3, charge 45 gems at the default prices, then reload with level 3.
    LoadAllSkillData();
}

std::vector<std::shared_ptr<SkillData>> SkillDataController::GetUnlockSkillAtLevel(
    int level) const {
    std::vector<std::shared_ptr<SkillData>> found;
    // Exact equality selects the skills that arrive at this level; those unlocked earlier are left
    // out, although they are available too.
    for (const auto& s : listSkillsData)
        if (s->UnlockAtLevel == level) found.push_back(s);
    return found;
}

void SkillDataController::CheckSkillUnlock(std::function<void()> onDone) {
    // The hub's table is preferred because this object may be a copy whose own list was never
    // loaded.
    SkillDataController* table = Master::SkillData ? Master::SkillData.Get() : this;
    int level = StatsController::LastLevel() + 1;
    std::vector<std::shared_ptr<SkillData>> skills = table->GetUnlockSkillAtLevel(level);
    if (skills.empty()) {
        if (onDone) onDone();
        return;
    }
    std::string text;
    // Every id is followed by a dash, the last one included: skills 02 and 03 give "02-03-".
    for (const auto& s : skills) text += s->SkillID + "-";
    // When the dialog is shown, onDone is handed to it and must not be called here as well. With
    // no handler set, or one that returns false, the code falls through and calls onDone itself,
    // so a caller waiting on it can continue.
    if (UnitDataController::ShowBattleDialog &&
        UnitDataController::ShowBattleDialog("NewSkillUnlockDialog", text, onDone))
        return;
    vex::Log::Warning("SkillDataController: no battle screen to announce skills " + text);
    if (onDone) onDone();
}
