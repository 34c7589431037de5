#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UITexture.h"

// The battle's background: the picture of the current stage and the background camera that
// the camera shake moves. Expects a scene object "Background Root" with descendants "Camera"
// (a Camera) and "BG" (a UITexture).
class BackgroundController : public vex::Component {
public:
    vex::Handle<vex::GameObject> backgroudRoot;
    vex::Handle<vex::Camera> camera;

    static void Fields(vex::FieldTable<BackgroundController>&) {}
    VEX_COMPONENT(BackgroundController)
    // Registers in Master::Background when empty and finds the root, camera and picture.
    void Awake() override;
    // Shows "Textures/Background/bg_stage_<stage>" for the level table's currentLevel.
    void Start() override;

    // Levels below 16 are stage 1, 16..29 stage 2, 30 and above stage 3.
    static int StageOfLevel(int level);

private:
    vex::Handle<vex::UITexture> background_;
};
