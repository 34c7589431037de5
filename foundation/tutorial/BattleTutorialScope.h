#pragma once

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// Made by TutorialController as a root object of the scene in which a battle tutorial starts;
// not kept alive, so it goes with that scene and then finishes the battle's running tutorial
// (TutorialController::FinishBattleTutorials). The application's own quit leaves tutorials as
// they are.
class BattleTutorialScope : public vex::Component {
public:
    static constexpr const char* kObjectName = "Battle Tutorial Scope";

    static void Fields(vex::FieldTable<BattleTutorialScope>&) {}
    VEX_COMPONENT(BattleTutorialScope)
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    bool isQuitting = false;
};
