#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

// Resource paths are relative to the resource roots and written without extension
// ("Prefabs/UI/Transition", "Textures/UI/gem_icon"). Roots are searched in order: the game's
// resources/ (or the --resources override), then the generated assets of the build.
class Resources {
public:
    static void SetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& Roots();
    // Changes at every SetRoots (the same roots set again included): a cache of what the roots
    // hold compares it rather than the roots themselves on every look-up.
    static uint64_t RootsVersion();
    // The default roots: the source tree's resources/ and the build's generated/, or those next
    // to the binary when it was moved. `overrideRoot` (from --resources) replaces resources/.
    static std::vector<std::string> DefaultRoots(const std::string& overrideRoot);

    // Relative, no "..", no leading "/", no backslash, no empty or "." segments, no NUL.
    static bool IsSafePath(std::string_view path);

    // The first existing file for `path` with one of `extensions` (".xml", ".png" ...), or none.
    // Unsafe paths are refused (none, with one log line).
    static std::optional<std::string> Resolve(std::string_view path,
                                              std::initializer_list<const char*> extensions);
    static std::optional<std::string> ResolveFolder(std::string_view path);
    // A text resource (".xml" or ".txt"), or none when missing.
    static std::optional<std::string> LoadText(std::string_view path);
    // Names (without extension) of the files directly in a resource folder, across all roots,
    // each once, in no particular order.
    static std::vector<std::string> ListFolder(std::string_view path,
                                               std::initializer_list<const char*> extensions);
    // Names of the folders directly in a resource folder, across all roots, each once, sorted.
    static std::vector<std::string> ListSubfolders(std::string_view path);
};

}  // namespace vex
