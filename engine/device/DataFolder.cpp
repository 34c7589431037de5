/*
 * Picks the folder for the player's files and makes sure it exists. The short Resolve reads the
 * process environment and hands it to the longer one, which lets Choose pick a path without side
 * effects and then has Create make it on disk. Both failures are logged and come back as an empty
 * path, so callers have one thing to test.
 */
#include "engine/device/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace vex {
namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, and a string must not be built from null.
    return value ? value : "";
}

// Used only when HOME is unset, as under some service managers.
std::string AccountHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // An account with no entry is reported as success with a null result, so both are tested. The
    // strings of the entry live in the buffer; returning one copies it out before the buffer is
    // freed.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return "";
    return found->pw_dir;
}

}  // namespace

std::string DataFolder::Resolve(const std::string& cliOverride, const std::string& product) {
    return Resolve(cliOverride, ProcessEnvironment(product), product);
}

std::string DataFolder::Resolve(const std::string& cliOverride, const Environment& environment,
                                const std::string& product) {
    std::string folder = Choose(cliOverride, environment, product);
    if (folder.empty()) {
        Log::Error("data folder: none of --data-dir, " + VariableName(product) +
                   ", XDG_DATA_HOME and HOME is set");
        return "";
    }
    return Create(folder) ? folder : "";
}

std::string DataFolder::Choose(const std::string& cliOverride, const Environment& environment,
                               const std::string& product) {
    // The first two sources name the folder itself; the product name is appended only to the
    // shared locations below. With home "/home/u" and product "mygame" the last one gives
    // "/home/u/.local/share/mygame".
    if (!cliOverride.empty()) return cliOverride;
    if (!environment.dataDir.empty()) return environment.dataDir;
    if (!environment.xdgDataHome.empty() && fs::path(environment.xdgDataHome).is_absolute())
        return (fs::path(environment.xdgDataHome) / product).string();
    if (!environment.home.empty())
        return (fs::path(environment.home) / ".local" / "share" / product).string();
    return "";
}

std::string DataFolder::VariableName(const std::string& product) {
    std::string name;
    for (char c : product)
        name += std::isalnum(static_cast<unsigned char>(c))
                    ? char(std::toupper(static_cast<unsigned char>(c)))
                    : '_';
    return name + "_DATA_DIR";
}

DataFolder::Environment DataFolder::ProcessEnvironment(const std::string& product) {
    Environment environment;
    environment.dataDir = Variable(VariableName(product).c_str());
    environment.xdgDataHome = Variable("XDG_DATA_HOME");
    environment.home = Variable("HOME");
    if (environment.home.empty()) environment.home = AccountHome();
    return environment;
}

bool DataFolder::Create(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // is_directory can fail too; the last test then keeps its own error rather than replacing it
    // with not_a_directory.
    if (!error && !fs::is_directory(path, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    if (error) {
        Log::Error("data folder: cannot create " + path + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace vex
