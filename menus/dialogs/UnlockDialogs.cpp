#include "menus/dialogs/UnlockDialogs.h"

#include "foundation/hub/Master.h"

std::string FirstIdOf(const std::string& idList) { return idList.substr(0, idList.find('-')); }

vex::UITexture* FindTextureWidget(vex::GameObject* root, const std::string& name) {
    vex::GameObject* found = Master::GetChildByName(root, name);
    return found ? found->GetComponent<vex::UITexture>() : nullptr;
}
