#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Tintable.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

// A group of widgets drawn together: every widget's owning panel is its nearest UIPanel on its
// own object or an ancestor. Panels sort by depth before their widgets sort by theirs. Alpha
// multiplies into every widget of the subtree down to the next panel, whose own alpha (and so
// on down) multiplies in too. A clipping panel hides what lies outside its clip rectangle, for
// drawing and for clicks.
//
// Template fields: depth, alpha, clipping ("None" | "Clip"), clipCenter, clipSize, clipOffset
// (design pixels in the panel's local space).
class UIPanel : public Component, public Tintable {
public:
    enum class Clipping { None, Clip };
    // Templates keep depth within ±kMaxDepth.
    static constexpr int kMaxDepth = 214748;

    int depth = 0;
    float alpha = 1;
    Clipping clipping = Clipping::None;
    // The clip rectangle before the offset: centre and full size, panel-local units.
    Vec2 clipCenter;
    Vec2 clipSize{1280, 720};
    // Moves the clip rectangle within the panel; a scroll view moves it against the panel's own
    // motion, so the visible window stays put while the content slides.
    Vec2 clipOffset;

    static void Fields(FieldTable<UIPanel>& t);
    VEX_COMPONENT(UIPanel)
    std::string DumpInfo() const override;

    // The alpha every widget of this panel multiplies by: alpha times the parent panels'.
    float FinalAlpha() const;
    // The nearest panel above this one's object (not this one).
    UIPanel* ParentPanel() const;
    // The nearest panel on `object` or one of its ancestors; none outside every panel.
    static UIPanel* Find(const GameObject* object);

    // The current clip rectangle in panel-local units (clipOffset applied).
    Vec2 ClipMin() const;
    Vec2 ClipMax() const;
    // False when the world point lies outside this panel's clip or that of a clipping panel
    // above it.
    bool IsVisible(Vec2 world) const;

    // Moves the panel by `delta` (local units of its parent) and its clip offset against it, so
    // the clip window stays where it is on screen while the content moves.
    void MoveKeepingClip(Vec3 delta);

    // Tintable: alpha only (the colour channels read as white and are ignored when set).
    Color GetColor() const override { return {1, 1, 1, alpha}; }
    void SetColor(Color color) override { alpha = color.a; }

protected:
    template <class T>
    static void PanelFields(FieldTable<T>& t);
};

}  // namespace vex
