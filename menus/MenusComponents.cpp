#include "menus/MenusComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "menus/ExitGameDialog.h"
#include "menus/NewSkillUnlockDialog.h"
#include "menus/NewUnitUnlockDialog.h"
#include "menus/RatingDialog.h"

void RegisterMenusComponents() {
    vex::ComponentRegistry::Register<NewUnitUnlockDialog>("NewUnitUnlockDialog");
    vex::ComponentRegistry::Register<NewSkillUnlockDialog>("NewSkillUnlockDialog");
    vex::ComponentRegistry::Register<RatingDialog>("RatingDialog");
    vex::ComponentRegistry::Register<ExitGameDialog>("ExitGameDialog");
}
