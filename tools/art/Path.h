#pragma once

#include <vector>

#include "Geometry.h"

namespace vex::art {

// A set of closed polygon contours in pixels, filled with the non-zero winding rule. Curves are
// flattened when added, finely enough that no facet shows at 1x.
class Path {
public:
    using Contour = std::vector<Vec2>;

    Path& MoveTo(Vec2 p);
    Path& LineTo(Vec2 p);
    Path& QuadTo(Vec2 control, Vec2 p);
    Path& CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    // Ends the current contour; contours are always closed when filled.
    Path& Close();

    Path& AddPolygon(const std::vector<Vec2>& points);
    // Polygon whose corners are rounded by up to `radius` pixels (quadratic corners).
    Path& AddRoundPolygon(const std::vector<Vec2>& points, float radius);
    Path& AddEllipse(Vec2 centre, float rx, float ry, float rotationDeg = 0.0f);
    Path& AddCircle(Vec2 centre, float r) { return AddEllipse(centre, r, r); }
    Path& AddRect(float x, float y, float w, float h);
    Path& AddRoundRect(float x, float y, float w, float h, float radius);
    // Stadium between two centres with radius r (a limb).
    Path& AddCapsule(Vec2 a, Vec2 b, float r);
    // Tapered limb: radius ra at a, rb at b.
    Path& AddTaper(Vec2 a, Vec2 b, float ra, float rb);
    // Regular star with `points` tips.
    Path& AddStar(Vec2 centre, float outer, float inner, int points, float rotationDeg = 0.0f);
    Path& Append(const Path& other);
    // Reverses the winding of every contour (to cut holes with the non-zero rule).
    Path& Reverse();

    Path Transformed(const Affine& m) const;
    Path Translated(Vec2 d) const { return Transformed(Affine::Translate(d)); }
    bool Empty() const;
    void Bounds(Vec2& lo, Vec2& hi) const;

    const std::vector<Contour>& Contours() const { return contours; }

private:
    Contour& Current();

    std::vector<Contour> contours;
    bool open = false;
};

// Outline of a path's contours as a fillable region `width` pixels wide with round joins: each
// segment's quad and each vertex's disc, all wound the same way so the non-zero rule unions them.
Path Stroke(const Path& path, float width, bool closed = true);
// Open polyline stroke (for cracks, mouths, hair).
Path StrokePolyline(const std::vector<Vec2>& points, float width);

}  // namespace vex::art
