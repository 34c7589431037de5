/*
 * Passes its shots to the shared ShootAsKind with settings "02".
 */
#include "battle/units/Unit02.h"

void Unit02::Shoot() {
    ShootAsKind(UnitShot::Of("02"));
}
