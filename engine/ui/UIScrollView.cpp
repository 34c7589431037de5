/*
 * Moves the panel with the pointer and lets it glide on after release. A drag start clears old
 * motion, moves build up a smoothed velocity, the drag's end turns that into momentum, and Update
 * spends it until it drops below the rest speed.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIFields.h"
#include "engine/ui/UISpringPanel.h"

namespace vex {
namespace {
// Below this speed (parent-local units per second) the momentum stops.
constexpr float kRestSpeed = 1.0f;
}  // namespace

void UIScrollView::Fields(FieldTable<UIScrollView>& t) {
    PanelFields(t);
    t.Field("momentumAmount", &UIScrollView::momentumAmount).Field("dampen", &UIScrollView::dampen);
    UIFields::Enum(t, "movement", &UIScrollView::movement,
                   {{"Horizontal", Movement::Horizontal},
                    {"Vertical", Movement::Vertical},
                    {"Unrestricted", Movement::Unrestricted}});
}

// Uses the parent's space because the panel itself moves during a drag, which would shift
// positions measured in its own space.
Vec3 UIScrollView::ParentLocal(Vec2 world) const {
    const GameObject* parent = gameObject()->Parent();
    return parent ? parent->transform.InverseTransformPoint(Vec3(world)) : Vec3(world);
}

Vec3 UIScrollView::Restrict(Vec3 delta) const {
    if (movement == Movement::Horizontal) return {delta.x, 0, 0};
    if (movement == Movement::Vertical) return {0, delta.y, 0};
    return {delta.x, delta.y, 0};
}

void UIScrollView::Scroll(Vec3 delta) {
    MoveKeepingClip(Restrict(delta));
}

void UIScrollView::SpringTo(Vec3 target, float strength) {
    // Otherwise Update would keep moving the panel while the spring pulls it.
    momentum_ = {};
    UISpringPanel::Begin(gameObject(), target, strength);
}

void UIScrollView::OnDragStart(Vec2 world) {
    dragging_ = true;
    lastPointer_ = ParentLocal(world);
    velocity_ = momentum_ = {};
    lastMoveTime_ = gameObject()->GetWorld().time.unscaledSinceStart;
    // A spring still running would pull against the pointer.
    if (UISpringPanel* spring = gameObject()->GetComponent<UISpringPanel>())
        spring->SetEnabled(false);
}

void UIScrollView::OnDragMove(Vec2 world) {
    if (!dragging_) return;
    Vec3 now = ParentLocal(world);
    Vec3 delta = Restrict(now - lastPointer_);
    lastPointer_ = now;
    double time = gameObject()->GetWorld().time.unscaledSinceStart;
    float dt = static_cast<float>(time - lastMoveTime_);
    lastMoveTime_ = time;
    // Blends old and newest speed half and half: from rest, 10 units in 0.02 s give 250, the same
    // again 375. Moves with equal timestamps skip this, avoiding a division by zero.
    if (dt > 0) velocity_ = velocity_ * 0.5f + delta * (0.5f / dt);
    if (delta.x != 0 || delta.y != 0) MoveKeepingClip(delta);
}

void UIScrollView::OnDragEnd() {
    dragging_ = false;
    momentum_ = momentumAmount > 0 ? velocity_ * momentumAmount : Vec3();
}

void UIScrollView::Update() {
    if (dragging_ || (momentum_.x == 0 && momentum_.y == 0)) return;
    float dt = static_cast<float>(gameObject()->GetWorld().time.unscaledDeltaTime);
    MoveKeepingClip(Restrict(momentum_ * dt));
    // Exponential decay makes the slowdown independent of frame rate: two 0.01 s frames shrink
    // momentum as much as one of 0.02 s.
    momentum_ = momentum_ * std::exp(-dampen * dt);
    if (Vec2(momentum_.x, momentum_.y).Length() < kRestSpeed) momentum_ = {};
}

}  // namespace vex
