/*
 * Turns paths into coverage masks and paints them in order, later fills covering earlier ones.
 * Shape lays down outline, fill, shade and highlight, cutting the last two from the body mask so
 * they stay inside it.
 */
#include "Ink.h"

namespace vex::art {

void Ink::Shape(const Path& path, const InkStyle& style) {
    int w = canvas.Width(), h = canvas.Height();
    Mask body = Mask::Fill(path, w, h);
    if (body.Empty()) return;
    if (style.outline > 0.0f) Outline(path, style.outline);
    canvas.Fill(body, style.fill);
    if (style.shadeDepth > 0.0f) {
        Color shade = style.shade.a > 0.0f ? style.shade : style.fill.Darker(0.25f);
        float d = style.shadeDepth * scale;
        // A shadeDepth of 4 at scale 1 moves the copy by (-3, -4); the part of the body it
        // uncovers is shaded.
        Mask lit = Mask::Fill(path.Translated({-d * 0.75f, -d}), w, h);
        canvas.Fill(body.Subtract(lit), shade);
    }
    if (style.highlight > 0.0f) {
        float d = style.highlight * scale;
        Mask inner = Mask::Fill(path.Translated({d, d}), w, h);
        canvas.Fill(body.Subtract(inner), Color{1, 1, 1, 1}, style.highlightAlpha);
    }
}

void Ink::Outline(const Path& path, float width) {
    int w = canvas.Width(), h = canvas.Height();
    // The stroke straddles the edge, so it is doubled to leave `width` outside.
    Mask ring = Mask::Fill(Stroke(path, 2.0f * width * scale), w, h);
    canvas.Fill(ring.Union(Mask::Fill(path, w, h)), kOutline);
}

void Ink::Flat(const Path& path, Color color, float opacity) {
    canvas.Fill(Mask::Fill(path, canvas.Width(), canvas.Height()), color, opacity);
}

void Ink::Line(const std::vector<Vec2>& points, float width, Color color, float opacity) {
    canvas.Fill(Mask::Fill(StrokePolyline(points, width * scale), canvas.Width(), canvas.Height()),
                color, opacity);
}

}  // namespace vex::art
