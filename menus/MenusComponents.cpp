/*
 * Hands the component classes of the menus to the template registry: the dialogs, the screens, the
 * panels, and the buttons, cards and items that sit on them. The single function makes one
 * Register call per class and keeps no state of its own. The class travels as a template argument,
 * not as a name in text, so its header has to be included here. Plain helpers of the menus, such
 * as CountdownText or FirstIdOf, are functions and not components, and so have no entry.
 */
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

// A new menu component needs two edits in this file: its include above and its own Register line
// here. Leaving out the include stops the build, while leaving out the line still compiles, and
// the class is then simply not registered by this call. DialogController, the base of the dialogs,
// is not in the list; the concrete classes are.
void RegisterMenusComponents() {
    vex::ComponentRegistry::Register<NewUnitUnlockDialog>();
    vex::ComponentRegistry::Register<NewSkillUnlockDialog>();
    vex::ComponentRegistry::Register<RatingDialog>();
    vex::ComponentRegistry::Register<ExitGameDialog>();
    vex::ComponentRegistry::Register<FillEnergyDialog>();
    vex::ComponentRegistry::Register<UIControllerFirstMenu>();
    vex::ComponentRegistry::Register<UIControllerMenu>();
    vex::ComponentRegistry::Register<HomePanelController>();
    vex::ComponentRegistry::Register<LevelButton>();
    vex::ComponentRegistry::Register<UnitPanelController>();
    vex::ComponentRegistry::Register<UnitSelectButtonController>();
    vex::ComponentRegistry::Register<UpgradeUnitButton>();
    vex::ComponentRegistry::Register<SkillPanelController>();
    vex::ComponentRegistry::Register<UpgradeSkillButton>();
    vex::ComponentRegistry::Register<QuestPanelController>();
    vex::ComponentRegistry::Register<QuestItemController>();
    vex::ComponentRegistry::Register<GotRewardDialog>();
    vex::ComponentRegistry::Register<FreeRewardDialog>();
    vex::ComponentRegistry::Register<LibraryPanelController>();
    vex::ComponentRegistry::Register<EnemyCard>();
    vex::ComponentRegistry::Register<EnemyInfoDialog>();
    vex::ComponentRegistry::Register<ShopPanelController>();
    vex::ComponentRegistry::Register<ProductController>();
    vex::ComponentRegistry::Register<ClickRewardADS>();
}
