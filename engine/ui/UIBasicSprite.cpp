/*
 * Holds the fill settings that the picture widgets share, reads them from template fields and
 * packs them into a DrawStyle. The subclasses supply the picture itself through TexturePath and
 * PictureSize.
 */
#include "engine/ui/UIBasicSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIFields.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace vex {

template <class T>
void UIBasicSprite::SpriteFields(FieldTable<T>& t) {
    UIWidget::WidgetFields(t);
    t.Field("invert", &UIBasicSprite::invert);
    // Goes through the setter because a plain field binding would skip the clamp: 1.5 in a
    // template becomes 1.
    t.Defs().push_back({"fillAmount", [](Component& c, const std::string& v, FieldContext& ctx) {
                            float amount = 1;
                            FieldParse::Into(amount, v, ctx);
                            static_cast<UIBasicSprite&>(c).SetFillAmount(amount);
                        }});
    UIFields::Enum(t, "fillDirection", &UIBasicSprite::fillDirection,
                   {{"Horizontal", FillMode::Horizontal},
                    {"Vertical", FillMode::Vertical},
                    {"Radial360", FillMode::Radial360}});
}

// SpriteFields is defined in this file, so each class that uses it needs an instantiation here, or
// linking fails.
template void UIBasicSprite::SpriteFields<UITexture>(FieldTable<UITexture>&);
template void UIBasicSprite::SpriteFields<UISprite>(FieldTable<UISprite>&);

void UIBasicSprite::SetFillAmount(float amount) {
    // std::clamp would pass a NaN through, since every comparison with it is false.
    if (std::isnan(amount)) return;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void UIBasicSprite::MakePixelPerfect() {
    Vec2 picture = PictureSize();
    if (picture.x > 0 && picture.y > 0) size = picture;
}

DrawStyle UIBasicSprite::Style(Color tint) const {
    DrawStyle style;
    style.tint = tint;
    style.fillAmount = fillAmount_;
    style.fillMode = fillDirection;
    style.fillInvert = invert;
    return style;
}

std::string UIBasicSprite::DumpInfo() const {
    std::string out = TexturePath().empty() ? std::string("rect") : TexturePath();
    if (fillAmount_ < 1) out += " fill=" + std::to_string(fillAmount_);
    return out;
}

}  // namespace vex
