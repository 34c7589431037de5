#pragma once

#include "battle/units/UnitController.h"

// The rocketeer: one rocket, launched 0.1 s into the shot animation.
class Unit07 : public UnitController {
public:
    static void Fields(vex::FieldTable<Unit07>& t) { UnitFields(t); }
    VEX_COMPONENT(Unit07)

    void Shoot() override;
};
