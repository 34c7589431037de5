/*
 * Converts pointer positions to values and values back to a thumb position, both along the
 * foreground's full length. Drags go through SetValue, which clamps and calls Apply; that updates
 * the foreground first and the thumb second.
 */
#include "engine/ui/UISlider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace vex {

void UISlider::Fields(FieldTable<UISlider>& t) {
    BarFields(t);
    t.Field("thumb", &UISlider::thumb).Field("draggable", &UISlider::draggable);
}

float UISlider::ValueAt(Vec2 world) const {
    const UIWidget* fg = foreground.Get();
    if (!fg) return value_;
    Vec3 local = fg->transform().InverseTransformPoint(Vec3(world));
    Vec2 lo = FullMin(), hi = FullMax();
    // On a span of -100..100, local x 50 gives 0.75, or 0.25 once reversed. An empty span counts
    // as 0 instead of dividing by zero.
    float t = IsHorizontal() ? (hi.x > lo.x ? (local.x - lo.x) / (hi.x - lo.x) : 0)
                             : (hi.y > lo.y ? (local.y - lo.y) / (hi.y - lo.y) : 0);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    return std::clamp(t, 0.0f, 1.0f);
}

void UISlider::OnDragStart(Vec2 world) {
    if (draggable) SetValue(ValueAt(world));
}

void UISlider::OnDragMove(Vec2 world) {
    if (draggable) SetValue(ValueAt(world));
}

void UISlider::Apply() {
    UIProgressBar::Apply();
    GameObject* t = thumb.Get();
    const UIWidget* fg = foreground.Get();
    if (!t || !fg) return;
    // The measured full length, since the foreground's current size may already be shrunk to the
    // value.
    Vec2 lo = FullMin(), hi = FullMax();
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float v = reversed ? 1 - value_ : value_;
    Vec2 at = IsHorizontal() ? Vec2(lo.x + (hi.x - lo.x) * v, (lo.y + hi.y) * 0.5f)
                             : Vec2((lo.x + hi.x) * 0.5f, lo.y + (hi.y - lo.y) * v);
    Vec3 world = fg->transform().TransformPoint(Vec3(at));
    // Keeps the thumb's own depth.
    world.z = t->transform.Position().z;
    t->transform.SetPosition(world);
}

}  // namespace vex
