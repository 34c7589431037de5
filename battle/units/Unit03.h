#pragma once

#include "battle/units/UnitController.h"

// The sniper: one long shot; once upgraded its projectile is the piercing ray.
class Unit03 : public UnitController {
public:
    static void Fields(vex::FieldTable<Unit03>& t) { UnitFields(t); }
    VEX_COMPONENT(Unit03)

    void Shoot() override;
};
