#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

class GameObject;

// Glides its object's local position towards `target` on real (unscaled) time, so it also
// moves while the game is paused: each frame closes the fraction 1 − e^(−strength·dt) of the
// remaining distance. Within kArriveDistance it snaps to the target, disables itself and calls
// onFinished. On a panel the clip offset moves against the motion (see
// UIPanel::MoveKeepingClip), as a scroll view's does. Enable it again to restart.
//
// Template fields: target (local units), strength (per second).
class UISpringPanel : public Component {
public:
    static constexpr float kArriveDistance = 0.05f;  // local units (design px under a UI root)

    Vec3 target;
    float strength = 10;
    // Called once on arrival; may destroy the object or start another spring.
    std::function<void()> onFinished;

    static void Fields(FieldTable<UISpringPanel>& t);
    VEX_COMPONENT(UISpringPanel)
    void Update() override;

    // Gets or adds the spring on `object`, sets target and strength and enables it.
    static UISpringPanel* Begin(GameObject* object, Vec3 target, float strength);

    // One step of `seconds` (Update uses the frame's unscaled time).
    void Advance(float seconds);
};

}  // namespace vex
