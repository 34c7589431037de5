#pragma once

#include "battle/units/UnitController.h"

// The tesla trooper: no shot animation, point-blank arcs paced by the countdown alone; once
// upgraded a second arc follows 0.25 s later.
class Unit08 : public UnitController {
public:
    static void Fields(vex::FieldTable<Unit08>& t) { UnitFields(t); }
    VEX_COMPONENT(Unit08)

    void Shoot() override;
};
