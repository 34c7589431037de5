/*
 * Passes its shots to the shared ShootAsKind with settings "03".
 */
#include "battle/units/Unit03.h"

void Unit03::Shoot() {
    ShootAsKind(UnitShot::Of("03"));
}
