/*
 * Builds polygon outlines from pen moves, curves and ready-made shapes, and turns outlines into
 * fillable strokes. Curves are cut into straight pieces as they are added, so only points are
 * stored. The pen calls share the open flag through Current, while a shape call that adds a
 * contour clears it, so a later LineTo starts a new contour. Stroke reads a finished path and
 * emits overlapping quads and discs, which rely on equal winding to merge.
 */
#include "Path.h"

#include <algorithm>
#include <cmath>

namespace vex::art {
namespace {

// Aims at one segment per 1.2 pixels of circumference: radius 10 gives 62.8 / 1.2, rounded up to
// 53. Tiny circles still get 12 segments, and from a radius of about 69 the cap of 360 makes the
// segments longer.
int SegmentsFor(float radius) {
    int n = static_cast<int>(std::ceil(2.0f * kPi * radius / 1.2f));
    return std::clamp(n, 12, 360);
}

// Shoelace sum; the modulo adds the closing edge from the last point back to the first. The sign
// tells the winding, and an empty contour gives 0.
float SignedArea(const Path::Contour& c) {
    float area = 0.0f;
    for (size_t i = 0; i < c.size(); ++i) {
        const Vec2& p = c[i];
        const Vec2& q = c[(i + 1) % c.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area * 0.5f;
}

void MakePositive(Path::Contour& c) {
    if (SignedArea(c) < 0.0f) std::reverse(c.begin(), c.end());
}

}  // namespace

// The reference points into the contours vector, so it is valid only until another contour is
// added.
Path::Contour& Path::Current() {
    if (!open || contours.empty()) {
        contours.emplace_back();
        open = true;
    }
    return contours.back();
}

Path& Path::MoveTo(Vec2 p) {
    contours.emplace_back();
    contours.back().push_back(p);
    open = true;
    return *this;
}

Path& Path::LineTo(Vec2 p) {
    Current().push_back(p);
    return *this;
}

// Picks the step count from the length of the control polygon, which is never shorter than the
// curve: 30 pixels gives 20 steps. With no current point, the control point serves as the start.
Path& Path::QuadTo(Vec2 control, Vec2 p) {
    Contour& c = Current();
    // Copied by value, because push_back below may move the contour's storage.
    Vec2 start = c.empty() ? control : c.back();
    float len = (control - start).Length() + (p - control).Length();
    int n = std::clamp(static_cast<int>(len / 1.5f), 4, 64);
    // Starts at 1 because the start point is already in the contour; the last step lands on p.
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n);
        c.push_back(Lerp(Lerp(start, control, t), Lerp(control, p, t), t));
    }
    return *this;
}

Path& Path::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    Contour& c = Current();
    Vec2 start = c.empty() ? c1 : c.back();
    float len = (c1 - start).Length() + (c2 - c1).Length() + (p - c2).Length();
    int n = std::clamp(static_cast<int>(len / 1.5f), 6, 96);
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n);
        // Repeated interpolation (de Casteljau): four points become three, then two, then the
        // point on the curve.
        Vec2 a = Lerp(start, c1, t), b = Lerp(c1, c2, t), e = Lerp(c2, p, t);
        Vec2 ab = Lerp(a, b, t), be = Lerp(b, e, t);
        c.push_back(Lerp(ab, be, t));
    }
    return *this;
}

Path& Path::Close() {
    open = false;
    return *this;
}

Path& Path::AddPolygon(const std::vector<Vec2>& points) {
    contours.push_back(points);
    open = false;
    return *this;
}

Path& Path::AddRoundPolygon(const std::vector<Vec2>& points, float radius) {
    size_t n = points.size();
    if (n < 3) return *this;
    Contour out;
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
        Vec2 toPrev = prev - cur, toNext = next - cur;
        float lp = toPrev.Length(), ln = toNext.Length();
        // Each corner may use at most half of either adjoining edge, so neighbouring curves can't
        // overlap. With radius 8 on a 10 pixel edge, both corners stop at 5 and meet in the
        // middle.
        float r = std::min({radius, lp * 0.5f, ln * 0.5f});
        // Also catches duplicate points, whose edge length of 0 would be a divisor below.
        if (r <= 0.01f) {
            out.push_back(cur);
            continue;
        }
        Vec2 a = cur + toPrev * (r / lp), b = cur + toNext * (r / ln);
        int steps = std::clamp(static_cast<int>(r), 4, 24);
        for (int s = 0; s <= steps; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(steps);
            out.push_back(Lerp(Lerp(a, cur, t), Lerp(cur, b, t), t));
        }
    }
    contours.push_back(std::move(out));
    open = false;
    return *this;
}

Path& Path::AddEllipse(Vec2 centre, float rx, float ry, float rotationDeg) {
    int n = SegmentsFor(std::max(rx, ry));
    Affine rot = Affine::Rotate(rotationDeg);
    Contour c;
    c.reserve(n);
    for (int i = 0; i < n; ++i) {
        float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        // Rotation acts on the offset before the centre is added, so the ellipse turns about its
        // own centre.
        c.push_back(centre + rot.ApplyVector({rx * std::cos(t), ry * std::sin(t)}));
    }
    contours.push_back(std::move(c));
    open = false;
    return *this;
}

