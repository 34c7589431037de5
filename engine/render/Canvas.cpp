#include "engine/render/Canvas.h"

#include <tuple>
#include <utility>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace vex {

namespace {

Uint8 Channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

Affine2 LetterboxMatrix(const Letterbox& fit) {
    Affine2 m;
    m.a = fit.scale;
    m.d = fit.scale;
    m.tx = fit.offsetX;
    m.ty = fit.offsetY;
    return m;
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &r)) return {a.x, a.y, 0, 0};
    return r;
}

// Output pixels covering a float rectangle: edges round to the nearest pixel boundary, as the
// rasterisers fill pixels whose centre is inside.
SDL_Rect PixelBounds(float x0, float y0, float x1, float y1) {
    int l = int(std::lround(std::min(x0, x1))), r = int(std::lround(std::max(x0, x1)));
    int t = int(std::lround(std::min(y0, y1))), b = int(std::lround(std::max(y0, y1)));
    return {l, t, r - l, b - t};
}

// The part of the unit quad (u right, v up) that a fill keeps, as a convex polygon.
std::vector<Vec2> FillPolygon(FillMode mode, float amount, bool invert) {
    switch (mode) {
        case FillMode::Horizontal:
            if (invert) return {{1 - amount, 0}, {1, 0}, {1, 1}, {1 - amount, 1}};
            return {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
        case FillMode::Vertical:
            if (invert) return {{0, 1 - amount}, {1, 1 - amount}, {1, 1}, {0, 1}};
            return {{0, 0}, {1, 0}, {1, amount}, {0, amount}};
        case FillMode::Radial360:
            break;
    }
    // A fan from the centre: 12 o'clock, the corners passed, then the point at the sweep's end,
    // with angles taken in the unit square (so a quarter fill is exactly a quadrant).
    std::vector<Vec2> fan{{0.5f, 0.5f}, {0.5f, 1}};
    const Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};  // at 45°, 135°, 225°, 315°
    float sweep = amount * 360;
    for (int i = 0; i < 4; ++i)
        if (45.0f + 90.0f * float(i) < sweep) fan.push_back(corners[i]);
    float rad = sweep * std::numbers::pi_v<float> / 180;
    float dx = std::sin(rad), dy = std::cos(rad);
    float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    fan.push_back({0.5f + dx * t, 0.5f + dy * t});
    if (invert)
        for (Vec2& p : fan) p.x = 1 - p.x;
    return fan;
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer) {}

Canvas::~Canvas() {
    for (auto& [id, copy] : copies_) SDL_DestroyTexture(copy.texture);
}

void Canvas::BeginFrame() {
    outputWidth_ = Screen::DesignWidth;
    outputHeight_ = Screen::DesignHeight;
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    fit_ = Letterbox::Fit(float(outputWidth_), float(outputHeight_));
    drawCount_ = 0;
    camera_ = nullptr;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void Canvas::SetCamera(const Camera* camera) {
    camera_ = camera;
    clips_.clear();
    if (!camera) {
        worldToDesign_ = {};
        viewportClip_ = {0, 0, 0, 0};
        ApplyClip();
        return;
    }
    worldToDesign_ = camera->WorldToDesignMatrix();
    Rect px = camera->PixelRect();
    SDL_Rect output{0, 0, outputWidth_, outputHeight_};
    viewportClip_ = Intersect(
        output, PixelBounds(fit_.offsetX + px.x * fit_.scale, fit_.offsetY + px.y * fit_.scale,
                            fit_.offsetX + (px.x + px.width) * fit_.scale,
                            fit_.offsetY + (px.y + px.height) * fit_.scale));
    ApplyClip();
    if (camera->clearFlags == CameraClear::SolidColor) {
        SDL_Color c = ToSdl(camera->backgroundColor);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, &viewportClip_);
    }
}

void Canvas::EndFrame() {
    camera_ = nullptr;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
    surfacesLast_ = std::move(surfacesNow_);
    surfacesNow_.clear();
}

