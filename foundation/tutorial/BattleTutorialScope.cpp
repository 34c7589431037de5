/*
 * Finishes the running battle tutorial when this object is destroyed, unless OnApplicationQuit has
 * already set the flag.
 */
#include "foundation/tutorial/BattleTutorialScope.h"

#include "foundation/tutorial/TutorialController.h"
#include "foundation/hub/Master.h"

void BattleTutorialScope::OnApplicationQuit() {
    isQuitting = true;
}

void BattleTutorialScope::OnDestroy() {
    if (isQuitting) return;
    if (TutorialController* tutorial = Master::Tutorial.Get()) tutorial->FinishBattleTutorials();
}
