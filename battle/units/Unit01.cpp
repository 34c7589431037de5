/*
 * Halves its loaded record's damage at start; shoots as "01".
 */
#include "battle/units/Unit01.h"

void Unit01::OnStart() {
    data->Damage /= 2;
}

void Unit01::Shoot() {
    ShootAsKind(UnitShot::Of("01"));
}
