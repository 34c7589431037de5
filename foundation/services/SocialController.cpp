/*
 * Claims the hub's social slot and answers share requests without contacting a network.
 */
#include "foundation/services/SocialController.h"
#include "foundation/hub/HubSlot.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/hub/Master.h"

void SocialController::Fields(vex::FieldTable<SocialController>& t) {
    // These names bind scene values to the members; renaming one here loses the value stored under
    // the old name.
    t.Field("isAutoAskShare", &SocialController::isAutoAskShare)
        .Field("askShareWhen", &SocialController::askShareWhen)
        .Field("timesLevelCompleteToAskShare", &SocialController::timesLevelCompleteToAskShare)
        .Field("listCompleteLevelToAskShare", &SocialController::listCompleteLevelToAskShare)
        .Field("listLevelCompleteGet3StarToAskShare",
               &SocialController::listLevelCompleteGet3StarToAskShare);
}

void SocialController::Awake() {
    HubSlot::Claim(Master::Social, this, HubSlot::Rule::KeptAliveCopyDestroyed);
}

void SocialController::ShareTwitter(bool) {
    vex::Log::Info("Share Twitter!");
}

void SocialController::ShareFacebook(bool) {}

// The ask-to-share settings are not consulted, so a caller that tests this gets no reason to open
// a dialog.
bool SocialController::CheckShowAskShareDialog() {
    return false;
}
