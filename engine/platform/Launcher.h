#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/FontLibrary.h"

namespace vex {

class Engine;

// The command line of the game binary.
struct LaunchOptions {
    bool headless = false;
    std::string script;
    std::string referenceDir;  // where the script's expect-pixels finds its shots; empty: here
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
    // The window's frame cap: -1 the display's (vsync, or paced at its refresh rate), 0
    // uncapped, N paced at N frames a second. Headless runs are never paced.
    int fps = -1;
    bool help = false;
    // The flags the engine does not know, written `--key value`: (key without the dashes,
    // value) in command-line order. They belong to the game, whose hooks accept or refuse them.
    std::vector<std::pair<std::string, std::string>> gameOptions;
};

// What the game adds to the engine.
struct GameHooks {
    // The window's title, and the name the game's files and messages go by: its data folder
    // (see DataFolder), its log file <name>.log, the prefix of what it prints.
    std::string title = "Game";
    std::string name = "game";
    // The font names its labels use and the default one; see FontLibrary.
    std::vector<SystemFont> fonts;
    std::string defaultFont;
    std::string firstScene;
    std::function<void()> registerComponents;
    // Runs for every engine made (again after a driver restart), before the first scene loads.
    std::function<void(Engine&)> onEngineCreated;
    // Runs before every engine is made (the first, and again after a driver restart has torn
    // the old one down): the game puts its process-wide state back to a fresh start's.
    std::function<void()> resetState;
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
// The usage text, for the binary called `program`.
std::string LaunchUsage(const std::string& program);
// Runs the game to its end; returns the process exit code.
int Launch(const LaunchOptions& options, const GameHooks& hooks);

}  // namespace vex
