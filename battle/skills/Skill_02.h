#pragma once

#include "battle/skills/SkillController.h"

// The freeze (skill "02"). Its area is scaled by the skill table's Raridus at the start; at the
// release every zombie whose collider on the layer "Gameplay" overlaps the circle of radius
// Raridus / 100 − 0.08 world units around the area's centre gets the message "GetFreeze" with
// the table's FreezeTime, in the order found (the frost zombie shows its marker instead). Each
// release counts one freeze for quest "04", also over no zombie, and the area is gone.
//
// Template: root > child with Skill_02 (skillID "02") and a SpriteRenderer whose picture, at
// scale Raridus, is about as large as the circle.
class Skill_02 : public SkillController {
public:
    static void Fields(vex::FieldTable<Skill_02>& t) { SkillFields(t); }
    VEX_COMPONENT(Skill_02)

    void OnStart() override;
    bool Set() override;

    // World units: Raridus / 100 − 0.08, and never below 0.
    static float OverlapRadius(float raridus);
};
