#include "engine/platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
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
    // Touches arrive as mouse events too; one pointer is all the game reads.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (!OpenWindow(title, error)) return false;
    if (!OpenRenderer(error)) return false;
    ChoosePacing();
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

bool SdlBackend::OpenWindow(const std::string& title, std::string& error) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                               720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) return true;
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

namespace {
// GL_RENDERER of the current GL context (the one SDL's GL renderers make current); empty when
// there is none.
std::string CurrentGlRenderer() {
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::string NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    return info.name;
}
}  // namespace

bool SdlBackend::OpenRenderer(std::string& error) {
    std::optional<RendererChoice::Decision> decision =
        RendererChoice::BeforeProbe(rendererMode_, RendererChoice::HasGpuDevice());
    if (!decision || !decision->software) {
        // Vsync is the display's own frame cap; an explicit rate or an uncapped run goes without.
        const Uint32 vsync = fps_ == kDisplayRate ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!renderer_) {
            decision = RendererChoice::Decision{true, "no accelerated renderer could be made"};
        } else if (!decision) {
            std::string name = NameOf(renderer_);
            decision = RendererChoice::AfterProbe(
                name, name.rfind("opengl", 0) == 0 ? CurrentGlRenderer() : "");
            if (decision->software) {
                // The GL window goes too: a software renderer draws into a plain window surface.
                SDL_DestroyRenderer(renderer_);
                renderer_ = nullptr;
                std::string title = SDL_GetWindowTitle(window_);
                SDL_DestroyWindow(window_);
                window_ = nullptr;
                if (!OpenWindow(title, error)) return false;
            }
        }
    }
    if (!renderer_) {
        // The window's surface through X11's shared memory, not through a GL texture that SDL
        // would otherwise make to find out whether GL is fast.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    rendererName_ = NameOf(renderer_);
    Log::Info("Renderer: " + rendererName_ + " (" + decision->reason + ")");
    return true;
}

void SdlBackend::ChoosePacing() {
    SDL_RendererInfo info{};
    // SDL's software renderer may carry the vsync flag, but its present never waits.
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
             (info.flags & SDL_RENDERER_SOFTWARE) == 0 && rendererName_ != "software" &&
             fps_ == kDisplayRate;
    double rate = 0;
    if (fps_ > 0) {
        rate = fps_;
    } else if (fps_ == kDisplayRate && !vsync_ && fixedStep_ <= 0) {
        SDL_DisplayMode mode{};
        int display = SDL_GetWindowDisplayIndex(window_);
        rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
                       mode.refresh_rate > 0
                   ? mode.refresh_rate
                   : kFallbackRate;
    }
    pacer_.SetRate(rate);
    std::string how = vsync_ ? "vsync"
                      : rate > 0 ? std::to_string(int(rate)) + " frames a second, paced"
                                 : "uncapped";
    Log::Info("Frame rate: " + how);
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

    // A frame reads one press or release, where it happened: the events after a pointer edge
    // stay queued for the next frame. Otherwise a quick double tap (release and press in one
    // frame) would be read press-first, and a click followed by a move, or a press followed by
    // the start of a drag, would be read at the later position. Slow frames make that common.
    bool edgeFed = false;
    SDL_Event e;
    while (!edgeFed && SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine.RequestQuit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    Input::FeedPointerDown(toDesign(e.button.x, e.button.y));
                    edgeFed = true;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    Input::FeedPointerUp(toDesign(e.button.x, e.button.y));
                    edgeFed = true;
                }
                break;
            case SDL_MOUSEMOTION:
                Input::FeedPointerMove(toDesign(e.motion.x, e.motion.y));
                break;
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
                    case SDL_WINDOWEVENT_MINIMIZED:
                        setPaused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        setPaused(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setPaused(false);
                break;
            default:
                break;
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
    if (!pacer_.Capped()) return;
    const double now =
        double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
    const double wait = pacer_.WaitAfterFrame(now);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace vex
