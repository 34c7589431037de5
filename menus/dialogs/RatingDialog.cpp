/*
 * Records the player's consent to rate, opens the store page and closes. The close action is
 * stored at opening, so it runs after a yes and after a refusal alike.
 */
#include "menus/dialogs/RatingDialog.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/wallet/StatsController.h"

const vex::MessageTable& RatingDialog::Messages() const {
    static const vex::MessageTable table =
        vex::MessageTable::Of<RatingDialog>({{"YesButton_OnClick", &RatingDialog::YesButton_OnClick}})
            .Extend(DialogController::Messages());
    return table;
}

void RatingDialog::OnAwake() { isAutoPlaySound = false; }

void RatingDialog::OnOpen(const std::vector<std::string>&, std::function<void()> onClose) {
    onCloseComplete = std::move(onClose);
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_specialDialog", -1);
}

void RatingDialog::YesButton_OnClick() {
    if (IsClosing()) return;
    // The wallet's flag covers the current run and the stored key the later ones. The store is
    // saved before the page opens, since the game may not come back from the background.
    if (StatsController* stats = Master::Stats.Get()) stats->isClickedRating = true;
    vex::PrefStore& store = vex::PrefStore::Current();
    store.SetInt("isClickedRating", 1);
    store.Save();
    if (Master* hub = Master::instance.Get()) {
        // Any platform other than Android gets the App Store link.
        const std::string& link =
            hub->platform == Master::Platform::Android ? hub->linkGooglePlay : hub->linkAppStore;
        vex::Application::OpenURL(link);
    }
    Close();
}
