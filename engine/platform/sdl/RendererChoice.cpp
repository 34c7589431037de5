/*
 * Picks SDL's software or accelerated renderer from name strings and a device check, without
 * making any SDL or GL call itself. SdlBackend::OpenRenderer passes HasGpuDevice's answer to
 * BeforeProbe; only when that returns nothing does it hand the created renderer's names to
 * AfterProbe. The reason in each decision ends up in the log.
 */
#include "engine/platform/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace vex {

std::optional<RendererChoice::Mode> RendererChoice::Parse(const std::string& text) {
    if (text == "auto") return Mode::Auto;
    if (text == "software") return Mode::Software;
    if (text == "accelerated") return Mode::Accelerated;
    return std::nullopt;
}

bool RendererChoice::IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // Only the input is lowered, so names added here must be lower case to match.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

std::optional<RendererChoice::Decision> RendererChoice::BeforeProbe(Mode mode, bool gpuDevice) {
    switch (mode) {
        case Mode::Software:
            return Decision{true, "asked for with --renderer software"};
        case Mode::Accelerated:
            return Decision{false, "asked for with --renderer accelerated"};
        case Mode::Auto:
            break;
    }
    // Only Auto gets here: a forced mode wins even without a GPU device.
    if (!gpuDevice) return Decision{true, "no GPU device, so GL would rasterise on the CPU"};
    return std::nullopt;
}

RendererChoice::Decision RendererChoice::AfterProbe(const std::string& sdlRenderer,
                                                    const std::string& glRenderer) {
    if (sdlRenderer == "software") return {true, "the only renderer SDL could make"};
    // The prefix also lets "opengles2" through to the GL name check, while "direct3d11" returns
    // here as a GPU.
    if (sdlRenderer.rfind("opengl", 0) != 0) return {false, "a GPU renderer (" + sdlRenderer + ")"};
    if (glRenderer.empty()) return {false, sdlRenderer + " with an unnamed GL renderer"};
    if (IsSoftwareRasteriser(glRenderer))
        return {true, "GL renderer " + glRenderer + " rasterises on the CPU"};
    return {false, "GL renderer " + glRenderer};
}

bool RendererChoice::HasGpuDevice() {
#ifdef __linux__
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists("/dev/nvidia0", ec)) return true;
    // A missing /dev/dri sets ec and gives an end iterator instead of throwing, so the result is
    // false.
    for (const auto& entry : fs::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace vex
