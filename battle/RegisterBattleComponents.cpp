/*
 * Makes the battle's component types known to vex::ComponentRegistry in a single pass. main.cpp
 * calls it from its registerComponents hook, after the foundation's components and before those of
 * the menus. Each call names the type alone, without a string, so a new component needs its
 * include above and its own line below.
 */
#include "battle/RegisterBattleComponents.h"

#include "battle/bot/AutoPlayer.h"
#include "battle/match/GameplayController.h"
#include "battle/match/LaneController.h"
#include "battle/match/LevelController.h"
#include "battle/screen/EndingController.h"
#include "battle/screen/LevelCompleteDialog.h"
#include "battle/screen/PauseGameDialog.h"
#include "battle/screen/UIControllerGameplay.h"
#include "battle/skills/Skill_01.h"
#include "battle/skills/Skill_02.h"
#include "battle/skills/Skill_03.h"
#include "battle/skills/Skill_03_Ariplane.h"
#include "battle/skills/Skill_03_Rocket.h"
#include "battle/skills/SkillController.h"
#include "battle/skills/SkillSelect.h"
#include "battle/units/bullets/Bullet03Upgrade.h"
#include "battle/units/bullets/Bullet04.h"
#include "battle/units/bullets/Bullet06.h"
#include "battle/units/bullets/BulletController.h"
#include "battle/units/Unit01.h"
#include "battle/units/Unit02.h"
#include "battle/units/Unit03.h"
#include "battle/units/Unit04.h"
#include "battle/units/Unit05.h"
#include "battle/units/Unit06.h"
#include "battle/units/Unit07.h"
#include "battle/units/Unit08.h"
#include "battle/units/UnitController.h"
#include "battle/units/UnitSelect.h"
#include "battle/zombies/Enemy01.h"
#include "battle/zombies/Enemy02.h"
#include "battle/zombies/Enemy03.h"
#include "battle/zombies/Enemy04.h"
#include "battle/zombies/Enemy05.h"
#include "battle/match/ClosedLanes.h"
#include "battle/zombies/Enemy06.h"
#include "battle/zombies/Enemy07.h"
#include "battle/zombies/Enemy09.h"
#include "battle/zombies/EnemyController.h"
#include "battle/zombies/GoldDrop.h"
#include "engine/templates/ComponentRegistry.h"

// Base classes and the types derived from them are listed side by side, because each entry stands
// for one type: the line for EnemyController does not cover Enemy03, which has a TypeName of its
// own.
void RegisterBattleComponents() {
    using vex::ComponentRegistry;

    // match/
    ComponentRegistry::Register<GameplayController>();
    ComponentRegistry::Register<LevelController>();
    ComponentRegistry::Register<LaneController>();
    ComponentRegistry::Register<ClosedLanes>();

    // screen/
    ComponentRegistry::Register<UIControllerGameplay>();
    ComponentRegistry::Register<PauseGameDialog>();
    // This only makes the dialog's type known; its button methods are bound separately, in the
    // table its Messages method returns.
    ComponentRegistry::Register<LevelCompleteDialog>();
    // The root of the ending's template carries this component, so it has to be registered before
    // StartEnding makes an instance.
    ComponentRegistry::Register<EndingController>();

    // units/
    ComponentRegistry::Register<UnitSelect>();
    ComponentRegistry::Register<UnitController>();
    ComponentRegistry::Register<Unit01>();
    ComponentRegistry::Register<Unit02>();
    ComponentRegistry::Register<Unit03>();
    ComponentRegistry::Register<Unit04>();
    ComponentRegistry::Register<Unit05>();
    ComponentRegistry::Register<Unit06>();
    ComponentRegistry::Register<Unit07>();
    ComponentRegistry::Register<Unit08>();

    // units/bullets/
    ComponentRegistry::Register<BulletController>();
    ComponentRegistry::Register<Bullet03Upgrade>();
    ComponentRegistry::Register<Bullet04>();
    ComponentRegistry::Register<Bullet06>();

    // zombies/
    ComponentRegistry::Register<EnemyController>();
    ComponentRegistry::Register<Enemy01>();
    ComponentRegistry::Register<Enemy02>();
    // Enemy03, like 05, 06, 07 and 09, adds nothing to EnemyController but its type name, and
    // still needs its own line to be told apart from the others in data.
    ComponentRegistry::Register<Enemy03>();
    ComponentRegistry::Register<Enemy04>();
    ComponentRegistry::Register<Enemy05>();
    ComponentRegistry::Register<Enemy06>();
    ComponentRegistry::Register<Enemy07>();
    // The numbering goes from 07 straight to 09; no Enemy08 is included above.
    ComponentRegistry::Register<Enemy09>();
    // Coins are a type of their own, which AutoPlayer searches the world for when it looks for
    // something to tap.
    ComponentRegistry::Register<GoldDrop>();

    // skills/
    ComponentRegistry::Register<SkillSelect>();
    ComponentRegistry::Register<SkillController>();
    ComponentRegistry::Register<Skill_01>();
    ComponentRegistry::Register<Skill_02>();
    ComponentRegistry::Register<Skill_03>();
    // Ariplane is how the class and its header are spelled, so correcting it in this line alone
    // would not compile.
    ComponentRegistry::Register<Skill_03_Ariplane>();
    ComponentRegistry::Register<Skill_03_Rocket>();

    // bot/
    ComponentRegistry::Register<AutoPlayer>();
}
