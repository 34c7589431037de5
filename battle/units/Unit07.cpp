/*
 * Passes its shots to the shared ShootAsKind with settings "07".
 */
#include "battle/units/Unit07.h"

void Unit07::Shoot() {
    ShootAsKind(UnitShot::Of("07"));
}
