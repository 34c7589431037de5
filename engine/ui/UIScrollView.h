#pragma once

#include "engine/ui/UIDragTarget.h"
#include "engine/ui/UIPanel.h"

namespace vex {

// A clipping panel whose content the player drags: a press on any collider below it, then
// moving the pointer, moves the panel along `movement` and its clip offset against it, so the
// clip window stays on screen while the content slides. A drag longer than the event system's
// click threshold turns the release into no click. With momentumAmount > 0 the content keeps
// gliding after the release (real time, slowing by e^(−dampen·t)).
//
// Template fields: those of UIPanel (clipping defaults to Clip), movement ("Horizontal" |
// "Vertical" | "Unrestricted"), momentumAmount, dampen.
class UIScrollView : public UIPanel, public UIDragTarget {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Horizontal;
    // Fraction of the release velocity carried on; 0 stops at once.
    float momentumAmount = 0;
    // Per second.
    float dampen = 9;

    UIScrollView() { clipping = Clipping::Clip; }
    static void Fields(FieldTable<UIScrollView>& t);
    VEX_COMPONENT(UIScrollView)
    void Update() override;

    // Moves the content by `delta` (parent-local units), restricted to `movement`.
    void Scroll(Vec3 delta);
    // Glides the panel's local position to `target` (see UISpringPanel); stops a drag's momentum.
    void SpringTo(Vec3 target, float strength);
    bool IsDragging() const { return dragging_; }

    void OnDragStart(Vec2 world) override;
    void OnDragMove(Vec2 world) override;
    void OnDragEnd() override;
    bool CancelsClick() const override { return true; }

private:
    Vec3 ParentLocal(Vec2 world) const;
    Vec3 Restrict(Vec3 delta) const;

    bool dragging_ = false;
    Vec3 lastPointer_;  // parent-local
    Vec3 velocity_;     // parent-local units per second, smoothed
    Vec3 momentum_;
    double lastMoveTime_ = 0;
};

}  // namespace vex
