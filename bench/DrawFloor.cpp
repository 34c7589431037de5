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
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Where the canvas puts an upright quad of `size` local units hung at `pivot`, in output
// pixels of a 1280×720 target: the trimmed part of `texture` and its destination.
bool Place(const vex::Affine2& toOutput, const vex::Texture& texture, vex::Vec2 size,
           vex::Vec2 pivot, SDL_Rect& src, SDL_FRect& dst, bool& whole, double& angle,
           SDL_FPoint& centreInDst) {
    vex::Vec2 ex = toOutput.ApplyVector({size.x, 0}), ey = toOutput.ApplyVector({0, size.y});
    float w = ex.Length(), h = ey.Length();
    vex::Vec3 centre = toOutput.Apply({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0});
    src = texture.OpaqueBounds();
    if (src.w <= 0 || src.h <= 0 || !(w > 0) || !(h > 0)) return false;
    float sx = w / float(texture.Width()), sy = h / float(texture.Height());
    angle = std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979323846;
    if (std::abs(angle) < 1e-3) angle = 0;
    whole = angle == 0 && std::abs(sx - 1) * float(texture.Width()) < 1.0f / 64 &&
            std::abs(sy - 1) * float(texture.Height()) < 1.0f / 64;
    if (whole) {
        dst = {std::round(centre.x - float(texture.Width()) / 2) + float(src.x),
               std::round(centre.y - float(texture.Height()) / 2) + float(src.y), float(src.w),
               float(src.h)};
    } else {
        dst = {centre.x - w / 2 + float(src.x) * sx, centre.y - h / 2 + float(src.y) * sy,
               float(src.w) * sx, float(src.h) * sy};
    }
    centreInDst = {centre.x - dst.x, centre.y - dst.y};
    return true;
}

}  // namespace

DrawFloor::DrawFloor(SDL_Renderer* renderer, vex::World& world) : renderer_(renderer) {
    for (vex::Camera* camera : vex::Renderer::SortedCameras(world)) {
        if (camera->clearFlags == vex::CameraClear::SolidColor) {
            vex::Color c = camera->backgroundColor;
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
            if (auto* s = dynamic_cast<vex::SpriteRenderer*>(d)) {
                texture = s->sprite().texture;
                size = s->Size();
                pivot = s->sprite().pivot;
            } else if (auto* t = dynamic_cast<vex::UITexture*>(d)) {
                texture = t->GetTexture();
                size = t->size;
                pivot = t->pivot;
            } else if (auto* l = dynamic_cast<vex::UILabel*>(d)) {
                vex::TextStyle style;
                style.font = l->font;
                style.pixelSize = l->fontSize;
                style.align = l->alignment;
                auto surface = vex::UITextRenderer::Shared().Render(l->Text(), style);
                if (!surface) continue;
                texture = vex::Texture::FromSurface(surface);
                size = {float(surface->w), float(surface->h)};
                pivot = {0.5f, 0.5f};
            }
            if (!texture) continue;
            Copy copy{Upload(texture), {}, {}, false, 0, {}};
            if (copy.texture && Place(toOutput, *texture, size, pivot, copy.src, copy.dst,
                                      copy.whole, copy.angle, copy.centre))
                pass.push_back(copy);
        }
        passes_.push_back(std::move(pass));
    }
    for (const auto& pass : passes_) copies_.insert(copies_.end(), pass.begin(), pass.end());
}

DrawFloor::~DrawFloor() {
    for (auto& [texture, gpu] : uploads_) SDL_DestroyTexture(gpu);
}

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
            if (c.angle != 0) {
                SDL_RenderCopyExF(renderer_, c.texture, &c.src, &c.dst, c.angle, &c.centre,
                                  SDL_FLIP_NONE);
            } else if (c.whole) {
                SDL_Rect dst{int(c.dst.x), int(c.dst.y), int(c.dst.w), int(c.dst.h)};
                SDL_RenderCopy(renderer_, c.texture, &c.src, &dst);
            } else {
                SDL_RenderCopyF(renderer_, c.texture, &c.src, &c.dst);
            }
        }
    }
}
