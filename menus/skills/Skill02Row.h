#pragma once

#include "menus/skills/SkillRow.h"

// The freeze's row.
class Skill02Row : public SkillRow {
public:
    static vex::Handle<vex::UILabel> freezeTimeLabel;    // "FreezeTimeValueLabel" of "Skill_02"
    static vex::Handle<vex::UILabel> radiusEffectLabel;  // "RadiusEffectValueLabel" of "Skill_02"

    void AssignPowerLabels() override;
};
