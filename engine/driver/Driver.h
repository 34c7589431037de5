#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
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
//   memory LABEL                         logs resident memory and the picture caches (MemoryReport)
//   set-pref KEY VALUE                   integer, or text in quotes; saved at once
//   expect PATH | expect-text PATH TEXT | expect-pref KEY VALUE | expect-scene NAME
//   expect-log TEXT                      one of the log's last Log::kHistoryLines lines has TEXT
//   expect-no-log TEXT                   none of those lines has TEXT
//   expect-pixels X Y W H SHOT [PERCENT] the region (design pixels, origin top-left) of the
//                                        frame as shown matches the same region of SHOT
//   restart                              quit (hooks run), start the game again, same data
//   quit
//
// and the game's own commands, when the host has a gameCommand.
//
// expect-pixels reads the frame as the player sees it: in a window, the window's own pixels.
// SHOT is a PNG of the design size in the host's reference folder, typically a screenshot of
// the same script run headless; at most PERCENT (default kPixelPercent) of the region's pixels
// may have a colour channel more than PixelCompare::kChannelTolerance apart. On a mismatch the
// region as shown is saved beside the working folder's files as SHOT's name with "-found.png".
//
// A PATH is an object name, or names from a root down joined by "/"; a plain name finds the
// first active object of that name (depth first), a plain path the first branch that matches.
// A name followed by "#k" takes the k-th of the same-named objects instead, counted from 1:
// in a path, the k-th of its parent's active children of that name ("Lane_2/Position#3"); alone,
// the k-th in depth-first order ("UnitSelect#2"). An index past the last is an error that says
// how many there are.
//
// Any failure prints "SCRIPT:LINE: what it found" and makes Run return non-zero; what it quotes
// of the script is cut to kMaxQuoted bytes.
//
// Numbers are read as templates read theirs (finite; whole numbers where a count is meant).
// One command asks for at most kMaxCommandSeconds of simulated time (wait, drag) or
// kMaxCommandFrames frames, so a typo cannot run for ever; a wait on a step so fine that it
// would take more than kMaxWaitFrames frames is an error too. Lines are at most kMaxLineBytes.
class Driver {
public:
    static constexpr double kMaxCommandSeconds = 3600;    // one simulated hour
    static constexpr int64_t kMaxCommandFrames = 216000;  // an hour at the default 1/60 s step
    static constexpr int64_t kMaxWaitFrames = 3600000;    // an hour at a 1 ms step
    static constexpr size_t kMaxLineBytes = 64 * 1024;
    static constexpr size_t kMaxQuoted = 80;
    static constexpr double kPixelPercent = 1.0;

    struct Host {
        std::function<Engine&()> engine;
        std::function<void()> restart;
        // The game's own commands: true when it knows the command (args[0]), with `failure`
        // set when it failed. Unset: every other command is unknown.
        std::function<bool(const std::vector<std::string>& args, std::string& failure)> gameCommand;
        // Where expect-pixels finds its SHOTs; empty: the working folder.
        std::string referenceDir;
        // Frames the whole run may take (restarts included), -1 for no limit: the frame that
        // reaches it ends the script there, on the quit path, with exit code 0 and a log line.
        int64_t framesLimit = -1;
        // Called once, after the run's first frame (the start-up log line).
        std::function<void()> onFirstFrame;
    };

    explicit Driver(Host host) : host_(std::move(host)) {}

    // Returns the process exit code: 0 when every command passed.
    int Run(const std::string& scriptPath);
    int RunText(const std::string& text, const std::string& label);
    int RunStream(std::istream& in, const std::string& label);

    // "a b \"c d\"" → {a, b, c d}; false on an unterminated quote. `quoted`, when given,
    // says which tokens were written in quotes.
    static bool Tokenize(const std::string& line, std::vector<std::string>& out,
                         std::vector<bool>* quoted = nullptr);

private:
    struct Failure {
        std::string message;
    };
    void Execute(const std::vector<std::string>& args);
    // Every frame the script runs goes through here (the frame count, the limit).
    void Step();
    void Frames(int64_t count);
    void Seconds(double seconds);
    void ExpectPixels(const std::vector<std::string>& args);
    // The active object at a path, or null with `why` set when the path's form or an index
    // explains the miss.
    GameObject* Resolve(const std::string& path, std::string& why);
    GameObject& Need(const std::string& path);
    Vec2 PointOf(const std::string& path);
    std::string Dump();
    Engine& E() { return host_.engine(); }

    Host host_;
    std::vector<bool> quoted_;
    bool quit_ = false;
    int64_t frames_ = 0;
};

}  // namespace vex