Path& Path::AddRect(float x, float y, float w, float h) {
    return AddPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path& Path::AddRoundRect(float x, float y, float w, float h, float radius) {
    // A radius above half the shorter side is cut down, which turns the ends into half circles.
    radius = std::min({radius, w * 0.5f, h * 0.5f});
    Contour c;
    auto corner = [&](Vec2 centre, float startDeg) {
        int steps = std::clamp(SegmentsFor(radius) / 4, 3, 90);
        for (int s = 0; s <= steps; ++s) {
            float t = Radians(startDeg + 90.0f * static_cast<float>(s) / static_cast<float>(steps));
            c.push_back(centre + Vec2{std::cos(t), std::sin(t)} * radius);
        }
    };
    // Corners run top right, bottom right, bottom left, top left, with y pointing down. Each arc's
    // end joins the next arc's start, which forms the straight sides.
    corner({x + w - radius, y + radius}, -90.0f);
    corner({x + w - radius, y + h - radius}, 0.0f);
    corner({x + radius, y + h - radius}, 90.0f);
    corner({x + radius, y + radius}, 180.0f);
    contours.push_back(std::move(c));
    open = false;
    return *this;
}

Path& Path::AddCapsule(Vec2 a, Vec2 b, float r) { return AddTaper(a, b, r, r); }

Path& Path::AddTaper(Vec2 a, Vec2 b, float ra, float rb) {
    Vec2 d = b - a;
    float len = d.Length();
    // Centres this close give no usable direction, so the larger disc stands for the whole shape.
    if (len < 1e-4f) return AddCircle(a, std::max(ra, rb));
    float base = std::atan2(d.y, d.x);
    // Tangent angle offset for unequal radii.
    float off = std::asin(std::clamp((ra - rb) / len, -0.99f, 0.99f));
    Contour c;
    int na = SegmentsFor(ra) / 2 + 2, nb = SegmentsFor(rb) / 2 + 2;
    // Both arcs run with increasing angle, so the contour keeps one winding. With equal radii the
    // offset is 0 and each end is a half circle.
    float a0 = base + kPi * 0.5f + off, a1 = base + kPi * 1.5f - off;
    for (int i = 0; i <= na; ++i) {
        float t = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(na);
        c.push_back(a + Vec2{std::cos(t), std::sin(t)} * ra);
    }
    float b0 = base - kPi * 0.5f - off, b1 = base + kPi * 0.5f + off;
    for (int i = 0; i <= nb; ++i) {
        float t = b0 + (b1 - b0) * static_cast<float>(i) / static_cast<float>(nb);
        c.push_back(b + Vec2{std::cos(t), std::sin(t)} * rb);
    }
    contours.push_back(std::move(c));
    open = false;
    return *this;
}

Path& Path::AddStar(Vec2 centre, float outer, float inner, int points, float rotationDeg) {
    Contour c;
    // Tips and notches alternate, starting with a tip pointing up; five points give ten vertices
    // 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        float t = Radians(rotationDeg - 90.0f + 180.0f * static_cast<float>(i) /
                                                    static_cast<float>(points));
        c.push_back(centre + Vec2{std::cos(t), std::sin(t)} * r);
    }
    contours.push_back(std::move(c));
    open = false;
    return *this;
}

Path& Path::Append(const Path& other) {
    for (const Contour& c : other.contours) contours.push_back(c);
    open = false;
    return *this;
}

// Affects contours already in the path too, so build a hole in its own path, reverse that, then
// Append it.
Path& Path::Reverse() {
    for (Contour& c : contours) std::reverse(c.begin(), c.end());
    return *this;
}

Path Path::Transformed(const Affine& m) const {
    Path out;
    out.contours.reserve(contours.size());
    for (const Contour& c : contours) {
        Contour t;
        t.reserve(c.size());
        for (Vec2 p : c) t.push_back(m.Apply(p));
        out.contours.push_back(std::move(t));
    }
    return out;
}

// Fewer than three points enclose no area. A two-point line therefore counts as empty here, though
// Stroke can still draw it.
bool Path::Empty() const {
    for (const Contour& c : contours)
        if (c.size() >= 3) return false;
    return true;
}

// With no points at all, lo stays above hi, so check for that before taking a size from the
// result.
void Path::Bounds(Vec2& lo, Vec2& hi) const {
    lo = {1e30f, 1e30f};
    hi = {-1e30f, -1e30f};
    for (const Contour& c : contours) {
        for (Vec2 p : c) {
            lo.x = std::min(lo.x, p.x);
            lo.y = std::min(lo.y, p.y);
            hi.x = std::max(hi.x, p.x);
            hi.y = std::max(hi.y, p.y);
        }
    }
}

namespace {

void AddSegmentQuad(Path& out, Vec2 p, Vec2 q, float hw) {
    Vec2 d = q - p;
    float len = d.Length();
    if (len < 1e-4f) return;
    Vec2 n{-d.y / len * hw, d.x / len * hw};
    Path::Contour c{p + n, q + n, q - n, p - n};
    // Overlapping pieces of opposite winding would cancel to zero and leave gaps in the stroke.
    MakePositive(c);
    out.AddPolygon(c);
}

void AddJoint(Path& out, Vec2 p, float hw) {
    Path disc;
    disc.AddCircle(p, hw);
    Path::Contour c = disc.Contours().front();
    MakePositive(c);
    out.AddPolygon(c);
}

}  // namespace

Path Stroke(const Path& path, float width, bool closed) {
    Path out;
    float hw = width * 0.5f;
    for (const Path::Contour& c : path.Contours()) {
        size_t n = c.size();
        if (n < 2) continue;
        // A closed triangle gets three quads, an open one two; both get three discs. The discs at
        // the ends of an open line act as round caps and extend it by half the width.
        size_t segs = closed ? n : n - 1;
        for (size_t i = 0; i < segs; ++i) AddSegmentQuad(out, c[i], c[(i + 1) % n], hw);
        for (size_t i = 0; i < n; ++i) AddJoint(out, c[i], hw);
    }
    return out;
}

Path StrokePolyline(const std::vector<Vec2>& points, float width) {
    Path p;
    p.AddPolygon(points);
    // AddPolygon only stores the points; passing false keeps the last one from being joined to the
    // first.
    return Stroke(p, width, false);
}

}  // namespace vex::art
