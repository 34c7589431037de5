#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Backend.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/sdl/RendererChoice.h"

struct SDL_Window;
struct SDL_Renderer;

namespace vex {

// A resizable window at the 1280×720 design size; mouse and touch as the pointer, keys,
// focus loss and minimise as application pause, closing the window as quit. Each frame takes
// the pointer's events up to its first press or release and leaves the rest for the next
// frame, so every edge is read in order and at the place it happened.
//
// Frame rate: a window on real time shows at most as many frames as the display does. Where the
// renderer has vsync, presenting waits for the display; where it has none (SDL's software
// renderer), Present sleeps out the rest of the frame at the display's refresh rate (60 Hz when
// the display does not say). `fps` > 0 paces at that rate instead, without vsync; 0 runs
// uncapped (benches). A fixed step (scripts) is uncapped unless `fps` asks.
class SdlBackend : public Backend {
public:
    static constexpr int kDisplayRate = -1;  // `fps`: the display's refresh rate
    static constexpr int kFallbackRate = 60;

    // fixedStep > 0 runs a fixed step per frame (scripts), else the real frame time.
    explicit SdlBackend(double fixedStep,
                        RendererChoice::Mode rendererMode = RendererChoice::Mode::Auto,
                        int fps = kDisplayRate)
        : fixedStep_(fixedStep), rendererMode_(rendererMode), fps_(fps) {}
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
    // Whether presenting waits for the display, and the rate Present sleeps to (0: none).
    bool HasVsync() const { return vsync_; }
    double PacedRate() const { return pacer_.Interval() > 0 ? 1.0 / pacer_.Interval() : 0; }

private:
    bool OpenWindow(const std::string& title, std::string& error);
    bool OpenRenderer(std::string& error);
    // Settles vsync and the pacer once the renderer is made.
    void ChoosePacing();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    double fixedStep_;
    RendererChoice::Mode rendererMode_;
    int fps_;
    bool vsync_ = false;
    FramePacer pacer_;
    std::string rendererName_;
    uint64_t lastCounter_ = 0;
    bool paused_ = false;
};

}  // namespace vex
