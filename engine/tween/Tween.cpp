/*
 * Turns each tween call into a TweenState and hands it to the current TweenModule. The public
 * starters only choose the property and pack the end value into four floats; Start does the
 * checking for all of them. Kill and IsTweening go straight to the module and, unlike the
 * starters, log nothing when it or the target is absent.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tintable.h"
#include "engine/tween/TweenModule.h"

namespace vex {
namespace {

// The empty handle returned on failure has no state behind it, so setters chained onto it do
// nothing and callers need not test it first.
TweenHandle Start(GameObject* target, TweenProperty property, TweenState::Values to,
                  float seconds) {
    const char* what = TweenPropertyName(property);
    TweenModule* module = TweenModule::Current();
    if (!module) {
        Log::Error(std::string("Tween.") + what + ": no tween module is installed");
        return {};
    }
    if (!target || target->IsDestroyed()) {
        Log::Error(std::string("Tween.") + what + ": no target object");
        return {};
    }
    // Checked up front, so a target that cannot be tinted is reported at the call that asked for
    // it.
    if ((property == TweenProperty::Alpha || property == TweenProperty::Color) &&
        !target->GetComponent<Tintable>()) {
        Log::Error(std::string("Tween.") + what + ": " + target->Path() +
                   " has no component with a colour");
        return {};
    }
    // A negative duration becomes 0. The shared pointer is handed over here and not kept, as
    // TweenHandle relies on the module being the sole owner.
    return module->Add(
        std::make_shared<TweenState>(*target, property, to, seconds < 0 ? 0 : seconds));
}

}  // namespace

TweenHandle Tween::MoveTo(GameObject* target, Vec3 p, float seconds) {
    return Start(target, TweenProperty::Position, {p.x, p.y, p.z, 0}, seconds);
}

TweenHandle Tween::MoveLocalTo(GameObject* target, Vec3 p, float seconds) {
    return Start(target, TweenProperty::LocalPosition, {p.x, p.y, p.z, 0}, seconds);
}

TweenHandle Tween::MoveX(GameObject* target, float x, float seconds) {
    return Start(target, TweenProperty::PositionX, {x, 0, 0, 0}, seconds);
}

TweenHandle Tween::MoveY(GameObject* target, float y, float seconds) {
    // A single-axis value goes in the first slot whatever the axis; the property alone tells X
    // from Y.
    return Start(target, TweenProperty::PositionY, {y, 0, 0, 0}, seconds);
}

TweenHandle Tween::MoveLocalX(GameObject* target, float x, float seconds) {
    return Start(target, TweenProperty::LocalX, {x, 0, 0, 0}, seconds);
}

TweenHandle Tween::MoveLocalY(GameObject* target, float y, float seconds) {
    return Start(target, TweenProperty::LocalY, {y, 0, 0, 0}, seconds);
}

TweenHandle Tween::ScaleTo(GameObject* target, Vec3 s, float seconds) {
    return Start(target, TweenProperty::Scale, {s.x, s.y, s.z, 0}, seconds);
}

TweenHandle Tween::AlphaTo(GameObject* target, float alpha, float seconds) {
    return Start(target, TweenProperty::Alpha, {alpha, 0, 0, 0}, seconds);
}

TweenHandle Tween::ColorTo(GameObject* target, Color c, float seconds) {
    return Start(target, TweenProperty::Color, {c.r, c.g, c.b, c.a}, seconds);
}

void Tween::Kill(GameObject* target, bool complete) {
    if (!target) return;
    if (TweenModule* module = TweenModule::Current()) module->KillAll(target, complete);
}

bool Tween::IsTweening(const GameObject* target) {
    TweenModule* module = TweenModule::Current();
    return target && module && module->IsTweening(target);
}

}  // namespace vex
