#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vex {

class Engine;

// The command line of the game binary.
struct LaunchOptions {
    bool headless = false;
    std::string script;
    std::string dataDir;
    std::string language;      // en | zh-Hans | zh-Hant; empty: from the system locale
    std::string clock;         // "YYYY-MM-DD HH:MM:SS"; empty: the real clock
    uint64_t seed = 0;
    bool seedSet = false;
    double fixedDt = 1.0 / 60.0;
    std::string scene;         // empty: the game's first scene
    int64_t framesLimit = -1;  // -1: no limit
    std::string resources;
    std::string showTemplate;
    std::string renderer = "auto";  // auto | software | accelerated (the window's renderer)
    bool help = false;
};

// What the game adds to the engine.
struct GameHooks {
    std::string firstScene;
    std::function<void()> registerComponents;
    // Runs for every engine made (again after a driver restart), before the first scene loads.
    std::function<void(Engine&)> onEngineCreated;
};

// Physics, clicks, audio, rendering, tweens and animation, in the order the frame needs them.
void InstallEngineModules(Engine& engine);

// False with `error` set on a bad command line.
bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, std::string& error);
std::string LaunchUsage();
// Runs the game to its end; returns the process exit code.
int Launch(const LaunchOptions& options, const GameHooks& hooks);

}  // namespace vex
