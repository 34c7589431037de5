#pragma once

#include "battle/units/UnitController.h"

// The cannoneer: one slow, heavy ball.
class Unit05 : public UnitController {
public:
    static void Fields(vex::FieldTable<Unit05>& t) { UnitFields(t); }
    VEX_COMPONENT(Unit05)

    void Shoot() override;
};
