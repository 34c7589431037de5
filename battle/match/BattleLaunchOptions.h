#pragma once

#include <optional>
#include <string>

namespace vex {
class Engine;
}

// The game's own launch flags, for starting straight in a battle:
//   --level N   the level the first battle plays (1 to the table's last level), with
//               `--scene Play`.
class BattleLaunchOptions {
public:
    // The level asked for on the command line; none when not given.
    static std::optional<int> level;

    // The launcher's acceptOption hook: false with `error` for a flag it does not know or a
    // value it cannot take.
    static bool Accept(const std::string& key, const std::string& value, std::string& error);
    // The launcher's onFirstSceneLoaded hook: makes the asked level the current one. Throws
    // std::runtime_error when the level table is missing or has no such level.
    static void Apply(vex::Engine& engine);
};
