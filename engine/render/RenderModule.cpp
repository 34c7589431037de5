#include "engine/render/RenderModule.h"

#include <SDL_image.h>

#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace vex {

RenderModule::Software::~Software() {
    canvas.reset();  // its GPU copies belong to the renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

bool RenderModule::Software::Open() {
    if (canvas) return true;
    surface = SDL_CreateRGBSurfaceWithFormat(0, Screen::DesignWidth, Screen::DesignHeight, 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
        return false;
    }
    canvas = std::make_unique<Canvas>(renderer);
    return true;
}

RenderModule& RenderModule::Install(Engine& engine) {
    if (RenderModule* existing = engine.GetModule<RenderModule>()) return *existing;
    RenderModule* module = engine.AddModule(std::make_unique<RenderModule>(engine));
    engine.AddPhase(Engine::Phase::Render, [module] { module->RenderFrame(); });
    Engine* owner = &engine;
    engine.screenshot = [owner](const std::string& path) {
        RenderModule* alive = owner->GetModule<RenderModule>();
        return alive && alive->Screenshot(path);
    };
    // The art of the scene that went is let go of once the new one holds its own, and again
    // after the new scene's starts (a start that swaps a picture leaves the first one unused);
    // see RenderFrame.
    engine.onSceneLoaded.push_back([module] {
        TextureCache::ReleaseUnused();
        FontLibrary::MarkUnusedEverywhere();
        module->settleFrames_ = kSettleFrames;
    });
    engine.shownFrame = [owner]() -> std::shared_ptr<SDL_Surface> {
        RenderModule* alive = owner->GetModule<RenderModule>();
        return alive ? alive->ShownFrame() : nullptr;
    };
    return *module;
}

RenderModule::RenderModule(Engine& engine) : engine_(engine) {
    if (!engine.IsHeadless())
        if (auto* sdl = dynamic_cast<SdlBackend*>(&engine.GetBackend())) window_ = sdl->Renderer();
    if (window_) {
        canvas_ = std::make_unique<Canvas>(window_);
        canvas_->ReleasePixelsAfterUpload(true);
        canvas_->DropIdleCopies(true);
        canvas_->SmoothScaling(true);
    }
    Screen::SetSize(engine.GetBackend().Width(), engine.GetBackend().Height());
}

RenderModule::~RenderModule() = default;

void RenderModule::RenderFrame() {
    Screen::SetSize(engine_.GetBackend().Width(), engine_.GetBackend().Height());
    if (canvas_) Renderer::Render(engine_.world, *canvas_);
    if (settleFrames_ > 0) {
        // The load frame, the one whose starts ran, and one more: a picture released here loses
        // its window copy at the next frame's end, so the last of these frames sees them all go.
        TextureCache::ReleaseUnused();
        if (--settleFrames_ == 0) {
            if (canvas_) TextureCache::ReleaseAllPixels();
            FontLibrary::CloseUnusedEverywhere();
            ReturnFreedMemory();
        }
    }
}

void RenderModule::Prepare(const std::vector<std::shared_ptr<Texture>>& textures) {
    Engine* engine = Engine::Current();
    RenderModule* module = engine ? engine->GetModule<RenderModule>() : nullptr;
    if (!module || !module->canvas_) return;
    for (const auto& texture : textures)
        if (texture) module->canvas_->Prepare(*texture);
}

void RenderModule::ReturnFreedMemory() {
    // glibc keeps freed pages of its heap for the next allocation; a scene's worth of pictures
    // would stay resident. Other C libraries (the phones') return them on their own terms.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool RenderModule::Screenshot(const std::string& path) {
    // Both backends save the design-size software frame, so a screenshot is the same picture
    // whatever the window's size or renderer.
    if (!software_.Open()) return false;
    Renderer::Render(engine_.world, *software_.canvas);
    if (IMG_SavePNG(software_.surface, path.c_str()) != 0) {
        Log::Error("Cannot save the screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::shared_ptr<SDL_Surface> RenderModule::ShownFrame() {
    auto own = [](SDL_Surface* s) { return std::shared_ptr<SDL_Surface>(s, SDL_FreeSurface); };
    if (!canvas_) {
        if (!software_.Open()) return nullptr;
        Renderer::Render(engine_.world, *software_.canvas);
        return own(SDL_ConvertSurfaceFormat(software_.surface, SDL_PIXELFORMAT_ARGB8888, 0));
    }
    // Drawn again rather than kept from the last frame: the world has not moved since, and
    // what a GL back buffer holds after it was presented is undefined.
    Renderer::Render(engine_.world, *canvas_);
    int w = canvas_->OutputWidth(), h = canvas_->OutputHeight();
    std::shared_ptr<SDL_Surface> output =
        own(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!output || SDL_RenderReadPixels(window_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                        output->pixels, output->pitch) != 0) {
        Log::Error(std::string("Cannot read the window's pixels: ") + SDL_GetError());
        return nullptr;
    }
    const Letterbox& fit = canvas_->Fit();
    SDL_Rect design{int(std::lround(fit.offsetX)), int(std::lround(fit.offsetY)),
                    int(std::lround(Screen::DesignWidth * fit.scale)),
                    int(std::lround(Screen::DesignHeight * fit.scale))};
    if (design.x == 0 && design.y == 0 && design.w == w && design.h == h &&
        w == Screen::DesignWidth && h == Screen::DesignHeight)
        return output;
    std::shared_ptr<SDL_Surface> scaled = own(SDL_CreateRGBSurfaceWithFormat(
        0, Screen::DesignWidth, Screen::DesignHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!scaled) return nullptr;
    SDL_SetSurfaceBlendMode(output.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(output.get(), &design, scaled.get(), nullptr) != 0) return nullptr;
    return scaled;
}

bool RenderModule::SaveSoftwareFrame(World& world, const std::string& path) {
    Software software;
    if (!software.Open()) return false;
    Renderer::Render(world, *software.canvas);
    if (IMG_SavePNG(software.surface, path.c_str()) != 0) {
        Log::Error("Cannot save " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::optional<Vec2> RenderModule::WorldToDesign(GameObject& object, Vec3 world) {
    std::vector<Camera*> cameras = Renderer::SortedCameras(object.GetWorld());
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        if ((*it)->Sees(object.layer)) return (*it)->WorldToScreenPoint(world);
    return std::nullopt;
}

}  // namespace vex
