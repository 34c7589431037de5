/*
 * Turns a world into flat lists of SDL copies once, then replays those lists on every Frame. The
 * constructor walks the sorted cameras, reduces their drawables to a texture, size, pivot, flip
 * and tint, and passes them through Upload and Place. Frame reads clears_ and passes_ by the same
 * index, so each camera must add one entry to both. Later changes in the world are not seen. The
 * destructor destroys the uploaded textures, so the renderer must outlive this object.
 */
#include "DrawFloor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITextRenderer.h"
#include "engine/ui/UITexture.h"

namespace {

Uint8 Channel(float v) {
    // Clamped before the cast, as a Uint8 would wrap: 1.2 * 255 = 306 would come out as 50.
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Where the canvas puts a quad of `size` local units hung at `pivot`, in output pixels of a
// 1280×720 target: the trimmed part of `texture` (in the kept pixels' coordinates) and its
// destination, the margins mirrored with the flips.
bool Place(const vex::Affine2& toOutput, const vex::Texture& texture, vex::Vec2 size,
           vex::Vec2 pivot, int flip, SDL_Rect& src, SDL_FRect& dst, bool& whole, double& angle,
           SDL_FPoint& centreInDst) {
    // The transformed edges carry scale and rotation together: their lengths give the output size,
    // and the direction of ex gives the angle.
    vex::Vec2 ex = toOutput.ApplyVector({size.x, 0}), ey = toOutput.ApplyVector({0, size.y});
    float w = ex.Length(), h = ey.Length();
    vex::Vec3 centre = toOutput.Apply({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0});
    const SDL_Rect opaque = texture.OpaqueBounds();
    // Written as !(w > 0) so that NaN is rejected along with zero.
    if (opaque.w <= 0 || opaque.h <= 0 || !(w > 0) || !(h > 0)) return false;
    int left = opaque.x, top = opaque.y;
    // SDL mirrors only the pixels inside dst, so the trimmed margin has to change sides here: in a
    // picture 100 wide, kept pixels at 10 with width 30 start at 60 once flipped.
    if (flip & SDL_FLIP_HORIZONTAL) left = texture.Width() - opaque.x - opaque.w;
    if (flip & SDL_FLIP_VERTICAL) top = texture.Height() - opaque.y - opaque.h;
    src = {opaque.x - texture.SurfaceOffset().x, opaque.y - texture.SurfaceOffset().y, opaque.w,
           opaque.h};
    float sx = w / float(texture.Width()), sy = h / float(texture.Height());
    angle = std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979323846;
    if (std::abs(angle) < 1e-3) angle = 0;
    // The tolerance is on the total drift across the picture, not on the scale: 256 pixels at
    // 1.00005 drift by 0.013, under 1/64, and still count as whole.
    whole = angle == 0 && std::abs(sx - 1) * float(texture.Width()) < 1.0f / 64 &&
            std::abs(sy - 1) * float(texture.Height()) < 1.0f / 64;
    if (whole) {
        // The full picture's corner is rounded, then the integer margin added: centre 100.3, width
        // 51 and margin 4 give round(74.8) + 4 = 79.
        dst = {std::round(centre.x - float(texture.Width()) / 2) + float(left),
               std::round(centre.y - float(texture.Height()) / 2) + float(top), float(opaque.w),
               float(opaque.h)};
    } else {
        dst = {centre.x - w / 2 + float(left) * sx, centre.y - h / 2 + float(top) * sy,
               float(opaque.w) * sx, float(opaque.h) * sy};
    }
    // SDL measures the rotation centre from dst's corner. With uneven margins it is not the middle
    // of dst.
    centreInDst = {centre.x - dst.x, centre.y - dst.y};
    return true;
}

SDL_Color Tint(vex::Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

}  // namespace

DrawFloor::DrawFloor(SDL_Renderer* renderer, vex::World& world) : renderer_(renderer) {
    for (vex::Camera* camera : vex::Renderer::SortedCameras(world)) {
        if (camera->clearFlags == vex::CameraClear::SolidColor) {
            vex::Color c = camera->backgroundColor;
            // The background's own alpha is dropped; 255 is the mark that tells Frame to fill.
            clears_.push_back({Channel(c.r), Channel(c.g), Channel(c.b), 255});
        } else {
            clears_.push_back({0, 0, 0, 0});  // alpha 0: no clear
        }
        const vex::Affine2 toDesign = camera->WorldToDesignMatrix();
        std::vector<Copy> pass;
        for (vex::Drawable* d : vex::Renderer::SortedDrawables(world, *camera)) {
            const vex::Affine2 toOutput = toDesign * d->transform().WorldMatrix();
            std::shared_ptr<vex::Texture> texture;
            vex::Vec2 size, pivot;
            SDL_Color tint{255, 255, 255, 255};
            int flip = 0;
            if (auto* s = dynamic_cast<vex::SpriteRenderer*>(d)) {
                texture = s->sprite().texture;
                size = s->Size();
                pivot = s->pivot.value_or(s->sprite().pivot);
                tint = Tint(s->color);
                // Local y up is output y down: an unmirrored matrix flips nothing more.
                flip = (s->flipX ? SDL_FLIP_HORIZONTAL : 0) | (s->flipY ? SDL_FLIP_VERTICAL : 0);
            } else if (auto* t = dynamic_cast<vex::UITexture*>(d)) {
                if (t->FillAmount() <= 0) continue;  // an empty bar draws nothing
                texture = t->GetTexture();
                size = t->size;
                pivot = t->pivot;
                vex::Color c = t->color;
                c.a = t->FinalAlpha();
                tint = Tint(c);
            } else if (auto* l = dynamic_cast<vex::UILabel*>(d)) {
                vex::TextStyle style;
                style.font = l->font;
                style.pixelSize = l->fontSize;
                style.align = l->alignment;
                auto surface = vex::UITextRenderer::Shared().Render(l->Text(), style);
                if (!surface) continue;
                texture = vex::Texture::FromSurface(surface);
                vex::Color c = l->color;
                c.a = l->FinalAlpha();
                tint = Tint(c);
                // One rendered pixel counts as one local unit, so only the matrix scales a label.
                size = {float(surface->w), float(surface->h)};
                pivot = {0.5f, 0.5f};
            }
            // Also catches drawables of any other type, which leave the texture null.
            if (!texture) continue;
            if (tint.a == 0) continue;
            Copy copy{Upload(texture), {}, {}, false, 0, {}, tint, SDL_RendererFlip(flip)};
            if (copy.texture && Place(toOutput, *texture, size, pivot, flip, copy.src, copy.dst,
                                      copy.whole, copy.angle, copy.centre))
                pass.push_back(copy);
        }
        // Pushed even when empty, to keep the index in step with clears_.
        passes_.push_back(std::move(pass));
    }
    for (const auto& pass : passes_) copies_.insert(copies_.end(), pass.begin(), pass.end());
}

DrawFloor::~DrawFloor() {
    for (auto& [texture, gpu] : uploads_) SDL_DestroyTexture(gpu);
}

// Finds earlier uploads by pointer. Holding the shared_ptr keeps that address from being reused by
// another texture. A failed upload returns null and is not remembered, and the constructor then
// drops the copy.
SDL_Texture* DrawFloor::Upload(const std::shared_ptr<vex::Texture>& texture) {
    for (auto& [t, gpu] : uploads_)
        if (t == texture) return gpu;
    SDL_Texture* gpu = SDL_CreateTextureFromSurface(renderer_, texture->Surface());
    if (!gpu) return nullptr;
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    uploads_.emplace_back(texture, gpu);
    return gpu;
}

void DrawFloor::Frame() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (size_t i = 0; i < passes_.size(); ++i) {
        if (clears_[i].a != 0) {
            SDL_SetRenderDrawColor(renderer_, clears_[i].r, clears_[i].g, clears_[i].b, 255);
            SDL_RenderFillRect(renderer_, nullptr);
        }
        for (const Copy& c : passes_[i]) {
            // The mods stay on the texture, which several copies may share, so they are set before
            // every copy, white ones included.
            SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(c.texture, c.tint.a);
            if (c.angle != 0 || c.flip != SDL_FLIP_NONE) {
                SDL_RenderCopyExF(renderer_, c.texture, &c.src, &c.dst, c.angle, &c.centre,
                                  c.flip);
            } else if (c.whole) {
                // Place has already rounded these values, so the casts lose nothing.
                SDL_Rect dst{int(c.dst.x), int(c.dst.y), int(c.dst.w), int(c.dst.h)};
                SDL_RenderCopy(renderer_, c.texture, &c.src, &dst);
            } else {
                SDL_RenderCopyF(renderer_, c.texture, &c.src, &c.dst);
            }
        }
    }
}
