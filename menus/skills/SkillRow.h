#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "foundation/data/SkillDataController.h"

// The widgets of one row of the skill panel, all below the row's root "Skill_<id>".
class SkillRow {
public:
    virtual ~SkillRow() = default;

    vex::Handle<vex::GameObject> root;
    vex::Handle<vex::UITexture> icon;              // "Icon"
    vex::Handle<vex::GameObject> skillInfo;        // "SkillInfo": shown while unlocked
    vex::Handle<vex::UILabel> unlockAtLevelLabel;  // "UnlockAtLevel": shown while locked
    vex::Handle<vex::UILabel> timeCountdownLabel;  // "TimeCountdownValueLabel"
    vex::Handle<vex::GameObject> upgradeProgress;  // "UpgradeProgress", parent of the icons
    // One per upgrade level, in child order.
    std::vector<vex::Handle<vex::UITexture>> progressIcons;
    // "UpgradeButton": its alpha shows the state; the first box collider below it takes clicks.
    vex::Handle<vex::UIPanel> upgradeButton;
    vex::Handle<vex::UILabel> gemRequireLabel;  // "GemRequireValueLabel" below the button

    // Finds the power labels of skill `skillID` (this row's) below `root`: the class-wide
    // fields of its subclass, as PowerLabels lists them.
    void AssignPowerLabels(const std::string& skillID);

    // One power label of the panel: the widget named `name` below the root of skill `skillID`'s
    // row, held class-wide in `label`, showing `value` of the skill table's power records.
    struct PowerLabel {
        const char* skillID;
        const char* name;
        vex::Handle<vex::UILabel>* label;
        float (*value)(const SkillDataController& skills);
    };
    // The five, in the order the panel writes them.
    static const std::vector<PowerLabel>& PowerLabels();
};

// The three rows, in panel order; each adds only its class-wide power labels.
class Skill01Row : public SkillRow {
public:
    static vex::Handle<vex::UILabel> damageLabel;  // "DamageValueLabel" of "Skill_01"
};
class Skill02Row : public SkillRow {
public:
    static vex::Handle<vex::UILabel> freezeTimeLabel;    // "FreezeTimeValueLabel" of "Skill_02"
    static vex::Handle<vex::UILabel> radiusEffectLabel;  // "RadiusEffectValueLabel" of "Skill_02"
};
class Skill03Row : public SkillRow {
public:
    static vex::Handle<vex::UILabel> damageLabel;  // "DamageValueLabel" of "Skill_03"
    static vex::Handle<vex::UILabel> rangeLabel;   // "RangeValueLabel" of "Skill_03"
};
