#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenHandle.h"

namespace vex {

class GameObject;

// Starting tweens on the current engine's TweenModule. Each call tweens one property of
// `target` from its value when the tween starts (after any delay) to the given end value over
// `seconds` (of scaled time unless SetRealTime), linear until SetEase says otherwise. The
// tween dies with its target, its callback unrun. A tween of the same property on the same
// target replaces the running one. Units are those of the transform (world units; design
// pixels under a UI root) and of colours (0..1).
//
// A null target, a missing Tintable for AlphaTo/ColorTo, or an engine without a TweenModule
// logs an error and returns a dead handle.
class Tween {
public:
    static TweenHandle MoveTo(GameObject* target, Vec3 worldPosition, float seconds);
    static TweenHandle MoveLocalTo(GameObject* target, Vec3 localPosition, float seconds);
    static TweenHandle MoveX(GameObject* target, float worldX, float seconds);
    static TweenHandle MoveY(GameObject* target, float worldY, float seconds);
    static TweenHandle MoveLocalX(GameObject* target, float localX, float seconds);
    static TweenHandle MoveLocalY(GameObject* target, float localY, float seconds);
    static TweenHandle ScaleTo(GameObject* target, Vec3 localScale, float seconds);
    // The first component of `target` implementing Tintable.
    static TweenHandle AlphaTo(GameObject* target, float alpha, float seconds);
    static TweenHandle ColorTo(GameObject* target, Color color, float seconds);

    // Every tween of `target`; with `complete` each writes its final value and runs its callback.
    static void Kill(GameObject* target, bool complete = false);
    static bool IsTweening(const GameObject* target);
};

}  // namespace vex
