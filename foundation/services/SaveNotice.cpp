/*
 * Polls the preference store each frame, retries a failing save at intervals and shows or hides
 * the notice to match.
 */
#include "foundation/services/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/World.h"
#include "engine/ui/UIPanel.h"
#include "foundation/hub/Master.h"

void SaveNotice::Fields(vex::FieldTable<SaveNotice>& t) {
    t.Field("retrySeconds", &SaveNotice::retrySeconds);
}

void SaveNotice::Start() {
    Show(vex::PrefStore::Current().SaveFailing());
}

void SaveNotice::Update() {
    vex::PrefStore& store = vex::PrefStore::Current();
    if (store.SaveFailing()) {
        // Unscaled time keeps the retries coming while game time is stopped.
        sinceRetry += float(vex::World::Current()->time.unscaledDeltaTime);
        if (sinceRetry >= retrySeconds) {
            sinceRetry = 0;
            store.Save();
        }
    } else {
        sinceRetry = 0;
    }
    // Asked again after the retry, so a save that succeeds hides the notice in the same frame.
    Show(store.SaveFailing());
}

void SaveNotice::Show(bool failing) {
    vex::GameObject* label = Master::GetChildByName(gameObject(), "Label");
    vex::UIPanel* panel = label ? label->GetComponent<vex::UIPanel>() : nullptr;
    if (panel) panel->alpha = failing ? 1.0f : 0.0f;
}
