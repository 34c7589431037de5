#include "menus/MenusComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "menus/shop/ClickRewardADS.h"
#include "menus/library/EnemyCard.h"
#include "menus/library/EnemyInfoDialog.h"
#include "menus/screens/ExitGameDialog.h"
#include "menus/dialogs/FillEnergyDialog.h"
#include "menus/home/FreeRewardDialog.h"
#include "menus/dialogs/GotRewardDialog.h"
#include "menus/home/HomePanelController.h"
#include "menus/home/LevelButton.h"
#include "menus/library/LibraryPanelController.h"
#include "menus/dialogs/NewSkillUnlockDialog.h"
#include "menus/dialogs/NewUnitUnlockDialog.h"
#include "menus/quests/QuestItemController.h"
#include "menus/shop/ProductController.h"
#include "menus/quests/QuestPanelController.h"
#include "menus/dialogs/RatingDialog.h"
#include "menus/skills/SkillPanelController.h"
#include "menus/shop/ShopPanelController.h"
#include "menus/screens/UIControllerFirstMenu.h"
#include "menus/screens/UIControllerMenu.h"
#include "menus/units/UnitPanelController.h"
#include "menus/units/UnitSelectButtonController.h"
#include "menus/skills/UpgradeSkillButton.h"
#include "menus/units/UpgradeUnitButton.h"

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
