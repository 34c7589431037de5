#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Canvas.h"

namespace vex {

class GameObject;

// The engine's render phase. Windowed, each frame is drawn to the SdlBackend's renderer and
// shown by the backend. Headless, nothing is drawn until a screenshot is asked for; then the
// current world is drawn into a 1280×720 software surface.
//
// Install sets engine.screenshot (a PNG of the current frame in both backends) and
// engine.shownFrame (the frame's pixels as shown, see ShownFrame). It leaves
// engine.screenPointOf alone: the physics adapter knows the colliders and can call
// WorldToDesign for the camera part.
class RenderModule : public EngineModule {
public:
    // Adds the render phase and the screenshot to `engine` (once; a second call returns the
    // same module). The engine owns the module, which goes before the backend and its window
    // renderer.
    static RenderModule& Install(Engine& engine);

    // Where a world point of `object` shows on screen, in design pixels: through the
    // highest-depth active camera that sees the object's layer. None when no camera sees it.
    static std::optional<Vec2> WorldToDesign(GameObject& object, Vec3 world);

    // Draws the world into a new software surface of the design size and saves it as PNG.
    static bool SaveSoftwareFrame(World& world, const std::string& path);

    explicit RenderModule(Engine& engine);
    ~RenderModule();
    RenderModule(const RenderModule&) = delete;
    RenderModule& operator=(const RenderModule&) = delete;

    // Draws the frame to the window (nothing headless). For kSettleFrames frames after a scene
    // load it also releases the pictures nothing uses any more, and after the last of them the
    // window lets go of the pixels of every picture (TextureCache::ReleaseAllPixels: what it
    // drew it holds, what it has not drawn is decoded again when it shows), closes the fonts
    // no text has asked for since the load (FontLibrary::CloseUnusedEverywhere) and gives the
    // freed memory back to the system, so the resident memory follows the scene.
    void RenderFrame();
    // Uploads pictures to the window now (Canvas::Prepare), so their first frame costs nothing
    // and the window holds their only copy; a scene's art that must be ready before it shows
    // (a battle's frames) is prepared in its starts. Nothing headless, where the pixels stay.
    static void Prepare(const std::vector<std::shared_ptr<Texture>>& textures);
    static constexpr int kSettleFrames = 3;
    // Hands the heap's free pages back to the system where the C library keeps them (glibc).
    static void ReturnFreedMemory();
    bool Screenshot(const std::string& path);
    // The current frame as the player sees it, at the design size (1280×720, ARGB8888): in a
    // window, drawn again to the window's renderer and read back from it, its letterboxed
    // design area scaled to the design size when the window is larger; headless, the software
    // frame that screenshots save. Null when it cannot be read.
    std::shared_ptr<SDL_Surface> ShownFrame();
    // The window's canvas; null headless.
    const Canvas* WindowCanvas() const { return canvas_.get(); }

private:
    // A software renderer over a design-size surface, made on the first screenshot and kept.
    struct Software {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* renderer = nullptr;
        std::unique_ptr<Canvas> canvas;
        ~Software();
        bool Open();
    };

    Engine& engine_;
    SDL_Renderer* window_ = nullptr;  // the backend's; not owned
    std::unique_ptr<Canvas> canvas_;  // over window_
    Software software_;
    // Frames left to release unused pictures after a scene load; the first scene is one too.
    int settleFrames_ = kSettleFrames;
};

}  // namespace vex
