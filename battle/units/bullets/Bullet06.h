#pragma once

#include "battle/units/bullets/BulletController.h"

// The flamethrower's flame: a projectile with no behaviour of its own.
class Bullet06 : public BulletController {
public:
    static void Fields(vex::FieldTable<Bullet06>& t) { BulletFields(t); }
    VEX_COMPONENT(Bullet06)

    Bullet06() { movement = MovementType::Move; }
};
