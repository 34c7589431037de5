/*
 * Adds the unit bar's button, the unit kinds and the projectiles to vex::ComponentRegistry, each
 * under a name given as a string.
 */
#include "battle/RegisterUnitComponents.h"

#include "battle/Bullet03Upgrade.h"
#include "battle/Bullet04.h"
#include "battle/Bullet06.h"
#include "battle/BulletController.h"
#include "battle/Unit01.h"
#include "battle/Unit02.h"
#include "battle/Unit03.h"
#include "battle/Unit04.h"
#include "battle/Unit05.h"
#include "battle/Unit06.h"
#include "battle/Unit07.h"
#include "battle/Unit08.h"
#include "battle/UnitController.h"
#include "battle/UnitSelect.h"

void RegisterUnitComponents() {
    using vex::ComponentRegistry;
    // Every string here repeats its class name exactly. A slip in one still compiles, so check the
    // pair when adding or copying a line.
    ComponentRegistry::Register<UnitSelect>("UnitSelect");
    ComponentRegistry::Register<UnitController>("UnitController");
    ComponentRegistry::Register<Unit01>("Unit01");
    ComponentRegistry::Register<Unit02>("Unit02");
    ComponentRegistry::Register<Unit03>("Unit03");
    ComponentRegistry::Register<Unit04>("Unit04");
    ComponentRegistry::Register<Unit05>("Unit05");
    ComponentRegistry::Register<Unit06>("Unit06");
    ComponentRegistry::Register<Unit07>("Unit07");
    ComponentRegistry::Register<Unit08>("Unit08");
    // The projectiles have entries of their own beside the units; an upgraded kind such as
    // Bullet03Upgrade is a separate type, not a setting of another.
    ComponentRegistry::Register<BulletController>("BulletController");
    ComponentRegistry::Register<Bullet03Upgrade>("Bullet03Upgrade");
    ComponentRegistry::Register<Bullet04>("Bullet04");
    ComponentRegistry::Register<Bullet06>("Bullet06");
}
