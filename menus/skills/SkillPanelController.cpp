/*
 * Binds the scene's skill rows to widgets once, then redraws them from the skill table, the
 * upgrade levels, the wallet and the last level. Waking runs AssignObject, which has to come
 * before SetInfo, since SetInfo writes only through the handles found there. A click travels from
 * the button up to the row's root, whose name yields the skill id; the skill data performs the
 * upgrade and SetInfo redraws the whole panel, because spent gems can change the other rows'
 * buttons too.
 */
#include "menus/skills/SkillPanelController.h"

#include "engine/core/Concat.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "foundation/ads/AdControl.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/Language.h"
#include "foundation/services/LanguageGroup.h"
#include "foundation/shell/Widgets.h"
#include "foundation/wallet/StatsController.h"
#include "menus/DecimalText.h"

namespace {

// Levels 0 to 14 can still be upgraded; at 15 the button goes off whatever the wallet holds.
constexpr int kMaxLevel = 15;

void SetText(const vex::Handle<vex::UILabel>& label, const std::string& text) {
    if (vex::UILabel* l = label.Get()) l->SetText(text);
}

// Without level data this gives 0, so that only skills with an unlock level of 1 or less count as
// unlocked.
int LastLevel() {
    LevelDataController* levels = Master::LevelData.Get();
    return levels ? levels->lastLevel : 0;
}

// Turns a zero-based row index into the two-digit id used in object names, texture paths and the
// upgrade map: row 0 gives "01". The fixed leading zero fits rows 0 to 8 only.
std::string SkillID(size_t row) {
    return vex::Concat({"0", std::to_string(row + 1)});
}

}  // namespace

SkillPanelController::SkillPanelController() {
    // The position in the list decides the id, so the order must stay 01, 02, 03.
    listSkillAssign.push_back(std::make_unique<Skill01Row>());
    listSkillAssign.push_back(std::make_unique<Skill02Row>());
    listSkillAssign.push_back(std::make_unique<Skill03Row>());
}

const vex::MessageTable& SkillPanelController::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<SkillPanelController>({
        {"OnOpen", &SkillPanelController::OnOpen},
        {"UpgardeSkillButton_OnClick", &SkillPanelController::UpgardeSkillButton_OnClick},
    });
    return table;
}

// Runs once per panel object; later calls return at the flag. Missing widgets become null handles,
// which the refresh methods skip.
void SkillPanelController::AssignObject() {
    if (isAssign) return;
    isAssign = true;
    vex::Log::Info("Assign Skill Panel");
    for (size_t i = 0; i < listSkillAssign.size(); ++i) {
        SkillRow& row = *listSkillAssign[i];
        vex::GameObject* root = Master::GetChildByName(gameObject(), "Skill_" + SkillID(i));
        row.root = root;
        row.icon = Widgets::Find<vex::UITexture>(root, "Icon");
        row.skillInfo = Master::GetChildByName(root, "SkillInfo");
        row.unlockAtLevelLabel = Widgets::Find<vex::UILabel>(root, "UnlockAtLevel");
        row.timeCountdownLabel = Widgets::Find<vex::UILabel>(root, "TimeCountdownValueLabel");
        row.upgradeProgress = Master::GetChildByName(root, "UpgradeProgress");
        // A child without a texture still takes a slot, so icon i stays child i and stands for
        // level i + 1.
        row.progressIcons.clear();
        if (vex::GameObject* progress = row.upgradeProgress.Get())
            for (const auto& child : progress->Children())
                row.progressIcons.emplace_back(child->GetComponent<vex::UITexture>());
        row.upgradeButton = Widgets::Find<vex::UIPanel>(root, "UpgradeButton");
        vex::UIPanel* button = row.upgradeButton.Get();
        row.gemRequireLabel = Widgets::Find<vex::UILabel>(button ? button->gameObject() : nullptr,
                                                          "GemRequireValueLabel");
    }
    // Needs the roots set in the loop above, as the power labels are searched below them.
    for (size_t i = 0; i < listSkillAssign.size(); ++i)
        listSkillAssign[i]->AssignPowerLabels(SkillID(i));
}

