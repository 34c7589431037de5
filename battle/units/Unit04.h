#pragma once

#include "battle/units/UnitController.h"

// The grenadier: one shell whose shrapnel spreads into the lane.
class Unit04 : public UnitController {
public:
    static void Fields(vex::FieldTable<Unit04>& t) { UnitFields(t); }
    VEX_COMPONENT(Unit04)

    void Shoot() override;
};
