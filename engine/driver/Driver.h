#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace vex {

class Engine;
class GameObject;

// Runs a script of commands against the game, one command a line ('#' starts a comment):
//
//   wait SECONDS | frames N              advance time on the fixed step
//   tap PATH | press PATH | move PATH | release | drag PATH PATH [SECONDS]
//   tapxy X Y                            design pixels, origin top-left
//   key NAME                             a key press (SDL key name, lower case)
//   language en|zh-Hans|zh-Hant          the device language from now on
//   clock "YYYY-MM-DD HH:MM:SS" | clock +SECONDS
//   pause | resume                       application pause events
//   screenshot FILE | dump FILE
//   set-pref KEY VALUE                   integer, or text in quotes; saved at once
//   expect PATH | expect-text PATH TEXT | expect-pref KEY VALUE | expect-scene NAME
//   expect-log TEXT
//   restart                              quit (hooks run), start the game again, same data
//   quit
//
// and the game's own commands, when the host has a gameCommand.
//
// Any failure prints "SCRIPT:LINE: what it found" and makes Run return non-zero.
class Driver {
public:
    struct Host {
        std::function<Engine&()> engine;
        std::function<void()> restart;
        // The game's own commands: true when it knows the command (args[0]), with `failure`
        // set when it failed. Unset: every other command is unknown.
        std::function<bool(const std::vector<std::string>& args, std::string& failure)> gameCommand;
    };

    explicit Driver(Host host) : host_(std::move(host)) {}

    // Returns the process exit code: 0 when every command passed.
    int Run(const std::string& scriptPath);
    int RunText(const std::string& text, const std::string& label);

    // "a b \"c d\"" → {a, b, c d}; false on an unterminated quote. `quoted`, when given,
    // says which tokens were written in quotes.
    static bool Tokenize(const std::string& line, std::vector<std::string>& out,
                         std::vector<bool>* quoted = nullptr);

private:
    struct Failure {
        std::string message;
    };
    void Execute(const std::vector<std::string>& args);
    void Frames(int count);
    void Seconds(double seconds);
    GameObject& Need(const std::string& path);
    Vec2 PointOf(const std::string& path);
    std::string Dump();
    Engine& E() { return host_.engine(); }

    Host host_;
    std::vector<bool> quoted_;
    bool quit_ = false;
};

}  // namespace vex
