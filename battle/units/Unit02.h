#pragma once

#include "battle/units/UnitController.h"

// The shield guard: a short shot that never uses its magazine, so it never reloads.
class Unit02 : public UnitController {
public:
    static void Fields(vex::FieldTable<Unit02>& t) { UnitFields(t); }
    VEX_COMPONENT(Unit02)

    void Shoot() override;
};
