/*
 * Passes its shots to the shared ShootAsKind with settings "06".
 */
#include "battle/units/Unit06.h"

void Unit06::Shoot() {
    ShootAsKind(UnitShot::Of("06"));
}
