/*
 * Passes its shots to the shared ShootAsKind with settings "08".
 */
#include "battle/units/Unit08.h"

void Unit08::Shoot() {
    ShootAsKind(UnitShot::Of("08"));
}
