#include "menus/MenusComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "menus/ClickRewardADS.h"
#include "menus/EnemyCard.h"
#include "menus/EnemyInfoDialog.h"
#include "menus/ExitGameDialog.h"
#include "menus/FillEnergyDialog.h"
#include "menus/FreeRewardDialog.h"
#include "menus/GotRewardDialog.h"
#include "menus/HomePanelController.h"
#include "menus/LevelButton.h"
#include "menus/LibraryPanelController.h"
#include "menus/NewSkillUnlockDialog.h"
#include "menus/NewUnitUnlockDialog.h"
#include "menus/QuestItemController.h"
#include "menus/ProductController.h"
#include "menus/QuestPanelController.h"
#include "menus/RatingDialog.h"
#include "menus/SkillPanelController.h"
#include "menus/ShopPanelController.h"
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
    vex::ComponentRegistry::Register<QuestPanelController>("QuestPanelController");
    vex::ComponentRegistry::Register<QuestItemController>("QuestItemController");
    vex::ComponentRegistry::Register<GotRewardDialog>("GotRewardDialog");
    vex::ComponentRegistry::Register<FreeRewardDialog>("FreeRewardDialog");
    vex::ComponentRegistry::Register<LibraryPanelController>("LibraryPanelController");
    vex::ComponentRegistry::Register<EnemyCard>("EnemyCard");
    vex::ComponentRegistry::Register<EnemyInfoDialog>("EnemyInfoDialog");
    vex::ComponentRegistry::Register<ShopPanelController>("ShopPanelController");
    vex::ComponentRegistry::Register<ProductController>("ProductController");
    vex::ComponentRegistry::Register<ClickRewardADS>("ClickRewardADS");
}
