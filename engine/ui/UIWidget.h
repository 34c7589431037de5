#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Tintable.h"
#include "engine/render/Drawable.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

class UIPanel;

// The base of every drawn widget: a rectangle of `size` design pixels hanging from its object's
// origin at `pivot` ((0, 0) bottom-left, (1, 1) top-right), tinted by `color` whose alpha is
// multiplied by the owning panel's final alpha. Widgets draw after every sprite of their
// camera, ordered by (owning panel's depth, own depth), ties in tree order.
//
// Common template fields: depth, color, size ("w h"), pivot ("x y" or a name: Center, Left,
// Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight).
class UIWidget : public Drawable, public Tintable {
public:
    int depth = 0;
    Color color;
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    VEX_COMPONENT(UIWidget)

    // The nearest panel on this object or above; none when the widget is in no panel.
    UIPanel* Panel() const;
    // color.a × the owning panel's final alpha (1 without a panel).
    float FinalAlpha() const;
    Color FinalColor() const;

    // The widget's rectangle in its object's local units.
    Vec2 LocalMin() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
    Vec2 LocalMax() const { return {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}; }
    Vec2 LocalCenter() const { return (LocalMin() + LocalMax()) * 0.5f; }
    // Its centre in world units.
    Vec3 WorldCenter() const;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    DrawOrder Order() const override;
    // Applies the clip of every clipping panel above, then DrawWidget. Invisible widgets
    // (final alpha 0, empty size) and widgets whose size is not a finite number draw nothing.
    void Draw(Canvas& canvas) final;

    // The common fields, for the field table of each widget class.
    template <class T>
    static void WidgetFields(FieldTable<T>& t);

protected:
    // Draws the widget's own content with `tint` (colour with the final alpha), in local units
    // through transform().WorldMatrix().
    virtual void DrawWidget(Canvas& canvas, Color tint) = 0;
    // Runs at the start of every Draw, before the empty-size test: a widget whose size follows
    // its content (a label after SetText) brings the size up to date here, so a size left
    // empty by an earlier content does not hide the new one.
    virtual void BeforeDraw() {}

private:
    static void AddPivotField(std::vector<FieldDef>& defs);

    // Panel()'s answer and what it depends on.
    mutable Handle<UIPanel> panel_;
    mutable bool panelFound_ = false;
    mutable bool panelKnown_ = false;
    mutable uint64_t panelHierarchy_ = 0;
    mutable size_t panelComponents_ = 0;
};

template <class T>
void UIWidget::WidgetFields(FieldTable<T>& t) {
    t.Field("depth", &UIWidget::depth)
        .Field("color", &UIWidget::color)
        .Field("size", &UIWidget::size);
    AddPivotField(t.Defs());
}

}  // namespace vex
