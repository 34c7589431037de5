/*
 * Adds the zombies, the coin and a few helper, dialog and tutorial types to
 * vex::ComponentRegistry, each under a name given as a string.
 */
#include "battle/RegisterEnemyComponents.h"

#include "battle/BattleTutorialScope.h"
#include "battle/DestroyAfterTime.h"
#include "battle/Enemy01.h"
#include "battle/Enemy02.h"
#include "battle/Enemy03.h"
#include "battle/Enemy04.h"
#include "battle/Enemy05.h"
#include "battle/Enemy06.h"
#include "battle/Enemy07.h"
#include "battle/Enemy09.h"
#include "battle/EnemyController.h"
#include "battle/GoldDrop.h"
#include "battle/LevelCompleteDialog.h"
#include "battle/TutorialController.h"

void RegisterEnemyComponents() {
    // The names are written by hand and the compiler does not compare them with the types. For
    // Enemy03 the string equals what its TypeName returns, so renaming a class means changing
    // both.
    vex::ComponentRegistry::Register<EnemyController>("EnemyController");
    vex::ComponentRegistry::Register<Enemy01>("Enemy01");
    vex::ComponentRegistry::Register<Enemy02>("Enemy02");
    vex::ComponentRegistry::Register<Enemy03>("Enemy03");
    vex::ComponentRegistry::Register<Enemy04>("Enemy04");
    vex::ComponentRegistry::Register<Enemy05>("Enemy05");
    vex::ComponentRegistry::Register<Enemy06>("Enemy06");
    vex::ComponentRegistry::Register<Enemy07>("Enemy07");
    // The string follows the gap in the class numbers: there is no 08 before it.
    vex::ComponentRegistry::Register<Enemy09>("Enemy09");
    vex::ComponentRegistry::Register<GoldDrop>("GoldDrop");
    vex::ComponentRegistry::Register<DestroyAfterTime>("DestroyAfterTime");
    vex::ComponentRegistry::Register<LevelCompleteDialog>("LevelCompleteDialog");
    vex::ComponentRegistry::Register<TutorialController>("TutorialController");
    vex::ComponentRegistry::Register<BattleTutorialScope>("BattleTutorialScope");
}
