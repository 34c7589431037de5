/*
 * Maps resource paths onto files and folders on disk by trying an ordered list of root folders,
 * filled with the defaults on first use. Each lookup by path goes through IsSafePath before it
 * touches the disk, and a refused path gives a warning and an empty result. Resolve and
 * ResolveFolder stop at the first root with a match, so earlier roots shadow later ones, while
 * ListFolder and ListSubfolders merge what all roots hold. SetRoots raises a counter with each
 * change, which caches compare with their own copy.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace vex {
namespace {
std::vector<std::string>& RootList() {
    // Built on the first call, even when that call is SetRoots, whose assignment then replaces the
    // defaults.
    static std::vector<std::string> roots = Resources::DefaultRoots("");
    return roots;
}

std::string ExecutableDir() {
    char buffer[4096];
    // readlink adds no terminating zero, so one byte of the buffer is held back for it. A failure
    // gives an empty folder, which DefaultRoots takes as no fallback.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    buffer[n] = 0;
    return fs::path(buffer).parent_path().string();
}
}  // namespace

namespace {
uint64_t rootsVersion = 0;
}

void Resources::SetRoots(std::vector<std::string> roots) {
    RootList() = std::move(roots);
    ++rootsVersion;
}

uint64_t Resources::RootsVersion() { return rootsVersion; }
const std::vector<std::string>& Resources::Roots() { return RootList(); }

std::vector<std::string> Resources::DefaultRoots(const std::string& overrideRoot) {
    std::vector<std::string> roots;
    std::string exeDir = ExecutableDir();
    // With an error_code, is_directory answers false for a folder it cannot read instead of
    // throwing.
    std::error_code ec;
    // Exactly one of the three is taken, and it goes in first so that it shadows the generated
    // assets. An override is added without a check that it exists.
    if (!overrideRoot.empty()) roots.push_back(overrideRoot);
    else if (fs::is_directory(VEX_SOURCE_RESOURCES, ec)) roots.push_back(VEX_SOURCE_RESOURCES);
    else if (!exeDir.empty()) roots.push_back(exeDir + "/resources");
    if (fs::is_directory(VEX_GENERATED_RESOURCES, ec)) roots.push_back(VEX_GENERATED_RESOURCES);
    else if (!exeDir.empty()) roots.push_back(exeDir + "/generated");
    return roots;
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The <= gives one more turn after a trailing slash: "a/b/" ends with start at 4, the size,
    // and an empty last part that passes. In "a//b" the empty part ends at 2, before the size, so
    // the path is refused.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(start, slash - start);
        // A trailing slash names a folder; any other empty segment is suspicious.
        if (part.empty() && slash != path.size()) return false;
        if (part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> Resources::Resolve(std::string_view path,
                                              std::initializer_list<const char*> extensions) {
    if (!IsSafePath(path)) {
        Log::Warning("Refused unsafe resource path: " + std::string(path));
        return std::nullopt;
    }
    std::error_code ec;
    // Root order outranks extension order: a ".txt" in the first root wins over an ".xml" in the
    // second.
    for (const std::string& root : RootList())
        for (const char* ext : extensions) {
            // The extension is appended as given, so it needs its dot, and "" tries the path
            // exactly as written.
            std::string candidate = root + "/" + std::string(path) + ext;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    return std::nullopt;
}

std::optional<std::string> Resources::ResolveFolder(std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Warning("Refused unsafe resource path: " + std::string(path));
        return std::nullopt;
    }
    std::error_code ec;
    for (const std::string& root : RootList()) {
        std::string candidate = root + "/" + std::string(path);
        if (fs::is_directory(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Resolve(path, {".xml", ".txt", ""});
    if (!file) return std::nullopt;
    // Binary mode keeps the bytes as they are. An empty file gives an empty string, not none.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Resources::ListFolder(std::string_view path,
                                               std::initializer_list<const char*> extensions) {
    // The set folds a name found in several roots, or under several wanted extensions, into one.
    std::set<std::string> names;
    if (!IsSafePath(path)) {
        Log::Warning("Refused unsafe resource path: " + std::string(path));
        return {};
    }
    std::error_code ec;
    for (const std::string& root : RootList()) {
        fs::path folder = fs::path(root) / std::string(path);
        if (!fs::is_directory(folder, ec)) continue;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (!entry.is_regular_file(ec)) continue;
            // extension() includes the dot, so the wanted ones must too. stem() drops just the
            // last extension: "gem.big.png" is listed as "gem.big".
            std::string ext = entry.path().extension().string();
            for (const char* wanted : extensions)
                if (ext == wanted) names.insert(entry.path().stem().string());
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> Resources::ListSubfolders(std::string_view path) {
    std::set<std::string> names;
    if (!IsSafePath(path)) {
        Log::Warning("Refused unsafe resource path: " + std::string(path));
        return {};
    }
    std::error_code ec;
    for (const std::string& root : RootList()) {
        fs::path folder = fs::path(root) / std::string(path);
        if (!fs::is_directory(folder, ec)) continue;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_directory(ec)) names.insert(entry.path().filename().string());
    }
    return {names.begin(), names.end()};
}

}  // namespace vex
