#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/data/SkillData.h"
#include "foundation/data/SkillDataCollection.h"

// The skill table, the skills' upgrade levels bought with gems ("UpgradeSkill_<id>", integers
// in the preference store, every write saved at once) and the skills' current power.
//
// Wakes: keeps its object alive across scene loads and registers in Master::SkillData; a later
// copy destroys its own object. Before its first frame: LoadAllSkillData. The match driver
// calls LoadSkillData again when the battle wakes (names, cooldowns and unlock levels
// refresh; levels and power stay).
class SkillDataController : public vex::Component {
public:
    static constexpr const char* ResourcePath = "Data/Skills/SkillData";
    // The gem price never rises above this (reached at level 10).
    static constexpr int maxGemRequireUpgrade = 1000;

    // The last successful load (never null) and its list. A load parses into new records and
    // replaces both only when the whole file read, so a failed reload keeps the old records.
    std::shared_ptr<SkillDataCollection> skillDataCollection =
        std::make_shared<SkillDataCollection>();
    std::vector<std::shared_ptr<SkillData>> listSkillsData;
    // The skills' current power; written in place by every load and recomputation.
    Skill_01_Data skill_01_data;
    Skill_02_Data skill_02_data;
    Skill_03_Data skill_03_data;
    // The upgrade level of every skill of the table, by id.
    std::map<std::string, int> listUpgradeSkill;
    float percentIncreasePerUpgrade = 20;  // power growth per level, percent
    int gemRequireUpgradeBase = 20;        // gem price from level 0
    float percentIncreaseGemRequire = 50;  // growth of the gem price per level, percent

    static void Fields(vex::FieldTable<SkillDataController>& t);
    VEX_COMPONENT(SkillDataController)
    void Awake() override;
    void Start() override;

    // Reloads the file; the power records take id "01", "02", "03" and the name, cooldown and
    // unlock level of the records at positions 0, 1 and 2. Throws vex::LoadError on a missing
    // or malformed file or one that does not start with skills "01", "02" and "03" or holds a
    // negative value, and std::out_of_range on a table of fewer than three skills; the
    // previous records then stay.
    void LoadSkillData();
    // Rebuilds listUpgradeSkill from the store. Throws std::invalid_argument on a repeated id.
    void LoadUpgradeSkill();
    // Recomputes the power from the constant bases, so it is idempotent. Throws
    // std::out_of_range when "01", "02" or "03" has no level.
    void SetSkillWithUpgrade();
    void LoadAllSkillData();

    std::shared_ptr<SkillData> GetSkillDataByID(const std::string& skillID) const;
    // Throws std::out_of_range for an id not in the table.
    int GetUpgradeSkillByID(const std::string& skillID) const;
    // Gems for the skill's next level: 20 grown by 50 % per level, truncated, at most 1000.
    int GetGemRequireUpgrade(const std::string& skillID) const;
    // Buys one level: stores it, takes the price of the level being bought from the wallet
    // (not tested here) and reloads everything.
    void doUpgradeSkill(const std::string& skillID);
    std::vector<std::shared_ptr<SkillData>> GetUnlockSkillAtLevel(int level) const;
    // Announces the skills that lastLevel + 1 brings in "NewSkillUnlockDialog", like
    // UnitDataController::CheckUnitUnlock.
    void CheckSkillUnlock(std::function<void()> onDone);

    // `value` grown by percentIncreasePerUpgrade per level, rounded to one decimal.
    float IncreaseSkillValue(float value, int level) const;
    static std::string UpgradeKey(const std::string& skillID);
};
