/*
 * Passes its shots to the shared ShootAsKind with settings "05".
 */
#include "battle/units/Unit05.h"

void Unit05::Shoot() {
    ShootAsKind(UnitShot::Of("05"));
}
