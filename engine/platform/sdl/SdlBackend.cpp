#include "engine/platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace vex {

SdlBackend::~SdlBackend() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::Open(const std::string& title, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to its offscreen driver; a window nobody can see is no
    // window, unless that driver was asked for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted)) {
        error = "no display found";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Touches arrive as mouse events too; one pointer is all the game reads.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                               720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

int SdlBackend::Width() const {
    int w = 1280, h = 720;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlBackend::Height() const {
    int w = 1280, h = 720;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlBackend::PollEvents(Engine& engine) {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    Letterbox box = Letterbox::Fit(float(windowW), float(windowH));
    auto toDesign = [&](int x, int y) { return box.WindowToDesign({float(x), float(y)}); };
    auto setPaused = [&](bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        engine.SendApplicationPause(paused);
    };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: engine.RequestQuit(); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPointerDown(toDesign(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Input::FeedPointerUp(toDesign(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION: Input::FeedPointerMove(toDesign(e.motion.x, e.motion.y)); break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) {
                    std::string name = SDL_GetKeyName(e.key.keysym.sym);
                    std::transform(name.begin(), name.end(), name.begin(),
                                   [](unsigned char c) { return char(std::tolower(c)); });
                    Input::FeedKey(name);
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: setPaused(false); break;
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: setPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
            default: break;
        }
    }
}

double SdlBackend::FrameSeconds() {
    uint64_t now = SDL_GetPerformanceCounter();
    double seconds = double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    if (fixedStep_ > 0) return fixedStep_;
    // A stall (a dragged window, a debugger) must not turn into one enormous step.
    return std::min(seconds, 0.25);
}

void SdlBackend::Present(Engine& engine) {
    (void)engine;
    SDL_RenderPresent(renderer_);
}

}  // namespace vex
