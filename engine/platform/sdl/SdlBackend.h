#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace vex {

// A resizable window at the 1280×720 design size; mouse and touch as the pointer, keys,
// focus loss and minimise as application pause, closing the window as quit.
class SdlBackend : public Backend {
public:
    // fixedStep > 0 runs a fixed step per frame (scripts), else the real frame time.
    explicit SdlBackend(double fixedStep) : fixedStep_(fixedStep) {}
    ~SdlBackend() override;

    // False when no display can be opened; `error` says why.
    bool Open(const std::string& title, std::string& error);

    bool IsHeadless() const override { return false; }
    void PollEvents(Engine& engine) override;
    double FrameSeconds() override;
    void Present(Engine& engine) override;
    int Width() const override;
    int Height() const override;

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    double fixedStep_;
    uint64_t lastCounter_ = 0;
    bool paused_ = false;
};

}  // namespace vex
