#pragma once

#include "Canvas.h"

namespace vex::art {

// The house outline colour.
inline constexpr Color kOutline = Color::Hex(0x2a1f1a);

// How a cartoon shape is inked. Widths are design pixels; Ink scales them by its placement scale.
struct InkStyle {
    Color fill;
    // Darker tone on the side away from the top-left light; alpha 0 means "fill, 25% darker".
    Color shade{0, 0, 0, 0};
    float outline = 3.0f;
    // Depth of the shaded crescent on the lower right; 0 for none.
    float shadeDepth = 4.0f;
    // Width of the top-left rim highlight; 0 for none.
    float highlight = 0.0f;
    float highlightAlpha = 0.45f;
};

// Draws flat cartoon shapes onto a canvas: dark outline outside the shape, base fill, a cel
// shadow crescent (the shape minus itself moved towards the light) and an optional rim highlight.
// Light always comes from the top left of the canvas, whatever the shape's own transform.
class Ink {
public:
    explicit Ink(Canvas& canvas, float scale = 1.0f) : canvas(canvas), scale(scale) {}

    void Shape(const Path& path, const InkStyle& style);
    // Outline ring only (drawn under a group of shapes so they read as one silhouette).
    void Outline(const Path& path, float width);
    void Flat(const Path& path, Color color, float opacity = 1.0f);
    // Open stroke of design width `width` (details: mouths, cracks, stitches).
    void Line(const std::vector<Vec2>& points, float width, Color color, float opacity = 1.0f);

    Canvas& Target() { return canvas; }
    float Scale() const { return scale; }

private:
    Canvas& canvas;
    float scale;
};

}  // namespace vex::art
