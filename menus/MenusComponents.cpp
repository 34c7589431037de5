#include "menus/MenusComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "menus/ExitGameDialog.h"
#include "menus/FillEnergyDialog.h"
#include "menus/HomePanelController.h"
#include "menus/LevelButton.h"
#include "menus/NewSkillUnlockDialog.h"
#include "menus/NewUnitUnlockDialog.h"
#include "menus/RatingDialog.h"
#include "menus/SkillPanelController.h"
#include "menus/UIControllerFirstMenu.h"
#include "menus/UIControllerMenu.h"
#include "menus/UnitPanelController.h"
#include "menus/UnitSelectButtonController.h"
#include "menus/UpgradeSkillButton.h"
#include "menus/UpgradeUnitButton.h"

void RegisterMenusComponents() {
    vex::ComponentRegistry::Register<NewUnitUnlockDialog>("NewUnitUnlockDialog");
    vex::ComponentRegistry::Register<NewSkillUnlockDialog>("NewSkillUnlockDialog");
    vex::ComponentRegistry::Register<RatingDialog>("RatingDialog");
    vex::ComponentRegistry::Register<ExitGameDialog>("ExitGameDialog");
    vex::ComponentRegistry::Register<FillEnergyDialog>("FillEnergyDialog");
    vex::ComponentRegistry::Register<UIControllerFirstMenu>("UIControllerFirstMenu");
    vex::ComponentRegistry::Register<UIControllerMenu>("UIControllerMenu");
    vex::ComponentRegistry::Register<HomePanelController>("HomePanelController");
    vex::ComponentRegistry::Register<LevelButton>("LevelButton");
    vex::ComponentRegistry::Register<UnitPanelController>("UnitPanelController");
    vex::ComponentRegistry::Register<UnitSelectButtonController>("UnitSelectButtonController");
    vex::ComponentRegistry::Register<UpgradeUnitButton>("UpgradeUnitButton");
    vex::ComponentRegistry::Register<SkillPanelController>("SkillPanelController");
    vex::ComponentRegistry::Register<UpgradeSkillButton>("UpgradeSkillButton");
}
