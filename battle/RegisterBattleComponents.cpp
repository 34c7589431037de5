#include "battle/RegisterBattleComponents.h"

#include "battle/AutoPlayer.h"
#include "battle/EndingController.h"
#include "battle/GameplayController.h"
#include "battle/LaneController.h"
#include "battle/LevelController.h"
#include "battle/LoopTween.h"
#include "battle/PauseGameDialog.h"
#include "battle/RegisterEnemyComponents.h"
#include "battle/RegisterUnitComponents.h"
#include "battle/ServiceBootstrap.h"
#include "battle/UIControllerGameplay.h"
#include "engine/templates/ComponentRegistry.h"

void RegisterBattleComponents() {
    RegisterUnitComponents();
    RegisterEnemyComponents();
    vex::ComponentRegistry::Register<GameplayController>("GameplayController");
    vex::ComponentRegistry::Register<LevelController>("LevelController");
    vex::ComponentRegistry::Register<LaneController>("LaneController");
    vex::ComponentRegistry::Register<UIControllerGameplay>("UIControllerGameplay");
    vex::ComponentRegistry::Register<LoopTween>("LoopTween");
    vex::ComponentRegistry::Register<EndingController>("EndingController");
    vex::ComponentRegistry::Register<PauseGameDialog>("PauseGameDialog");
    vex::ComponentRegistry::Register<ServiceBootstrap>("ServiceBootstrap");
    vex::ComponentRegistry::Register<AutoPlayer>("AutoPlayer");
}
