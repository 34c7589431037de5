#pragma once

#include "menus/skills/SkillRow.h"

// The air strike's row.
class Skill03Row : public SkillRow {
public:
    static vex::Handle<vex::UILabel> damageLabel;  // "DamageValueLabel" of "Skill_03"
    static vex::Handle<vex::UILabel> rangeLabel;   // "RangeValueLabel" of "Skill_03"

    void AssignPowerLabels() override;
};
