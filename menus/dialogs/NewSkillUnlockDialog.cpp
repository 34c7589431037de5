/*
 * Shows the card of the first skill in the id list and keeps the opener's close action for the
 * base to run once the dialog has closed.
 */
#include "menus/dialogs/NewSkillUnlockDialog.h"

#include "engine/core/Log.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/shell/Widgets.h"
#include "menus/dialogs/UnlockDialogs.h"

void NewSkillUnlockDialog::AssignObjects() {
    isAutoPlaySound = false;
    skillTexture = Widgets::Find<vex::UITexture>(gameObject(), "Skill");
}

void NewSkillUnlockDialog::OnOpen(const std::vector<std::string>& args,
                                  std::function<void()> onClose) {
    onCloseComplete = std::move(onClose);
    std::string list = args.empty() ? std::string() : args[0];
    vex::Log::Info("SkillUnlock " + list);
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_unlockUnit", -1);
    // "03-04-" gives "03", and so the card "Textures/Skills/Skill_03/Skill_03_Card". The id goes
    // into the path as text, which keeps its leading zero.
    std::string id = FirstIdOf(list);
    if (vex::UITexture* card = skillTexture.Get())
        card->SetTexture("Textures/Skills/Skill_" + id + "/Skill_" + id + "_Card");
}
