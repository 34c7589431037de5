/*
 * Passes its shots to the shared ShootAsKind with settings "04".
 */
#include "battle/units/Unit04.h"

void Unit04::Shoot() {
    ShootAsKind(UnitShot::Of("04"));
}
