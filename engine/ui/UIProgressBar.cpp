/*
 * Turns a value in 0..1 into the look of the foreground widget, as a picture's fill or as a length
 * along the bar's axis. The template parser only stores the value; Awake then measures the
 * foreground and applies it. Later changes go through SetValue, whose call to the virtual Apply
 * lets a slider move its thumb in the same step.
 */
#include "engine/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIBasicSprite.h"
#include "engine/ui/UIFields.h"
#include "engine/ui/UISlider.h"

namespace vex {

template <class T>
void UIProgressBar::BarFields(FieldTable<T>& t) {
    t.Field("foreground", &UIProgressBar::foreground)
        .Field("resizeForeground", &UIProgressBar::resizeForeground);
    // Clamped like SetValue, so 1.5 is stored as 1. NaN is filtered first because std::clamp would
    // pass it through.
    t.Defs().push_back({"value", [](Component& c, const std::string& v, FieldContext& ctx) {
                            float value = 1;
                            FieldParse::Into(value, v, ctx);
                            auto& bar = static_cast<UIProgressBar&>(c);
                            if (!std::isnan(value)) bar.value_ = std::clamp(value, 0.0f, 1.0f);
                        }});
    UIFields::Enum(t, "direction", &UIProgressBar::direction,
                   {{"LeftToRight", Direction::LeftToRight},
                    {"RightToLeft", Direction::RightToLeft},
                    {"BottomToTop", Direction::BottomToTop},
                    {"TopToBottom", Direction::TopToBottom}});
}

// BarFields is defined in this source file, so the instantiation UISlider::Fields links against
// has to be requested here.
template void UIProgressBar::BarFields<UISlider>(FieldTable<UISlider>&);

void UIProgressBar::Fields(FieldTable<UIProgressBar>& t) {
    BarFields(t);
}

void UIProgressBar::Awake() {
    Measure();
    Apply();
}

// Latches on the first call that finds a foreground. Measuring again after a resize would
// compound: 200 wide at 0.5 becomes 100, then 50.
void UIProgressBar::Measure() {
    if (measured_) return;
    if (UIWidget* fg = foreground.Get()) {
        fullSize_ = fg->size;
        measured_ = true;
    }
}

void UIProgressBar::SetValue(float value) {
    if (std::isnan(value)) return;
    value_ = std::clamp(value, 0.0f, 1.0f);
    Apply();
}

bool UIProgressBar::IsHorizontal() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
}

Vec2 UIProgressBar::FullMin() const {
    const UIWidget* fg = foreground.Get();
    Vec2 pivot = fg ? fg->pivot : Vec2(0.5f, 0.5f);
    return {-pivot.x * fullSize_.x, -pivot.y * fullSize_.y};
}

Vec2 UIProgressBar::FullMax() const {
    return FullMin() + fullSize_;
}

void UIProgressBar::Apply() {
    Measure();
    UIWidget* fg = foreground.Get();
    if (!fg) return;
    auto* picture = ComponentCast::To<UIBasicSprite>(fg);
    if (picture && !resizeForeground) {
        // A radial fill keeps its own mode and invert flag; only the amount follows the value.
        if (picture->fillDirection != FillMode::Radial360) {
            picture->fillDirection = IsHorizontal() ? FillMode::Horizontal : FillMode::Vertical;
            picture->invert =
                direction == Direction::RightToLeft || direction == Direction::TopToBottom;
        }
        picture->SetFillAmount(value_);
    } else if (IsHorizontal()) {
        fg->size.x = fullSize_.x * value_;
    } else {
        fg->size.y = fullSize_.y * value_;
    }
}

Color UIProgressBar::GetColor() const {
    const UIWidget* fg = foreground.Get();
    return fg ? fg->color : Color{};
}

void UIProgressBar::SetColor(Color color) {
    if (UIWidget* fg = foreground.Get()) fg->color = color;
}

}  // namespace vex
