#include "engine/platform/MemoryReport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace vex {

namespace {

std::string MiB(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", bytes / (1024.0 * 1024.0));
    return text;
}

}  // namespace

namespace {

// A "Key:   N kB" line of /proc/self/status in MiB; negative where it cannot be read.
double StatusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::strtod(line.c_str() + key.size(), nullptr) / 1024.0;
    return -1;
}

}  // namespace

double MemoryReport::ResidentMiB() {
    return StatusMiB("VmRSS:");
}

double MemoryReport::PeakMiB() {
    return StatusMiB("VmHWM:");
}

std::string MemoryReport::Line(Engine& engine, const std::string& label) {
    std::string line = label + ": ";
    if (double resident = ResidentMiB(); resident >= 0)
        line += MiB(resident * 1024 * 1024) + " resident (peak " +
                MiB(PeakMiB() * 1024 * 1024) + "); ";
    line += "decoded pictures " + MiB(double(TextureCache::Bytes())) + " in " +
            std::to_string(TextureCache::HeldCount());
    if (RenderModule* render = engine.GetModule<RenderModule>())
        if (const Canvas* window = render->WindowCanvas())
            line += "; window copies " + MiB(double(window->CopyBytes())) + " in " +
                    std::to_string(window->CopyCount());
    return line;
}

std::string MemoryReport::LargestCopies(Engine& engine, size_t count) {
    std::string line;
    if (RenderModule* render = engine.GetModule<RenderModule>())
        if (const Canvas* window = render->WindowCanvas())
            for (const std::string& copy : window->LargestCopies(count))
                line += (line.empty() ? "" : ", ") + copy;
    return line;
}

std::string MemoryReport::LargestPictures(size_t count) {
    std::string line;
    for (const auto& texture : TextureCache::Largest(count))
        line += (line.empty() ? "" : ", ") + texture->Path() + " " +
                std::to_string(texture->PixelBytes() / 1024) + " KiB";
    return line;
}

void MemoryReport::Install(Engine& engine) {
    // Frames drawn since the last scene load; the first scene counts from the first frame.
    auto frames = std::make_shared<int>(0);
    engine.onSceneLoaded.push_back([frames] { *frames = 0; });
    Engine* owner = &engine;
    engine.AddPhase(Engine::Phase::Render, [frames, owner] {
        if (++*frames != kFramesAfterLoad) return;
        Log::Info(Line(*owner, "Memory: scene " + owner->world.SceneName() + ", " +
                                   std::to_string(kFramesAfterLoad) + " frames in"));
    });
}

}  // namespace vex
