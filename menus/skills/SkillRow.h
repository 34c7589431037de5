#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"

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

    // Finds the power labels of this row's skill below `root` (class-wide fields).
    virtual void AssignPowerLabels() {}
};
