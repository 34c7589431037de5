/*
 * Finds the row's damage label below its root and keeps it class-wide, or null without the widget.
 */
#include "menus/skills/Skill01Row.h"

#include "foundation/hub/Master.h"

vex::Handle<vex::UILabel> Skill01Row::damageLabel;

void Skill01Row::AssignPowerLabels() {
    vex::GameObject* label = Master::GetChildByName(root.Get(), "DamageValueLabel");
    damageLabel = label ? label->GetComponent<vex::UILabel>() : nullptr;
}
