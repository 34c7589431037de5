/*
 * Paints panels and buttons by stacking filled shapes on the ink's canvas, so the order of calls
 * decides what stays visible. Panel and Button lay down outlines and base colours first, then use
 * Gradient for the face. InnerBevel shades a shape by subtracting a shifted copy of it from
 * itself.
 */
#include "UiKit.h"

#include <algorithm>

#include "Palette.h"

namespace vex::art::ui {

void Gradient(Ink& ink, const Path& shape, Color top, Color bottom, float y0, float y1) {
    Canvas& c = ink.Target();
    c.FillShader(Mask::Fill(shape, c.Width(), c.Height()), [&](float, float y) {
        // The lower limit of 1 avoids dividing by zero when the range is empty; rows outside the
        // range take the end colours.
        return top.Mix(bottom, std::clamp((y - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f));
    });
}

void InnerBevel(Ink& ink, const Path& shape, float depth) {
    Canvas& c = ink.Target();
    Mask body = Mask::Fill(shape, c.Width(), c.Height());
    for (int i = 1; i <= 4; ++i) {
        float d = depth * static_cast<float>(i) / 4.0f;
        // Moving the copy right and down leaves a strip along the top and left. At depth 8 the
        // strips reach 2, 4, 6 and 8 pixels down, so they overlap and darken towards the edge.
        c.Fill(body.Subtract(Mask::Fill(shape.Translated({d * 0.6f, d}), c.Width(), c.Height())),
               kOutline, 0.07f);
    }
    float d = depth * 0.5f;
    c.Fill(body.Subtract(Mask::Fill(shape.Translated({-d * 0.6f, -d}), c.Width(), c.Height())),
           Color{1, 1, 1, 1}, 0.45f);
}

void Panel(Ink& ink, Rect r, Color frame, Color body, float radius, float band) {
    Path outer;
    outer.AddRoundRect(r.x, r.y, r.w, r.h, radius);
    ink.Shape(outer, {frame, frame.Darker(0.22f), 4.0f, band * 0.35f, 2.5f, 0.35f});
    Path inner;
    inner.AddRoundRect(r.x + band, r.y + band, r.w - 2 * band, r.h - 2 * band,
                       std::max(4.0f, radius - band * 0.6f));
    // The stroke straddles the inner edge, 2 pixels each side. The gradient then covers the inner
    // half, so it must come after.
    ink.Flat(Stroke(inner, 4.0f), kOutline, 0.85f);
    Gradient(ink, inner, body.Lighter(0.12f), body.Darker(0.06f), r.y + band, r.y + r.h - band);
    InnerBevel(ink, inner, 8.0f);
    // Rivets in the frame corners.
    for (Vec2 p : {Vec2{r.x + band * 0.5f + 2, r.y + band * 0.5f + 2},
                   Vec2{r.x + r.w - band * 0.5f - 2, r.y + band * 0.5f + 2},
                   Vec2{r.x + band * 0.5f + 2, r.y + r.h - band * 0.5f - 2},
                   Vec2{r.x + r.w - band * 0.5f - 2, r.y + r.h - band * 0.5f - 2}}) {
        Path rivet;
        // A band of 20 gives a radius of 3.6; narrow bands stop at 2.5.
        rivet.AddCircle(p, std::max(2.5f, band * 0.18f));
        ink.Shape(rivet, {palette::kBrass, palette::kBrass.Darker(0.3f), 2.0f, 1.5f, 1.0f, 0.6f});
    }
}

void Button(Ink& ink, Rect r, Color face, ButtonLook look) {
    if (look == ButtonLook::Disabled) face = palette::kDisabled;
    float lip = look == ButtonLook::Pressed ? 3.0f : 8.0f;
    // The sink and the lip add up to 8, so the button's bottom edge stays put. At height 60 the
    // normal face spans 0 to 52 and the pressed one 5 to 57, leaving a lip of 8 or 3.
    float sink = 8.0f - lip;
    float radius = std::min(22.0f, r.h * 0.32f);
    Path whole;
    whole.AddRoundRect(r.x, r.y + sink, r.w, r.h - sink, radius);
    ink.Outline(whole, 3.5f);
    Color lipColor = face.Darker(0.38f);
    ink.Flat(whole, lipColor);
    Path top;
    top.AddRoundRect(r.x, r.y + sink, r.w, r.h - 8.0f, radius);
    Color f = look == ButtonLook::Pressed ? face.Darker(0.08f) : face;
    Gradient(ink, top, f.Lighter(0.18f), f.Darker(0.1f), r.y + sink, r.y + sink + r.h - 8.0f);
    ink.Flat(Stroke(top, 2.5f), kOutline, 0.35f);
    if (look != ButtonLook::Disabled) {
        Path gloss;
        gloss.AddRoundRect(r.x + 10, r.y + sink + 5, r.w - 20, (r.h - 8.0f) * 0.36f, radius * 0.6f);
        ink.Flat(gloss, Color{1, 1, 1, 1}, look == ButtonLook::Pressed ? 0.14f : 0.28f);
        Path spark;
        spark.AddEllipse({r.x + 18, r.y + sink + 11}, 5, 3, -10);
        ink.Flat(spark, Color{1, 1, 1, 1}, 0.7f);
    } else {
        // Replaces the gloss with a faint dark film, which flattens the face.
        ink.Flat(top, Color::Hex(0x2a2a2a), 0.12f);
    }
}

}  // namespace vex::art::ui
