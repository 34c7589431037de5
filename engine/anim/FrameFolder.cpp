/*
 * Turns a folder of numbered textures into a list in frame order. Load takes its names from
 * OrderedNames, which checks and sorts them, then loads one sprite for each.
 */
#include "engine/anim/FrameFolder.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Template.h"

namespace vex {

namespace {
// Callers append "/" and a name, so "A/B//" has to become "A/B" first.
std::string WithoutTrailingSlash(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

std::vector<std::string> FrameFolder::OrderedNames(const std::string& folder) {
    const std::string folderPath = WithoutTrailingSlash(folder);
    std::vector<std::string> names = Resources::ListFolder(folderPath, {".png", ".svg"});
    if (names.empty()) {
        Log::Warning("No frames in the texture folder " + folderPath);
        return {};
    }
    std::vector<std::pair<uint64_t, std::string>> frames;
    for (const std::string& name : names) {
        uint64_t number = 0;
        const char* end = name.data() + name.size();
        // A number too large for 64 bits sets ec, and "12a" stops ptr short of the end; both are
        // refused below.
        auto [ptr, ec] = std::from_chars(name.data(), end, number);
        // from_chars takes no sign or spaces, so digits only is what passes.
        if (name.empty() || ec != std::errc() || ptr != end)
            throw LoadError(folderPath + "/" + name + ": a frame's name must be a whole number");
        frames.emplace_back(number, name);
    }
    // Pairs compare by number, then by name, so 2 comes before 10 and "07" before "7".
    std::sort(frames.begin(), frames.end());
    std::vector<std::string> ordered;
    ordered.reserve(frames.size());
    for (auto& f : frames) ordered.push_back(std::move(f.second));
    return ordered;
}

std::vector<Sprite> FrameFolder::Load(const std::string& folder) {
    const std::string folderPath = WithoutTrailingSlash(folder);
    std::vector<Sprite> sprites;
    for (const std::string& name : OrderedNames(folderPath))
        sprites.push_back(Sprite::Load(folderPath + "/" + name));
    return sprites;
}

}  // namespace vex
