/*
 * Finds the row's two power labels below its root and keeps them in class-wide handles. The root
 * must be set first; a missing widget or component leaves its handle null.
 */
#include "menus/skills/Skill02Row.h"

#include "foundation/hub/Master.h"

vex::Handle<vex::UILabel> Skill02Row::freezeTimeLabel;
vex::Handle<vex::UILabel> Skill02Row::radiusEffectLabel;

void Skill02Row::AssignPowerLabels() {
    vex::GameObject* freeze = Master::GetChildByName(root.Get(), "FreezeTimeValueLabel");
    vex::GameObject* radius = Master::GetChildByName(root.Get(), "RadiusEffectValueLabel");
    freezeTimeLabel = freeze ? freeze->GetComponent<vex::UILabel>() : nullptr;
    radiusEffectLabel = radius ? radius->GetComponent<vex::UILabel>() : nullptr;
}
