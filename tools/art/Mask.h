#pragma once

#include <vector>

#include "Path.h"

namespace vex::art {

// Anti-aliased coverage (0..1 per pixel) over a rectangle of a canvas; pixels outside the
// rectangle have coverage 0.
class Mask {
public:
    Mask() = default;
    Mask(int x0, int y0, int w, int h);

    // Non-zero fill of `path` clipped to a canvas of canvasW x canvasH pixels. Coverage is exact
    // across x and sampled at 5 sub-rows per pixel row.
    static Mask Fill(const Path& path, int canvasW, int canvasH);

    float At(int x, int y) const {
        if (x < x0 || y < y0 || x >= x0 + w || y >= y0 + h) return 0.0f;
        return cov[static_cast<size_t>((y - y0) * w + (x - x0))];
    }
    float& Ref(int x, int y) { return cov[static_cast<size_t>((y - y0) * w + (x - x0))]; }

    // this * other (clip).
    Mask Intersect(const Mask& other) const;
    // this * (1 - other) (cut away).
    Mask Subtract(const Mask& other) const;
    // max(this, other).
    Mask Union(const Mask& other) const;
    Mask Scaled(float factor) const;

    int X0() const { return x0; }
    int Y0() const { return y0; }
    int Width() const { return w; }
    int Height() const { return h; }
    bool Empty() const { return w <= 0 || h <= 0; }

private:
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<float> cov;
};

}  // namespace vex::art
