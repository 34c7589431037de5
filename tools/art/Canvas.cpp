/*
 * Composites, transforms, loads and saves images held as four floats per pixel, with the colour
 * already multiplied by alpha. Fill, FillShader and Draw blend alike: the source plus the
 * destination times one minus the source's alpha. Straight colour exists only at the borders: At
 * and SavePng divide alpha out, LoadPng multiplies it in. An operation that scales alpha must
 * scale the colour with it, or the later division gives wrong colours.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace vex::art {

// Starts fully transparent. The sizes are widened before multiplying, so the product is not
// computed in int.
Canvas::Canvas(int width, int height)
    : w(width), h(height), px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0.0f) {}

void Canvas::Fill(const Mask& mask, Color color, float opacity) {
    // The mask has its own origin and may stick out of the canvas, so only the overlap is visited;
    // without an overlap the loops do not run.
    int xs = std::max(0, mask.X0()), ys = std::max(0, mask.Y0());
    int xe = std::min(w, mask.X0() + mask.Width()), ye = std::min(h, mask.Y0() + mask.Height());
    for (int y = ys; y < ye; ++y) {
        for (int x = xs; x < xe; ++x) {
            // Coverage 0.5, colour alpha 1 and opacity 0.5 give a = 0.25; white over opaque black
            // then becomes 0.25 grey, and alpha stays 0.25 + 0.75 = 1.
            float a = mask.At(x, y) * color.a * opacity;
            if (a <= 0.0f) continue;
            float* p = Px(x, y);
            float k = 1.0f - a;
            p[0] = color.r * a + p[0] * k;
            p[1] = color.g * a + p[1] * k;
            p[2] = color.b * a + p[2] * k;
            p[3] = a + p[3] * k;
        }
    }
}

void Canvas::FillShader(const Mask& mask, const std::function<Color(float, float)>& shader) {
    int xs = std::max(0, mask.X0()), ys = std::max(0, mask.Y0());
    int xe = std::min(w, mask.X0() + mask.Width()), ye = std::min(h, mask.Y0() + mask.Height());
    for (int y = ys; y < ye; ++y) {
        for (int x = xs; x < xe; ++x) {
            float cov = mask.At(x, y);
            if (cov <= 0.0f) continue;
            Color c = shader(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Alpha is clamped so that k stays a valid weight; the shader's colour channels are
            // used as they come.
            float a = cov * std::clamp(c.a, 0.0f, 1.0f);
            float* p = Px(x, y);
            float k = 1.0f - a;
            p[0] = c.r * a + p[0] * k;
            p[1] = c.g * a + p[1] * k;
            p[2] = c.b * a + p[2] * k;
            p[3] = a + p[3] * k;
        }
    }
}

// Walks the destination pixels and looks each one up in the source, so enlarging or rotating
// leaves no holes.
void Canvas::Draw(const Canvas& src, const Affine& m, float opacity) {
    // Inverse of m for destination -> source lookups.
    float det = m.a * m.d - m.b * m.c;
    // A matrix that flattens the image has no inverse, so nothing is drawn and the divisions below
    // never see zero.
    if (std::fabs(det) < 1e-8f) return;
    Affine inv{m.d / det, -m.b / det, -m.c / det, m.a / det, 0, 0};
    // Undoes the move after the linear part is inverted: for a plain shift by 10, destination x
    // reads source x - 10.
    inv.tx = -(inv.a * m.tx + inv.c * m.ty);
    inv.ty = -(inv.b * m.tx + inv.d * m.ty);
    Vec2 corners[4] = {m.Apply({0, 0}), m.Apply({static_cast<float>(src.w), 0}),
                       m.Apply({0, static_cast<float>(src.h)}),
                       m.Apply({static_cast<float>(src.w), static_cast<float>(src.h)})};
    // Rotation or mirroring can make any corner the outermost one, so the bounds come from all
    // four.
    float lx = 1e30f, ly = 1e30f, hx = -1e30f, hy = -1e30f;
    for (Vec2 c : corners) {
        lx = std::min(lx, c.x);
        ly = std::min(ly, c.y);
        hx = std::max(hx, c.x);
        hy = std::max(hy, c.y);
    }
    int xs = std::max(0, static_cast<int>(std::floor(lx))), ys = std::max(0, static_cast<int>(std::floor(ly)));
    int xe = std::min(w, static_cast<int>(std::ceil(hx)) + 1), ye = std::min(h, static_cast<int>(std::ceil(hy)) + 1);
    auto sample = [&](int sx, int sy, int ch) -> float {
        // Outside the source counts as transparent, so its edges fade out instead of being
        // stretched.
        if (sx < 0 || sy < 0 || sx >= src.w || sy >= src.h) return 0.0f;
        return src.Px(sx, sy)[ch];
    };
    for (int y = ys; y < ye; ++y) {
        for (int x = xs; x < xe; ++x) {
            Vec2 s = inv.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // Samples sit at pixel centres: a source position of 3.5 gives fx = 3 and tx = 0,
            // exactly pixel 3. Floor is needed because a plain cast would round -0.3 up to 0.
            float fx = s.x - 0.5f, fy = s.y - 0.5f;
            int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
            float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
            float v[4];
            for (int ch = 0; ch < 4; ++ch) {
                float top = sample(ix, iy, ch) * (1 - tx) + sample(ix + 1, iy, ch) * tx;
                float bottom = sample(ix, iy + 1, ch) * (1 - tx) + sample(ix + 1, iy + 1, ch) * tx;
                v[ch] = (top * (1 - ty) + bottom * ty) * opacity;
            }
            if (v[3] <= 0.0f) continue;
            float* p = Px(x, y);
            float k = 1.0f - v[3];
            for (int ch = 0; ch < 4; ++ch) p[ch] = v[ch] + p[ch] * k;
        }
    }
}

void Canvas::MultiplyAlpha(float factor) {
    for (float& v : px) v *= factor;
}

void Canvas::Recolor(Color color) {
    for (size_t i = 0; i < px.size(); i += 4) {
        float a = px[i + 3];
        // The new colour is scaled by the kept alpha; its own alpha is ignored.
        px[i] = color.r * a;
        px[i + 1] = color.g * a;
        px[i + 2] = color.b * a;
    }
}

void Canvas::Desaturate(float amount) {
    for (size_t i = 0; i < px.size(); i += 4) {
        // The brightness is taken from premultiplied values and so already carries alpha. Opaque
        // red at amount 0.5 goes from (1, 0, 0) to (0.65, 0.15, 0.15).
        float l = 0.3f * px[i] + 0.59f * px[i + 1] + 0.11f * px[i + 2];
        for (size_t c = 0; c < 3; ++c) px[i + c] += (l - px[i + c]) * amount;
    }
}

Color Canvas::At(int x, int y) const {
    const float* p = Px(x, y);
    // Without alpha there is no colour to recover, and dividing would fail.
    if (p[3] <= 0.0f) return {0, 0, 0, 0};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

Mask Canvas::AlphaMask() const {
    Mask m(0, 0, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m.Ref(x, y) = Px(x, y)[3];
    return m;
}

bool Canvas::SavePng(const std::string& file) const {
    std::error_code ec;
    // The error code keeps this from throwing; if the folder is still missing, the PNG write below
    // fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        std::fprintf(stderr, "%s: cannot make a surface: %s\n", file.c_str(), SDL_GetError());
        return false;
    }
    auto* bytes = static_cast<uint8_t*>(s->pixels);
    auto to8 = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
        uint8_t* row = bytes + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
        for (int x = 0; x < w; ++x) {
            const float* p = Px(x, y);
            float a = std::clamp(p[3], 0.0f, 1.0f);
            uint8_t* o = row + x * 4;
            // Alpha this small rounds to 0 in 8 bits, so the pixel is written as plain zero
            // instead of dividing by almost nothing.
            if (a <= 0.5f / 255.0f) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            o[0] = to8(p[0] / a);
            o[1] = to8(p[1] / a);
            o[2] = to8(p[2] / a);
            o[3] = to8(a);
        }
    }
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "%s: cannot write PNG: %s\n", file.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

bool Canvas::LoadPng(const std::string& file, Canvas& out) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        std::fprintf(stderr, "%s: cannot read image: %s\n", file.c_str(), IMG_GetError());
        return false;
    }
    // Whatever the file's format, the bytes are r, g, b, a from here on. The raw surface is freed
    // before the check, so both outcomes release it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return false;
    // Replaced only once the image is decoded, so a failed load leaves the caller's canvas as it
    // was.
    out = Canvas(s->w, s->h);
    auto* bytes = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            uint8_t* i = bytes + static_cast<size_t>(y) * static_cast<size_t>(s->pitch) + x * 4;
            float a = static_cast<float>(i[3]) / 255.0f;
            float* p = out.Px(x, y);
            for (int c = 0; c < 3; ++c) p[c] = static_cast<float>(i[c]) / 255.0f * a;
            p[3] = a;
        }
    }
    SDL_FreeSurface(s);
    return true;
}

}  // namespace vex::art

namespace vex::art {

// Visits the whole canvas, unlike Fill, because the pixels outside the mask are the ones to be
// cleared.
void Canvas::ClipTo(const Mask& mask) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float c = mask.At(x, y);
            float* p = Px(x, y);
            for (int ch = 0; ch < 4; ++ch) p[ch] *= c;
        }
}

Canvas Canvas::Columns(int x0, int x1) const {
    x0 = std::clamp(x0, 0, w);
    // x1 is held at or above x0, so a reversed or outside range gives a canvas of zero width. On a
    // canvas 10 wide, 8 to 15 gives 2 columns.
    x1 = std::clamp(x1, x0, w);
    Canvas part(x1 - x0, h);
    if (part.w > 0)
        for (int y = 0; y < h; ++y) std::copy(Px(x0, y), Px(x0, y) + part.w * 4, part.Px(0, y));
    return part;
}

}  // namespace vex::art
