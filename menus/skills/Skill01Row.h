#pragma once

#include "menus/skills/SkillRow.h"

// The mine's row.
class Skill01Row : public SkillRow {
public:
    static vex::Handle<vex::UILabel> damageLabel;  // "DamageValueLabel" of "Skill_01"

    void AssignPowerLabels() override;
};
