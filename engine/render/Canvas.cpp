#include "engine/render/Canvas.h"

#include <utility>

#include <algorithm>
#include <cmath>
#include <functional>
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

// A rectangle with its edges moved to the nearest whole output pixels. SDL's software renderer
// cuts a fractional copy or fill down to whole pixels (position and size truncated apart) while
// GL draws it exactly where it falls, so unsnapped the two place a scaled picture up to a pixel
// apart; on whole pixels both cover the pixels whose centres the rectangle holds.
SDL_FRect Snapped(const SDL_FRect& r) {
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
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

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mix8 = [t](Uint8 x, Uint8 y) {
        return Uint8(std::lround(float(x) + (float(y) - float(x)) * t));
    };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b),
             mix8(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// A convex polygon (output pixels) cut to a rectangle, texture coordinates and colours carried
// along, so SDL is only ever handed geometry inside its target. None when nothing is inside
// or a corner is not a finite number.
std::vector<SDL_Vertex> ClipPolygon(std::vector<SDL_Vertex> polygon, const SDL_Rect& clip) {
    for (const SDL_Vertex& v : polygon)
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return {};
    // Each edge keeps the side where inside(v) >= 0; inside is linear in the position.
    const float x0 = float(clip.x), y0 = float(clip.y);
    const float x1 = float(clip.x + clip.w), y1 = float(clip.y + clip.h);
    const std::function<float(const SDL_Vertex&)> edges[4] = {
        [x0](const SDL_Vertex& v) { return v.position.x - x0; },
        [x1](const SDL_Vertex& v) { return x1 - v.position.x; },
        [y0](const SDL_Vertex& v) { return v.position.y - y0; },
        [y1](const SDL_Vertex& v) { return y1 - v.position.y; },
    };
    std::vector<SDL_Vertex> out;
    for (const auto& inside : edges) {
        if (polygon.empty()) break;
        out.clear();
        for (size_t i = 0; i < polygon.size(); ++i) {
            const SDL_Vertex& a = polygon[i];
            const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
            float da = inside(a), db = inside(b);
            if (da >= 0) out.push_back(a);
            if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
        }
        polygon.swap(out);
    }
    return polygon;
}

// Only a picture from a file can be decoded again when it shows next.
bool DropsWhenUnseen(const std::weak_ptr<const Texture>& picture) {
    std::shared_ptr<const Texture> texture = picture.lock();
    return texture && texture->DropsCopyWhenUnseen() && !texture->Path().empty();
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
    ++frame_;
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
        const GpuCopy& copy = it->second;
        // Only a picture from a file can be decoded again when it shows next.
        const bool idle = dropIdle_ && !copy.path.empty() && copy.bytes >= kIdleBytes &&
                          frame_ - copy.lastUsed >= kIdleFrames;
        const bool unseen = copy.lastUsed != frame_ && DropsWhenUnseen(copy.picture);
        if (copy.owner.expired() || idle || unseen) {
            SDL_DestroyTexture(it->second.texture);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
    surfacesLast_ = std::move(surfacesNow_);
    surfacesNow_.clear();
}

bool Canvas::HoldsCopyOf(const Texture& texture) const {
    return copies_.count(texture.PixelsId()) > 0 ||
           copies_.count(texture.PixelsId() | (uint64_t(1) << 63)) > 0;
}

SDL_Rect Canvas::DrawableRect() const {
    if (!camera_ || clippedAway_) return {0, 0, 0, 0};
    return clips_.empty() ? viewportClip_ : clips_.back();
}

size_t Canvas::CopyBytes() const {
    size_t bytes = 0;
    for (const auto& [id, copy] : copies_) bytes += copy.bytes;
    return bytes;
}

std::vector<std::string> Canvas::LargestCopies(size_t count) const {
    std::vector<const GpuCopy*> all;
    for (const auto& [id, copy] : copies_) all.push_back(&copy);
    const size_t kept = std::min(count, all.size());
    std::partial_sort(all.begin(), all.begin() + ptrdiff_t(kept), all.end(),
                      [](const GpuCopy* a, const GpuCopy* b) { return a->bytes > b->bytes; });
    std::vector<std::string> named;
    for (size_t i = 0; i < kept; ++i) {
        named.push_back((all[i]->path.empty() ? "(made)" : all[i]->path) + " " +
                        std::to_string(all[i]->bytes / 1024) + " KiB");
    }
    return named;
}

SDL_Texture* Canvas::Upload(const Texture& texture) {
    auto it = copies_.find(texture.PixelsId());
    if (it != copies_.end()) {
        it->second.lastUsed = frame_;
        // A texture sharing the pixels of one drawn before: the copy is there already.
        if ((releasePixels_ || texture.PixelsWereReleased()) && texture.HoldsPixels())
            texture.ReleasePixels();
        return it->second.texture;
    }
    if (!texture.Surface()) return nullptr;
    SDL_Texture* gpu = SDL_CreateTextureFromSurface(renderer_, texture.Surface());
    if (!gpu) {
        Log::Warning("Texture " + texture.Path() + " cannot be uploaded: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    copies_[texture.PixelsId()] = {texture.PixelsOwner(), gpu, texture.PixelBytes(), texture.Path(),
                                   frame_, texture.weak_from_this()};
    // Pixels decoded again for this canvas after the window let go of them go again too.
    if (releasePixels_ || texture.PixelsWereReleased()) texture.ReleasePixels();
    return gpu;
}

SDL_Texture* Canvas::UploadWhole(const Texture& texture) {
    // Keyed apart from the kept part's copy: the top bit is never set in a texture's id.
    const uint64_t key = texture.PixelsId() | (uint64_t(1) << 63);
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Surface* kept = texture.Surface();
    if (!kept) return nullptr;
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!whole) return nullptr;
    SDL_FillRect(whole, nullptr, 0);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(kept, &mode);
    SDL_SetSurfaceBlendMode(kept, SDL_BLENDMODE_NONE);
    SDL_Rect at{texture.SurfaceOffset().x, texture.SurfaceOffset().y, kept->w, kept->h};
    SDL_BlitSurface(kept, nullptr, whole, &at);
    SDL_SetSurfaceBlendMode(kept, mode);
    SDL_Texture* gpu = SDL_CreateTextureFromSurface(renderer_, whole);
    SDL_FreeSurface(whole);
    if (!gpu) return nullptr;
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    copies_[key] = {texture.PixelsOwner(), gpu,
                    size_t(texture.Width()) * size_t(texture.Height()) * 4, texture.Path(), frame_,
                    texture.weak_from_this()};
    if (releasePixels_ || texture.PixelsWereReleased()) texture.ReleasePixels();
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
        DrawPolygon(
            gpu, texture, part, toOutput, size, pivot, style,
            FillPolygon(style.fillMode, std::min(style.fillAmount, 1.0f), style.fillInvert));
        return;
    }
    // The quad's axes and centre in output pixels (y down).
    Vec2 ex = toOutput.ApplyVector({size.x, 0});
    Vec2 ey = toOutput.ApplyVector({0, size.y});
    float w = ex.Length(), h = ey.Length();
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
    Vec3 centre = toOutput.Apply({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0});
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return;
    // Unmirrored, local y up maps to output y down, which makes the determinant negative.
    bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
    double angle = std::atan2(ex.y, ex.x) * 180.0 / std::numbers::pi;
    if (std::abs(angle) < 1e-3) angle = 0;
    int flip = (style.flipX ? SDL_FLIP_HORIZONTAL : 0) |
               ((style.flipY != mirrored) ? SDL_FLIP_VERTICAL : 0);

    // Only the part that holds visible pixels is drawn, at the place it has in the whole quad
    // (mirrored with the flips); the rotation keeps turning about the whole quad's centre.
    SDL_Rect opaque = Intersect(part, texture.OpaqueBounds());
    if (opaque.w <= 0 || opaque.h <= 0) return;
    const SDL_Rect& clip = clips_.empty() ? viewportClip_ : clips_.back();
    // A quad much larger than the target (SDL scales a copy into a buffer of its full size
    // first) goes through geometry cut to the target, unless it is upright at one texel per
    // pixel: the plain copy below cuts that one to the target in whole pixels, and stays exact
    // where SDL's triangle filler drifts across a picture far wider than the screen.
    const bool unscaledUpright = angle == 0 && std::abs(w - float(part.w)) < kUnscaledEpsilon &&
                                 std::abs(h - float(part.h)) < kUnscaledEpsilon;
    if (!unscaledUpright && (w > 2.0f * float(outputWidth_) || h > 2.0f * float(outputHeight_))) {
        DrawPolygon(gpu, texture, part, toOutput, size, pivot, style,
                    {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        return;
    }

    SDL_Color tint = ToSdl(style.tint);
    SDL_SetTextureColorMod(gpu, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(gpu, tint.a);
    // Trimmed margins in texture pixels, mirrored with the flips.
    int left = opaque.x - part.x, top = opaque.y - part.y;
    int right = part.x + part.w - opaque.x - opaque.w,
        bottom = part.y + part.h - opaque.y - opaque.h;
    if (flip & SDL_FLIP_HORIZONTAL) std::swap(left, right);
    if (flip & SDL_FLIP_VERTICAL) std::swap(top, bottom);

    if (unscaledUpright) {
        // One texture pixel per output pixel: whole pixels, so SDL takes its plain copy. The
        // quad's edges land on the pixel boundaries nearest to where they fall.
        double x0 = std::round(double(centre.x) - part.w / 2.0) + left;
        double y0 = std::round(double(centre.y) - part.h / 2.0) + top;
        // Cut to the target in whole pixels; a flipped picture cuts from the mirrored side.
        double cx0 = std::max(x0, double(clip.x)), cy0 = std::max(y0, double(clip.y));
        double cx1 = std::min(x0 + opaque.w, double(clip.x + clip.w));
        double cy1 = std::min(y0 + opaque.h, double(clip.y + clip.h));
        if (cx1 <= cx0 || cy1 <= cy0) return;
        int cutL = int(cx0 - x0), cutT = int(cy0 - y0);
        int cutR = int(x0 + opaque.w - cx1), cutB = int(y0 + opaque.h - cy1);
        SDL_Rect from = opaque;
        from.x += (flip & SDL_FLIP_HORIZONTAL) ? cutR : cutL;
        from.y += (flip & SDL_FLIP_VERTICAL) ? cutB : cutT;
        from.w -= cutL + cutR;
        from.h -= cutT + cutB;
        SDL_Rect to{int(cx0), int(cy0), from.w, from.h};
        from.x -= texture.SurfaceOffset().x;  // the kept pixels of a trimmed texture
        from.y -= texture.SurfaceOffset().y;
        if (flip == 0)
            SDL_RenderCopy(renderer_, gpu, &from, &to);
        else
            SDL_RenderCopyEx(renderer_, gpu, &from, &to, 0, nullptr, SDL_RendererFlip(flip));
        ++drawCount_;
        return;
    }

    // Output pixels per texture pixel along the quad's axes.
    float sx = w / float(part.w), sy = h / float(part.h);
    SDL_FRect dst{centre.x - w / 2 + float(left) * sx, centre.y - h / 2 + float(top) * sy,
                  float(opaque.w) * sx, float(opaque.h) * sy};
    SDL_FPoint pivotInDst{centre.x - dst.x, centre.y - dst.y};
    part = opaque;
    if (angle == 0 && flip == 0) {
        // Scaled but upright: only the texture pixels that reach the target are copied, with
        // the destination kept exactly where those pixels fall in the whole quad.
        float vx0 = std::max(dst.x, float(clip.x)), vy0 = std::max(dst.y, float(clip.y));
        float vx1 = std::min(dst.x + dst.w, float(clip.x + clip.w));
        float vy1 = std::min(dst.y + dst.h, float(clip.y + clip.h));
        if (!(vx1 > vx0) || !(vy1 > vy0)) return;
        int u0 = std::clamp(int(std::floor((vx0 - dst.x) / sx)), 0, part.w);
        int v0 = std::clamp(int(std::floor((vy0 - dst.y) / sy)), 0, part.h);
        int u1 = std::clamp(int(std::ceil((vx1 - dst.x) / sx)), u0, part.w);
        int v1 = std::clamp(int(std::ceil((vy1 - dst.y) / sy)), v0, part.h);
        if (u1 <= u0 || v1 <= v0) return;
        if (u0 != 0 || v0 != 0 || u1 != part.w || v1 != part.h) {
            dst = {dst.x + float(u0) * sx, dst.y + float(v0) * sy, float(u1 - u0) * sx,
                   float(v1 - v0) * sy};
            part = {part.x + u0, part.y + v0, u1 - u0, v1 - v0};
        }
        part.x -= texture.SurfaceOffset().x;
        part.y -= texture.SurfaceOffset().y;
        dst = Snapped(dst);
        if (!(dst.w > 0) || !(dst.h > 0)) return;
        SDL_RenderCopyF(renderer_, gpu, &part, &dst);
    } else {
        part.x -= texture.SurfaceOffset().x;
        part.y -= texture.SurfaceOffset().y;
        // The turn stays about the quad's own centre, wherever the snapped edges fall.
        dst = Snapped(dst);
        if (!(dst.w > 0) || !(dst.h > 0)) return;
        pivotInDst = {centre.x - dst.x, centre.y - dst.y};
        SDL_RenderCopyExF(renderer_, gpu, &part, &dst, angle, &pivotInDst, SDL_RendererFlip(flip));
    }
    ++drawCount_;
}

void Canvas::DrawPolygon(SDL_Texture* gpu, const Texture& texture, const SDL_Rect& src,
                         const Affine2& toOutput, Vec2 size, Vec2 pivot, const DrawStyle& style,
                         const std::vector<Vec2>& polygon) {
    SDL_Color tint = ToSdl(style.tint);
    float tw = float(texture.Width()), th = float(texture.Height());
    // A trimmed texture goes through geometry as the whole picture: SDL's software renderer
    // turns some geometry back into copies, which must see the margins where they were.
    if (texture.Trimmed()) gpu = UploadWhole(texture);
    if (!gpu) return;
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
    vertices = ClipPolygon(std::move(vertices), clips_.empty() ? viewportClip_ : clips_.back());
    if (vertices.size() < 3) return;
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.push_back(0);
        indices.push_back(int(i));
        indices.push_back(int(i + 1));
    }
    if (gpu) {
        SDL_SetTextureColorMod(gpu, 255, 255, 255);
        SDL_SetTextureAlphaMod(gpu, 255);
    }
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
    std::vector<SDL_Vertex> vertices(4);
    for (int i = 0; i < 4; ++i) {
        Vec3 out = toOutput.Apply(
            {(corners[i].x - pivot.x) * size.x, (corners[i].y - pivot.y) * size.y, 0});
        vertices[size_t(i)] = {{out.x, out.y}, c, {0, 0}};
    }
    const SDL_Rect& clip = clips_.empty() ? viewportClip_ : clips_.back();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (toOutput.b == 0 && toOutput.c == 0) {
        // Cut to the target first: SDL's rasterisers take whole-pixel integers.
        float x0 =
            std::max(std::min(vertices[0].position.x, vertices[2].position.x), float(clip.x));
        float y0 =
            std::max(std::min(vertices[0].position.y, vertices[2].position.y), float(clip.y));
        float x1 = std::min(std::max(vertices[0].position.x, vertices[2].position.x),
                            float(clip.x + clip.w));
        float y1 = std::min(std::max(vertices[0].position.y, vertices[2].position.y),
                            float(clip.y + clip.h));
        if (!(x1 > x0) || !(y1 > y0)) return;
        SDL_FRect r = Snapped({x0, y0, x1 - x0, y1 - y0});
        if (!(r.w > 0) || !(r.h > 0)) return;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
    } else {
        vertices = ClipPolygon(std::move(vertices), clip);
        if (vertices.size() < 3) return;
        std::vector<int> indices;
        for (size_t i = 1; i + 1 < vertices.size(); ++i) {
            indices.push_back(0);
            indices.push_back(int(i));
            indices.push_back(int(i + 1));
        }
        SDL_RenderGeometry(renderer_, nullptr, vertices.data(), int(vertices.size()),
                           indices.data(), int(indices.size()));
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
