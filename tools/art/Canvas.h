#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Color.h"
#include "Mask.h"

namespace vex::art {

// An RGBA image in premultiplied float, composited source-over.
class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return w; }
    int Height() const { return h; }

    void Fill(const Mask& mask, Color color, float opacity = 1.0f);
    void Fill(const Path& path, Color color, float opacity = 1.0f) {
        Fill(Mask::Fill(path, w, h), color, opacity);
    }
    // Per-pixel colour (pixel centre coordinates), e.g. gradients and noise.
    void FillShader(const Mask& mask, const std::function<Color(float x, float y)>& shader);
    // Composites `src` placed by `m` (source pixel -> this canvas), bilinear.
    void Draw(const Canvas& src, const Affine& m, float opacity = 1.0f);
    void MultiplyAlpha(float factor);
    // Multiplies every pixel by the mask (outside the mask becomes transparent).
    void ClipTo(const Mask& mask);
    // Keeps alpha, replaces colour (silhouettes).
    void Recolor(Color color);
    void Desaturate(float amount);

    Color At(int x, int y) const;  // straight colour
    Mask AlphaMask() const;
    // The columns x0 .. x1 - 1 (within the canvas) as a canvas of their own, pixel for pixel.
    Canvas Columns(int x0, int x1) const;

    // Writes an 8-bit RGBA PNG, creating parent folders; returns false with a message on stderr.
    bool SavePng(const std::string& file) const;
    static bool LoadPng(const std::string& file, Canvas& out);

private:
    float* Px(int x, int y) { return &px[static_cast<size_t>((y * w + x) * 4)]; }
    const float* Px(int x, int y) const { return &px[static_cast<size_t>((y * w + x) * 4)]; }

    int w, h;
    std::vector<float> px;
};

}  // namespace vex::art
