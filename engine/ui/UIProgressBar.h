#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tintable.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIWidget.h"

namespace vex {

// A bar showing a value in 0..1 through its foreground widget: a picture widget (UITexture,
// UISprite) is filled to the value along the bar's direction; any other widget, or any widget
// when resizeForeground is set, is resized to value × its full length (give it a pivot on the
// side the bar grows from). The full length is the foreground's size when the bar wakes.
//
// Template fields: value, foreground (path to the widget's object), direction ("LeftToRight" |
// "RightToLeft" | "BottomToTop" | "TopToBottom"), resizeForeground.
class UIProgressBar : public Component, public Tintable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<UIWidget> foreground;
    Direction direction = Direction::LeftToRight;
    bool resizeForeground = false;

    static void Fields(FieldTable<UIProgressBar>& t);
    VEX_COMPONENT(UIProgressBar)
    std::string DumpInfo() const override { return "value=" + std::to_string(value_); }
    void Awake() override;

    float Value() const { return value_; }
    // Clamped to 0..1; a NaN leaves the value as it was. The foreground follows at once.
    void SetValue(float value);

    bool IsHorizontal() const;
    // The foreground's rectangle at full length, in its local units.
    Vec2 FullMin() const;
    Vec2 FullMax() const;

    // Tintable: the foreground's colour.
    Color GetColor() const override;
    void SetColor(Color color) override;

protected:
    template <class T>
    static void BarFields(FieldTable<T>& t);
    // Makes the foreground (and a slider's thumb) show the value.
    virtual void Apply();

    float value_ = 1;
    Vec2 fullSize_;
    bool measured_ = false;

private:
    void Measure();
};

}  // namespace vex
