#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace vex {

// The engine log: plain lines to standard error, to a file in the data folder once one is
// opened, and to an in-memory history that tests and the driver's `expect-log` read.
// Single-threaded like the rest of the engine.
class Log {
public:
    enum class Level { Info, Warning, Error };

    // Lines the history holds: the most recent ones, far more than a long driver script writes.
    // Older lines drop off its front (they are still in the file).
    static constexpr std::size_t kHistoryLines = 10000;
    // Bytes a log file may reach before it is rotated: it becomes FILE.1 (replacing an older
    // FILE.1) and a fresh FILE is started, so the log never takes more than twice this.
    static constexpr std::size_t kFileBytes = 1 << 20;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line);

    // Appends to FILE from now on (created if missing), rotating it at `maxBytes` (a file
    // already that big is rotated at once). Returns false when it cannot be opened.
    static bool OpenFile(const std::string& path, std::size_t maxBytes = kFileBytes);
    static void CloseFile();

    // Standard error echo; tests switch it off to keep their output readable.
    static void SetEcho(bool echo);

    // The last kHistoryLines lines written since start or the last ClearHistory, oldest first,
    // without level prefixes.
    static const std::deque<std::string>& History();
    static bool Contains(std::string_view text);
    static void ClearHistory();
};

}  // namespace vex
