#include "engine/platform/MemoryReport.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UITextRenderer.h"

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

std::string MemoryReport::Holders(Engine& engine) {
    std::string line;
    if (AudioModule* audio = engine.GetModule<AudioModule>())
        line += "decoded sounds " + MiB(double(audio->system.DecodedBytes())) + "; ";
    TextRenderer& text = UITextRenderer::Shared();
    line += "text cache " + MiB(double(text.CacheBytes())) + " in " +
            std::to_string(text.CacheSize()) + "; fonts open " +
            std::to_string(FontLibrary::OpenCountEverywhere()) + "; log history " +
            std::to_string(Log::History().size()) + " lines";
    return line;
}

std::string MemoryReport::Breakdown() {
    std::ifstream smaps("/proc/self/smaps");
    if (!smaps) return "";
    // Resident kB by kind of mapping; a header line names the mapping the "Rss:" lines after
    // it belong to.
    double heap = 0, anonymous = 0, shared = 0, files = 0, stack = 0;
    double* current = &anonymous;
    std::string line;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            *current += std::strtod(line.c_str() + 4, nullptr);
            continue;
        }
        // Header lines start with the address range "lo-hi perms offset dev inode [path]";
        // field lines start with a capitalised key.
        if (line.empty() || !std::isxdigit(static_cast<unsigned char>(line[0])) ||
            line.find('-') == std::string::npos || line.find(':') < line.find(' '))
            continue;
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, path;
        fields >> range >> perms >> offset >> device >> inode;
        std::getline(fields >> std::ws, path);
        if (path == "[heap]") current = &heap;
        else if (path.rfind("[stack", 0) == 0) current = &stack;
        else if (path.empty() || path[0] == '[') current = &anonymous;
        else if (path.rfind("/SYSV", 0) == 0 || path.rfind("/memfd:", 0) == 0 ||
                 path.rfind("/dev/shm", 0) == 0 || perms.find('s') != std::string::npos)
            current = &shared;
        else current = &files;
    }
    auto mib = [](double kB) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", kB / 1024.0);
        return std::string(text);
    };
    std::string allocator;
    // Under the address sanitizer malloc is the sanitizer's, which glibc's counts know nothing of.
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33)) && \
    !defined(__SANITIZE_ADDRESS__)
    struct mallinfo2 counts = mallinfo2();
    // Summed over every arena: the main one lives in [heap], the threads' ones in anonymous
    // maps, as do the blocks too large for an arena.
    allocator = " (allocator, all arenas: " + mib(double(counts.uordblks) / 1024) +
                " in use, " + mib(double(counts.fordblks) / 1024) + " free, " +
                mib(double(counts.hblkhd) / 1024) + " in blocks of their own)";
#endif
    return "heap " + mib(heap) + " MiB" + allocator + "; anonymous maps " + mib(anonymous) +
           " MiB; shared memory " + mib(shared) + " MiB; files " + mib(files) + " MiB; stack " +
           mib(stack) + " MiB";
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
