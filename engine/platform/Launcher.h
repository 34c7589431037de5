#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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
    bool help = false;
    // The flags the engine does not know, written `--key value`: (key without the dashes,
    // value) in command-line order. They belong to the game, whose hooks accept or refuse them.
    std::vector<std::pair<std::string, std::string>> gameOptions;
};

// What the game adds to the engine.
struct GameHooks {
    std::string firstScene;
    std::function<void()> registerComponents;
    // Runs for every engine made (again after a driver restart), before the first scene loads.
    std::function<void(Engine&)> onEngineCreated;
    // Takes one of the game's own flags (LaunchOptions::gameOptions) before anything starts;
    // false refuses it, with `error` saying why (empty: "unknown option --key"). Without this
    // hook every such flag is refused.
    std::function<bool(const std::string& key, const std::string& value, std::string& error)>
        acceptOption;
    // Runs once the first scene has woken, before its first frame (again after a driver
    // restart); what it throws ends the launch with its message.
    std::function<void(Engine&)> onFirstSceneLoaded;
    // A driver script command the engine does not know (the whole line, split): true when the
    // game knows it, with `failure` set when it failed. Without this hook such a command fails
    // as unknown.
    std::function<bool(Engine&, const std::vector<std::string>& args, std::string& failure)>
        gameCommand;
};

// Physics, clicks, audio, rendering, tweens and animation, in the order the frame needs them.
void InstallEngineModules(Engine& engine);

// False with `error` set on a bad command line.
bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, std::string& error);
std::string LaunchUsage();
// Runs the game to its end; returns the process exit code.
int Launch(const LaunchOptions& options, const GameHooks& hooks);

}  // namespace vex
