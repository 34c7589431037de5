/*
 * Shows the card of the first unit in the id list, with its own sound in place of the base's, and
 * hands the opener's close action to the base.
 */
#include "menus/dialogs/NewUnitUnlockDialog.h"

#include "engine/core/Log.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/shell/Widgets.h"
#include "menus/dialogs/UnlockDialogs.h"

void NewUnitUnlockDialog::AssignObjects() {
    isAutoPlaySound = false;
    unitTexture = Widgets::Find<vex::UITexture>(gameObject(), "Unit");
}

void NewUnitUnlockDialog::OnOpen(const std::vector<std::string>& args,
                                 std::function<void()> onClose) {
    onCloseComplete = std::move(onClose);
    std::string list = args.empty() ? std::string() : args[0];
    vex::Log::Info("UnitUnlock " + list);
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_unlockUnit", -1);
    // "03-04-" gives "03" and the card "Textures/Characters/Units/Unit_03/Card"; later ids appear
    // only in the log line above.
    std::string id = FirstIdOf(list);
    if (vex::UITexture* card = unitTexture.Get())
        card->SetTexture("Textures/Characters/Units/Unit_" + id + "/Card");
}
