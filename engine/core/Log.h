#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

// The engine log: plain lines to standard error, to a file in the data folder once one is
// opened, and to an in-memory history that tests and the driver's `expect-log` read.
// Single-threaded like the rest of the engine.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line);

    // Appends to FILE from now on (created if missing). Returns false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    // Standard error echo; tests switch it off to keep their output readable.
    static void SetEcho(bool echo);

    // Every line written since start or the last ClearHistory, without level prefixes.
    static const std::vector<std::string>& History();
    static bool Contains(std::string_view text);
    static void ClearHistory();
};

}  // namespace vex
