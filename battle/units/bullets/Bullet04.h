#pragma once

#include "battle/units/bullets/BulletController.h"

// The grenadier's shell: a holder of shrapnel projectiles (its direct children), each of which
// strikes for the holder's damage, never critically; the holder's life ends the group.
class Bullet04 : public BulletController {
public:
    static void Fields(vex::FieldTable<Bullet04>& t) { BulletFields(t); }
    VEX_COMPONENT(Bullet04)

    Bullet04() { movement = MovementType::Move; }
    void OnStart() override;
};