SDL_Texture* Canvas::Upload(const Texture& texture) {
    auto it = copies_.find(texture.Id());
    if (it != copies_.end()) return it->second.texture;
    if (!texture.Surface()) return nullptr;
    SDL_Texture* gpu = SDL_CreateTextureFromSurface(renderer_, texture.Surface());
    if (!gpu) {
        Log::Warning("Texture " + texture.Path() + " cannot be uploaded: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    copies_[texture.Id()] = {texture.weak_from_this(), gpu};
    return gpu;
}

void Canvas::DrawTexture(const Texture& texture, const SDL_Rect* src, const Affine2& matrix,
                         Vec2 size, Vec2 pivot, const DrawStyle& style) {
    if (!camera_ || clippedAway_ || style.tint.a <= 0 || style.fillAmount <= 0) return;
    SDL_Texture* gpu = Upload(texture);
    if (!gpu) return;
    SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
    SDL_Rect part = src ? Intersect(whole, *src) : whole;
    if (part.w <= 0 || part.h <= 0) return;

    Affine2 toOutput = LetterboxMatrix(fit_) * worldToDesign_ * matrix;
    if (style.fillAmount < 1) {
        DrawFilled(gpu, texture, part, toOutput, size, pivot, style);
        return;
    }
    // The quad's axes and centre in output pixels (y down).
    Vec2 ex = toOutput.ApplyVector({size.x, 0});
    Vec2 ey = toOutput.ApplyVector({0, size.y});
    float w = ex.Length(), h = ey.Length();
    if (!(w > 0) || !(h > 0)) return;
    Vec3 centre = toOutput.Apply({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0});
    // Unmirrored, local y up maps to output y down, which makes the determinant negative.
    bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
    double angle = std::atan2(ex.y, ex.x) * 180.0 / std::numbers::pi;
    if (std::abs(angle) < 1e-3) angle = 0;
    int flip = (style.flipX ? SDL_FLIP_HORIZONTAL : 0) |
               ((style.flipY != mirrored) ? SDL_FLIP_VERTICAL : 0);

    SDL_Color tint = ToSdl(style.tint);
    SDL_SetTextureColorMod(gpu, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(gpu, tint.a);
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    // Only the part that holds visible pixels is drawn, at the place it has in the whole quad
    // (mirrored with the flips); the rotation keeps turning about the whole quad's centre.
    SDL_Rect opaque = Intersect(part, texture.OpaqueBounds());
    if (opaque.w <= 0 || opaque.h <= 0) return;
    SDL_FPoint pivotInDst{w / 2, h / 2};
    if (opaque.x != part.x || opaque.y != part.y || opaque.w != part.w || opaque.h != part.h) {
        float x0 = float(opaque.x - part.x) / float(part.w);
        float x1 = float(opaque.x + opaque.w - part.x) / float(part.w);
        float y0 = float(opaque.y - part.y) / float(part.h);
        float y1 = float(opaque.y + opaque.h - part.y) / float(part.h);
        if (flip & SDL_FLIP_HORIZONTAL) std::tie(x0, x1) = std::pair(1 - x1, 1 - x0);
        if (flip & SDL_FLIP_VERTICAL) std::tie(y0, y1) = std::pair(1 - y1, 1 - y0);
        SDL_FRect trimmed{dst.x + x0 * w, dst.y + y0 * h, (x1 - x0) * w, (y1 - y0) * h};
        pivotInDst = {dst.x + w / 2 - trimmed.x, dst.y + h / 2 - trimmed.y};
        dst = trimmed;
        part = opaque;
    }
    if (angle == 0 && flip == 0)
        SDL_RenderCopyF(renderer_, gpu, &part, &dst);
    else
        SDL_RenderCopyExF(renderer_, gpu, &part, &dst, angle, &pivotInDst, SDL_RendererFlip(flip));
    ++drawCount_;
}

void Canvas::DrawFilled(SDL_Texture* gpu, const Texture& texture, const SDL_Rect& src,
                        const Affine2& toOutput, Vec2 size, Vec2 pivot, const DrawStyle& style) {
    float amount = std::min(style.fillAmount, 1.0f);
    std::vector<Vec2> polygon = FillPolygon(style.fillMode, amount, style.fillInvert);
    SDL_Color tint = ToSdl(style.tint);
    float tw = float(texture.Width()), th = float(texture.Height());
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(polygon.size());
    for (Vec2 p : polygon) {
        Vec3 out = toOutput.Apply({(p.x - pivot.x) * size.x, (p.y - pivot.y) * size.y, 0});
        float u = style.flipX ? 1 - p.x : p.x;
        float v = style.flipY ? p.y : 1 - p.y;  // texture rows run downwards
        vertices.push_back(
            {{out.x, out.y},
             tint,
             {(float(src.x) + u * float(src.w)) / tw, (float(src.y) + v * float(src.h)) / th}});
    }
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.push_back(0);
        indices.push_back(int(i));
        indices.push_back(int(i + 1));
    }
    SDL_SetTextureColorMod(gpu, 255, 255, 255);
    SDL_SetTextureAlphaMod(gpu, 255);
    SDL_RenderGeometry(renderer_, gpu, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
    ++drawCount_;
}

void Canvas::DrawSprite(const Sprite& sprite, const Affine2& matrix, Vec2 size,
                        const DrawStyle& style) {
    if (!sprite.texture) return;
    DrawTexture(*sprite.texture, sprite.rect ? &*sprite.rect : nullptr, matrix, size, sprite.pivot,
                style);
}

void Canvas::DrawRect(const Affine2& matrix, Vec2 size, Vec2 pivot, Color color) {
    if (!camera_ || clippedAway_ || color.a <= 0) return;
    Affine2 toOutput = LetterboxMatrix(fit_) * worldToDesign_ * matrix;
    SDL_Color c = ToSdl(color);
    Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        Vec3 out = toOutput.Apply(
            {(corners[i].x - pivot.x) * size.x, (corners[i].y - pivot.y) * size.y, 0});
        vertices[i] = {{out.x, out.y}, c, {0, 0}};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (toOutput.b == 0 && toOutput.c == 0) {
        SDL_FRect r{std::min(vertices[0].position.x, vertices[2].position.x),
                    std::min(vertices[0].position.y, vertices[2].position.y),
                    std::abs(vertices[2].position.x - vertices[0].position.x),
                    std::abs(vertices[2].position.y - vertices[0].position.y)};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
    } else {
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6);
    }
    ++drawCount_;
}

void Canvas::DrawSurface(const std::shared_ptr<SDL_Surface>& surface, const Affine2& matrix,
                         Vec2 size, Vec2 pivot, const DrawStyle& style) {
    if (!surface) return;
    std::shared_ptr<Texture> texture;
    if (auto it = surfacesNow_.find(surface.get()); it != surfacesNow_.end()) {
        texture = it->second;
    } else {
        auto last = surfacesLast_.find(surface.get());
        texture = last != surfacesLast_.end() ? last->second : Texture::FromSurface(surface);
        surfacesNow_[surface.get()] = texture;
    }
    DrawTexture(*texture, nullptr, matrix, size, pivot, style);
}

void Canvas::PushClip(Vec2 worldMin, Vec2 worldMax) {
    Affine2 toOutput = LetterboxMatrix(fit_) * worldToDesign_;
    Vec3 a = toOutput.Apply({worldMin.x, worldMin.y, 0});
    Vec3 b = toOutput.Apply({worldMax.x, worldMax.y, 0});
    SDL_Rect outer = clips_.empty() ? viewportClip_ : clips_.back();
    clips_.push_back(Intersect(outer, PixelBounds(a.x, a.y, b.x, b.y)));
    ApplyClip();
}

void Canvas::PushClip(const Affine2& matrix, Vec2 localMin, Vec2 localMax) {
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (Vec2 p :
         {localMin, Vec2{localMax.x, localMin.y}, localMax, Vec2{localMin.x, localMax.y}}) {
        Vec3 w = matrix.Apply({p.x, p.y, 0});
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    PushClip(lo, hi);
}

void Canvas::PopClip() {
    if (clips_.empty()) {
        Log::Warning("Canvas::PopClip without a PushClip");
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

void Canvas::PopClipsTo(size_t depth) {
    if (clips_.size() <= depth) return;
    clips_.resize(depth);
    ApplyClip();
}

void Canvas::ApplyClip() {
    const SDL_Rect& clip = clips_.empty() ? viewportClip_ : clips_.back();
    clippedAway_ = clip.w <= 0 || clip.h <= 0;
    if (!clippedAway_) SDL_RenderSetClipRect(renderer_, &clip);
}

Vec2 Canvas::WorldToOutput(Vec3 world) const {
    return (LetterboxMatrix(fit_) * worldToDesign_).Apply(world).xy();
}

float Canvas::OutputScale(const Affine2& matrix) const {
    return (LetterboxMatrix(fit_) * worldToDesign_ * matrix).ApplyVector({0, 1}).Length();
}

}  // namespace vex
