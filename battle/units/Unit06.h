#pragma once

#include "battle/units/UnitController.h"

// The flamethrower: no shot animation, a stream of short-lived flames paced by the countdown
// alone; once upgraded a second burst follows 0.3 s later.
class Unit06 : public UnitController {
public:
    static void Fields(vex::FieldTable<Unit06>& t) { UnitFields(t); }
    VEX_COMPONENT(Unit06)

    void Shoot() override;
};
