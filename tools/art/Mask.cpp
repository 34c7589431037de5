/*
 * Rasterises paths into per-pixel coverage from 0 to 1 and combines the results. Fill sweeps
 * sorted edges down the canvas, and its mask stores only the path's bounding box clipped to the
 * canvas. The set operations address pixels by canvas position, so masks with different boxes can
 * be combined.
 */
#include "Mask.h"

#include <algorithm>
#include <cmath>

namespace vex::art {
namespace {

// Sample lines per pixel row; vertical coverage therefore moves in steps of 1/5, while horizontal
// coverage is exact.
constexpr int kSubRows = 5;

// `dir` is 1 where the contour ran downwards and -1 where it ran upwards, since the end points are
// reordered.
struct Edge {
    float yTop, yBottom;  // yTop < yBottom
    float xAtTop, slope;  // dx per dy
    int dir;
};

// For xa = 1.25, xb = 3.5 and weight 0.2, cells 1, 2 and 3 gain 0.15, 0.2 and 0.1.
void AddSpan(float* row, int width, float xa, float xb, float weight) {
    xa = std::max(xa, 0.0f);
    xb = std::min(xb, static_cast<float>(width));
    if (xb <= xa) return;
    int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
    if (ia == ib) {
        row[ia] += (xb - xa) * weight;
        return;
    }
    row[ia] += (static_cast<float>(ia + 1) - xa) * weight;
    for (int i = ia + 1; i < ib; ++i) row[i] += weight;
    if (ib < width) row[ib] += (xb - static_cast<float>(ib)) * weight;
}

}  // namespace

// `cov` is sized from the clamped members, so w and h must be declared before it.
Mask::Mask(int x0_, int y0_, int w_, int h_)
    : x0(x0_), y0(y0_), w(std::max(w_, 0)), h(std::max(h_, 0)),
      cov(static_cast<size_t>(w) * static_cast<size_t>(h), 0.0f) {}

Mask Mask::Fill(const Path& path, int canvasW, int canvasH) {
    if (path.Empty()) return Mask();
    Vec2 lo, hi;
    path.Bounds(lo, hi);
    int bx0 = std::max(0, static_cast<int>(std::floor(lo.x)));
    int by0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    int bx1 = std::min(canvasW, static_cast<int>(std::ceil(hi.x)) + 1);
    int by1 = std::min(canvasH, static_cast<int>(std::ceil(hi.y)) + 1);
    if (bx1 <= bx0 || by1 <= by0) return Mask();
    Mask m(bx0, by0, bx1 - bx0, by1 - by0);

    std::vector<Edge> edges;
    for (const Path::Contour& c : path.Contours()) {
        size_t n = c.size();
        if (n < 3) continue;
        for (size_t i = 0; i < n; ++i) {
            Vec2 p = c[i], q = c[(i + 1) % n];
            // A horizontal edge encloses nothing between sample lines and would divide by zero in
            // the slope.
            if (p.y == q.y) continue;
            int dir = q.y > p.y ? 1 : -1;
            if (dir < 0) std::swap(p, q);
            edges.push_back({p.y, q.y, p.x, (q.x - p.x) / (q.y - p.y), dir});
        }
    }
    // Sorting by top lets `next` move only forwards during the sweep.
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.yTop < b.yTop; });

    // Points into `edges`, which must not grow from here on.
    std::vector<const Edge*> active;
    std::vector<std::pair<float, int>> crossings;
    size_t next = 0;
    std::vector<float> row(static_cast<size_t>(m.w) + 1);
    const float weight = 1.0f / kSubRows;
    for (int y = by0; y < by1; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        for (int s = 0; s < kSubRows; ++s) {
            // Samples sit mid-band: row 10 is read at 10.1, 10.3, 10.5, 10.7 and 10.9.
            float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubRows;
            while (next < edges.size() && edges[next].yTop <= sy) active.push_back(&edges[next++]);
            crossings.clear();
            size_t keep = 0;
            // Drops finished edges in place; `keep` never passes the read position, so no unread
            // entry is overwritten.
            for (const Edge* e : active) {
                if (e->yBottom <= sy) continue;
                active[keep++] = e;
                if (e->yTop <= sy)
                    crossings.push_back({e->xAtTop + (sy - e->yTop) * e->slope, e->dir});
            }
            active.resize(keep);
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            float start = 0.0f;
            // Non-zero winding: two overlapping contours of the same direction count 0, 1, 2, 1, 0
            // and give one span, while opposite directions cut a hole.
            for (const auto& [x, dir] : crossings) {
                int before = winding;
                winding += dir;
                if (before == 0 && winding != 0) start = x;
                if (before != 0 && winding == 0)
                    AddSpan(row.data(), m.w, start - static_cast<float>(bx0),
                            x - static_cast<float>(bx0), weight);
            }
        }
        float* dst = &m.cov[static_cast<size_t>((y - by0) * m.w)];
        // Rounding can push the five weights slightly above 1.
        for (int x = 0; x < m.w; ++x) dst[x] = std::min(1.0f, row[static_cast<size_t>(x)]);
    }
    return m;
}

Mask Mask::Intersect(const Mask& other) const {
    Mask out = *this;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.cov[static_cast<size_t>(y * w + x)] *= other.At(x0 + x, y0 + y);
    return out;
}

// Keeps this mask's box, so `At` is also asked about pixels outside the other's box.
Mask Mask::Subtract(const Mask& other) const {
    Mask out = *this;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.cov[static_cast<size_t>(y * w + x)] *= 1.0f - other.At(x0 + x, y0 + y);
    return out;
}

Mask Mask::Union(const Mask& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    int nx0 = std::min(x0, other.x0), ny0 = std::min(y0, other.y0);
    int nx1 = std::max(x0 + w, other.x0 + other.w), ny1 = std::max(y0 + h, other.y0 + other.h);
    Mask out(nx0, ny0, nx1 - nx0, ny1 - ny0);
    for (int y = ny0; y < ny1; ++y)
        for (int x = nx0; x < nx1; ++x) out.Ref(x, y) = std::max(At(x, y), other.At(x, y));
    return out;
}

// Nothing is clamped here; a factor within 0..1 keeps coverage in range.
Mask Mask::Scaled(float factor) const {
    Mask out = *this;
    for (float& c : out.cov) c *= factor;
    return out;
}

}  // namespace vex::art
