/*
 * Fills two labels with amounts passed in as text and plays its own sound and star effect at
 * opening. It pays nothing itself: FreeRewardDialog, for one, changes the wallet before it opens
 * this dialog.
 */
#include "menus/dialogs/GotRewardDialog.h"

#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/shell/EffectController.h"
#include "foundation/shell/Widgets.h"

void GotRewardDialog::AssignObjects() {
    // Turned off because OnOpen plays a sound of its own.
    isAutoPlaySound = false;
    gemValueLabel = Widgets::Find<vex::UILabel>(gameObject(), "GemValueLabel");
    starValueLabel = Widgets::Find<vex::UILabel>(gameObject(), "StarValueLabel");
}

// The close action is not kept: its openers pass none.
void GotRewardDialog::OnOpen(const std::vector<std::string>& args, std::function<void()>) {
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_getReward", -1);
    if (EffectController* effects = Master::Effect.Get())
        effects->CreateEffect("Effect_Star", gameObject()->transform.LocalPosition(), 2);
    // An amount that was not passed shows as "0", so the label never keeps the template's text.
    if (vex::UILabel* label = gemValueLabel.Get()) label->SetText(args.size() > 0 ? args[0] : "0");
    if (vex::UILabel* label = starValueLabel.Get()) label->SetText(args.size() > 1 ? args[1] : "0");
}
