#pragma once

#include "battle/units/UnitController.h"

// The rifleman: two rounds a shot, the first 0.15 s into the shot and the second 0.3 s after
// it, each of half the record's damage (its start halves its own copy of the record).
class Unit01 : public UnitController {
public:
    static void Fields(vex::FieldTable<Unit01>& t) { UnitFields(t); }
    VEX_COMPONENT(Unit01)

    void Shoot() override;
    void OnStart() override;
};