void SkillPanelController::SetInfo() {
    SkillDataController* skills = Master::SkillData.Get();
    if (!skills) return;
    const int lastLevel = LastLevel();
    // Stops at the shorter of the two lists, so a table with fewer records leaves the remaining
    // rows as they were.
    for (size_t i = 0; i < listSkillAssign.size() && i < skills->listSkillsData.size(); ++i) {
        SkillRow& row = *listSkillAssign[i];
        const SkillData& record = *skills->listSkillsData[i];
        const std::string id = SkillID(i);
        // The level after the last one counts as reached: with lastLevel 4, a skill of
        // UnlockAtLevel 5 is open and one of 6 is locked.
        const bool unlocked = lastLevel + 1 >= record.UnlockAtLevel;
        SetText(row.timeCountdownLabel, DecimalText(record.TimeCountdown));
        // A skill with no entry in the map has not been upgraded and counts as level 0.
        auto level = skills->listUpgradeSkill.find(id);
        const int upgrades = level == skills->listUpgradeSkill.end() ? 0 : level->second;
        SetUpgradeProgress(upgrades, row.progressIcons);
        const int price = skills->GetGemRequireUpgrade(id);
        SetUpgradeButton(price, row.upgradeButton.Get(), upgrades, unlocked);
        vex::UILabel* caption = row.unlockAtLevelLabel.Get();
        if (vex::GameObject* info = row.skillInfo.Get()) info->SetActive(unlocked);
        if (caption) caption->gameObject()->SetActive(!unlocked);
        if (unlocked) {
            if (vex::UITexture* icon = row.icon.Get())
                icon->SetTexture("Textures/Skills/Skill_" + id + "/Skill_" + id + "_Icon");
            SetText(row.gemRequireLabel, std::to_string(price));
        } else {
            if (vex::UITexture* icon = row.icon.Get())
                icon->SetTexture("Textures/Skills/skill_locked");
            if (caption) {
                caption->SetText(UnlockCaption(record.UnlockAtLevel));
                if (AdControl* language = AdControl::control.Get())
                    caption->SetFont(language->getFont());
            }
            // The "0" is display only; the button was already switched off above because the skill
            // is locked.
            SetText(row.gemRequireLabel, "0");
        }
    }
    // Outside the row loop, since these labels are class-wide and come from the power records, not
    // from record i.
    for (const SkillRow::PowerLabel& power : SkillRow::PowerLabels())
        SetText(*power.label, DecimalText(power.value(*skills)));
}

std::string SkillPanelController::UnlockCaption(int unlockAtLevel) {
    const std::string n = std::to_string(unlockAtLevel);
    return PickByGroup(CurrentLanguageGroup(), "将於第 " + n + " 关解锁", "將於第 " + n + " 關解鎖",
                       "Unlock at level " + n);
}

// The result tells whether an upgrade is possible and is the same without a button; a missing
// wallet counts as not possible.
bool SkillPanelController::SetUpgradeButton(int price, vex::UIPanel* button, int level,
                                            bool unlocked) {
    StatsController* stats = Master::Stats.Get();
    const bool enabled = stats && stats->Gem() >= price && level <= kMaxLevel - 1 && unlocked;
    if (!button) return enabled;
    button->alpha = enabled ? 1.0f : 0.6f;
    vex::GameObject* object = button->gameObject();
    if (auto* collider = object->GetComponentInChildren<vex::BoxCollider2D>(true))
        collider->SetEnabled(enabled);
    if (auto* look = object->GetComponentInChildren<vex::UIButton>(true)) look->SetEnabled(false);
    return enabled;
}

// Icon i is lit when i < level: level 3 lights icons 0, 1 and 2. Level 0 greys them all.
void SkillPanelController::SetUpgradeProgress(
    int level, const std::vector<vex::Handle<vex::UITexture>>& icons) {
    for (size_t i = 0; i < icons.size(); ++i)
        if (vex::UITexture* icon = icons[i].Get())
            icon->SetTexture(int(i) < level ? "Textures/UI/upgrade_progress_icon_enable"
                                            : "Textures/UI/upgrade_progress_icon_disable");
}

// The id is the part of the row's name between the first "_" and the next one or the end, so
// "Skill_02" gives "02". Renaming the row objects in the scene breaks this link. The panel is
// redrawn whether or not the upgrade went through.
void SkillPanelController::UpgardeSkillButton_OnClick(vex::GameObject* button) {
    vex::GameObject* row = button ? button->Parent() : nullptr;
    row = row ? row->Parent() : nullptr;
    SkillDataController* skills = Master::SkillData.Get();
    if (!row || !skills) return;
    const std::string& name = row->name;
    const size_t begin = name.find('_');
    if (begin == std::string::npos) return;
    const std::string id = name.substr(begin + 1, name.find('_', begin + 1) - begin - 1);
    skills->doUpgradeSkill(id);
    SetInfo();
}
