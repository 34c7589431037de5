/*
 * Finds the battle background's objects in Awake and sets the stage picture in Start. The handles
 * filled by the first step are all the second relies on, so a missing object is logged once and
 * then skipped.
 */
#include "foundation/shell/BackgroundController.h"
#include "foundation/hub/HubSlot.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/hub/Master.h"
#include "foundation/data/LevelDataController.h"

int BackgroundController::StageOfLevel(int level) {
    if (level < 16) return 1;
    if (level < 30) return 2;
    return 3;
}

void BackgroundController::Awake() {
    HubSlot::Claim(Master::Background, this, HubSlot::Rule::SceneCopyStays);
    vex::GameObject* root = gameObject()->GetWorld().Find("Background Root");
    backgroudRoot = root;
    if (!root) {
        vex::Log::Error("BackgroundController: the scene has no active \"Background Root\"");
        return;
    }
    if (vex::GameObject* c = Master::GetChildByName(root, "Camera")) camera = c->GetComponent<vex::Camera>();
    if (vex::GameObject* bg = Master::GetChildByName(root, "BG"))
        background_ = bg->GetComponent<vex::UITexture>();
    // The handle is empty both when the child is missing and when it lacks the component, so one
    // check reports either case.
    if (camera == nullptr) vex::Log::Error("BackgroundController: \"Background Root\" has no \"Camera\"");
    if (background_ == nullptr)
        vex::Log::Error("BackgroundController: \"Background Root\" has no \"BG\" texture");
}

void BackgroundController::Start() {
    vex::UITexture* bg = background_.Get();
    // Without the widget there is nothing to draw on. Otherwise level 20, for example, falls in
    // stage 2 and loads "bg_stage_2".
    if (!bg) return;
    int level = 1;
    if (LevelDataController* levels = Master::LevelData.Get())
        level = levels->currentLevel;
    else
        vex::Log::Warning("BackgroundController: no level table; showing stage 1");
    bg->SetTexture("Textures/Background/bg_stage_" + std::to_string(StageOfLevel(level)));
}
