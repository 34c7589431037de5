/*
 * Measures text in design pixels, then renders it at the output's pixel density and draws the
 * surface scaled back to design size. The setters mark the layout dirty; BeforeDraw then runs
 * UpdateLayout, which sets size and scale_, and DrawWidget renders through StyleAt. The surface of
 * the last draw is kept with its text and style and reused until either changes. Code that writes
 * the public layout fields directly must call UpdateLayout itself, as nothing marks those changes.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/UIFields.h"
#include "engine/ui/UITextRenderer.h"

namespace vex {
namespace {
// Clamping first keeps out-of-range colours from wrapping in the 8-bit cast; 0.5 gives 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}
}  // namespace

void UILabel::Fields(FieldTable<UILabel>& t) {
    UIWidget::WidgetFields(t);
    t.Field("text", &UILabel::text_)
        .Field("font", &UILabel::font)
        .Field("fontSize", &UILabel::fontSize)
        .Field("maxWidth", &UILabel::maxWidth)
        .Field("outline", &UILabel::outline)
        .Field("outlineColor", &UILabel::outlineColor)
        .Field("bold", &UILabel::bold);
    UIFields::Enum(
        t, "alignment", &UILabel::alignment,
        {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}});
    UIFields::Enum(
        t, "overflow", &UILabel::overflow,
        {{"None", Overflow::None}, {"Wrap", Overflow::Wrap}, {"Shrink", Overflow::Shrink}});
}

void UILabel::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    dirty_ = true;
}

void UILabel::SetFont(const std::string& fontName) {
    font = fontName;
    dirty_ = true;
}

void UILabel::SetFontSize(int pixels) {
    fontSize = pixels;
    dirty_ = true;
}

TextStyle UILabel::StyleAt(float pixelsPerUnit) const {
    TextStyle style;
    style.font = font;
    float px = static_cast<float>(fontSize) * scale_ * pixelsPerUnit;
    // Rounding could give 0 for tiny text, hence the lower bound of 1.
    style.pixelSize = std::clamp(static_cast<int>(std::lround(px)), 1, FontLibrary::MaxPixelSize);
    // Without an outline the text renders white and the draw tints it, so a colour tween
    // reuses one surface; an outline must keep its own colour, so then the text carries its own.
    style.color =
        outline > 0 ? ToSdl(Color{color.r, color.g, color.b, 1}) : SDL_Color{255, 255, 255, 255};
    style.align = alignment;
    if (overflow == Overflow::Wrap && maxWidth > 0)
        style.maxWidth = static_cast<int>(std::floor(maxWidth * pixelsPerUnit));
    style.outlineWidth = static_cast<int>(std::lround(static_cast<float>(outline) * pixelsPerUnit));
    style.outlineColor = ToSdl(outlineColor);
    // A wanted thickening does not round away to nothing: 0.3 at density 1 still gives 1 pixel.
    style.embolden = bold > 0 ? std::max(1, static_cast<int>(std::lround(bold * pixelsPerUnit))) : 0;
    return style;
}

void UILabel::UpdateLayout() {
    dirty_ = false;
    // StyleAt multiplies by scale_, so a leftover shrink from the last layout would make the
    // measured text too small.
    scale_ = 1;
    TextSize measured = UITextRenderer::Shared().MeasureText(text_, StyleAt(1));
    textSize_ = {static_cast<float>(measured.width), static_cast<float>(measured.height)};
    // Text 300 wide with maxWidth 200 gets scale_ 2/3, so a fontSize of 24 renders at 16 for
    // density 1.
    if (overflow == Overflow::Shrink && maxWidth > 0 && textSize_.x > maxWidth) {
        scale_ = maxWidth / textSize_.x;
        textSize_ = textSize_ * scale_;
    }
    // Wrap and Shrink take the full maxWidth even for shorter text, which gives alignment a box to
    // work in.
    bool boxed = overflow != Overflow::None && maxWidth > 0;
    size = {boxed ? maxWidth : textSize_.x, textSize_.y};
}

namespace {
bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

// A TextStyle field that affects the rendering must be compared here, or DrawWidget goes on
// showing the old surface when it changes.
bool UILabel::SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.pixelSize == b.pixelSize && SameColor(a.color, b.color) &&
           a.align == b.align && a.maxWidth == b.maxWidth && a.outlineWidth == b.outlineWidth &&
           SameColor(a.outlineColor, b.outlineColor) && a.embolden == b.embolden &&
           a.shadowX == b.shadowX &&
           a.shadowY == b.shadowY && SameColor(a.shadowColor, b.shadowColor) &&
           a.lineSpacing == b.lineSpacing;
}

void UILabel::BeforeDraw() {
    if (dirty_) UpdateLayout();
}

void UILabel::DrawWidget(Canvas& canvas, Color tint) {
    if (text_.empty() || textSize_.x <= 0) return;
    Affine2 matrix = transform().WorldMatrix();
    // The floor keeps the divisions for quad finite when the matrix scales to zero.
    float density = std::max(canvas.OutputScale(matrix), 0.01f);
    // The same text in the same style as the last draw is the surface drawn then, without a
    // trip through the text cache's keys.
    TextStyle textStyle = StyleAt(density);
    if (!shown_ || text_ != shownText_ || !SameStyle(textStyle, shownStyle_)) {
        shown_ = UITextRenderer::Shared().Render(text_, textStyle);
        shownText_ = text_;
        shownStyle_ = std::move(textStyle);
    }
    std::shared_ptr<SDL_Surface> surface = shown_;
    if (!surface) return;
    // Back to local units: a surface 300 pixels wide at density 1.5 covers 200.
    Vec2 quad{static_cast<float>(surface->w) / density, static_cast<float>(surface->h) / density};
    // The block sits in the widget's box by alignment, vertically centred.
    Vec2 lo = LocalMin(), hi = LocalMax();
    float x = alignment == TextAlign::Left    ? lo.x
              : alignment == TextAlign::Right ? hi.x - quad.x
                                              : (lo.x + hi.x - quad.x) * 0.5f;
    float y = (lo.y + hi.y - quad.y) * 0.5f;
    DrawStyle style;
    // An outlined surface already carries its colours, so a coloured tint would apply them twice;
    // the alpha was left out of its text colour and comes from the tint.
    style.tint = outline > 0 ? Color{1, 1, 1, tint.a} : tint;
    canvas.DrawSurface(surface, matrix * Affine2::FromTRS(Vec3(x, y, 0), 0, Vec3(1, 1, 1)), quad,
                       Vec2(0, 0), style);
}

}  // namespace vex
