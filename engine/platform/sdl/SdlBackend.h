#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Backend.h"
#include "engine/platform/sdl/RendererChoice.h"

struct SDL_Window;
struct SDL_Renderer;

namespace vex {

// A resizable window at the 1280×720 design size; mouse and touch as the pointer, keys,
// focus loss and minimise as application pause, closing the window as quit.
class SdlBackend : public Backend {
public:
    // fixedStep > 0 runs a fixed step per frame (scripts), else the real frame time.
    explicit SdlBackend(double fixedStep,
                        RendererChoice::Mode rendererMode = RendererChoice::Mode::Auto)
        : fixedStep_(fixedStep), rendererMode_(rendererMode) {}
    ~SdlBackend() override;

    // False when no display can be opened; `error` says why. Logs the renderer chosen and why
    // (RendererChoice).
    bool Open(const std::string& title, std::string& error);

    bool IsHeadless() const override { return false; }
    void PollEvents(Engine& engine) override;
    double FrameSeconds() override;
    void Present(Engine& engine) override;
    int Width() const override;
    int Height() const override;

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // SDL's name of the renderer in use ("software", "opengl").
    const std::string& RendererName() const { return rendererName_; }

private:
    bool OpenWindow(const std::string& title, std::string& error);
    bool OpenRenderer(std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    double fixedStep_;
    RendererChoice::Mode rendererMode_;
    std::string rendererName_;
    uint64_t lastCounter_ = 0;
    bool paused_ = false;
};

}  // namespace vex
