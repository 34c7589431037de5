/*
 * Finds the damage and range labels below the row's root, which must be set beforehand, and keeps
 * them in class-wide handles. A missing widget leaves its handle null.
 */
#include "menus/skills/Skill03Row.h"

#include "foundation/hub/Master.h"

vex::Handle<vex::UILabel> Skill03Row::damageLabel;
vex::Handle<vex::UILabel> Skill03Row::rangeLabel;

void Skill03Row::AssignPowerLabels() {
    vex::GameObject* damage = Master::GetChildByName(root.Get(), "DamageValueLabel");
    vex::GameObject* range = Master::GetChildByName(root.Get(), "RangeValueLabel");
    damageLabel = damage ? damage->GetComponent<vex::UILabel>() : nullptr;
    rangeLabel = range ? range->GetComponent<vex::UILabel>() : nullptr;
}
