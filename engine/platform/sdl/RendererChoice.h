#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vex {

// Which SDL renderer the window draws with. A real GPU keeps SDL's accelerated renderer; a GL
// that rasterises on the CPU (Mesa's llvmpipe, softpipe, swrast, as under Xvfb or on a machine
// without a GPU) costs several times the CPU, memory and start-up of SDL's own software
// renderer for the same picture, so the game takes the software renderer there.
//
// The choice is made in two steps, both pure functions of what the machine says, so they are
// testable without a GPU: before any renderer exists (a forced mode, or no GPU device at all,
// decides at once, without loading a GL driver), and after the accelerated renderer is made
// (by the name of its GL renderer).
class RendererChoice {
public:
    enum class Mode { Auto, Software, Accelerated };
    // auto | software | accelerated
    static std::optional<Mode> Parse(const std::string& text);

    struct Decision {
        bool software = false;
        std::string reason;  // for the log line
    };

    // True for the renderer strings of CPU rasterisers ("llvmpipe (LLVM 15.0.6, 256 bits)").
    static bool IsSoftwareRasteriser(std::string_view glRenderer);

    // Before making a renderer; none when the accelerated renderer has to be made and asked.
    // `gpuDevice` is whether the system shows any GPU device at all.
    static std::optional<Decision> BeforeProbe(Mode mode, bool gpuDevice);
    // After making the accelerated renderer: SDL's name for it ("opengl", "direct3d11") and,
    // for the GL ones, GL_RENDERER.
    static Decision AfterProbe(const std::string& sdlRenderer, const std::string& glRenderer);

    // Whether this system shows a GPU device (Linux: a DRM or NVIDIA device node). True where
    // it cannot tell.
    static bool HasGpuDevice();
};

}  // namespace vex
