/*
 * Sends each line to the in-memory history, to standard error while echo is on, and to the log
 * file if one is open. One shared state keeps the file, its path and a running byte count, so a
 * write knows when rotation is due without asking the disk. Opening a file closes the previous one
 * first and measures what is already there.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace vex {
namespace {

struct LogState {
    std::deque<std::string> history;
    std::FILE* file = nullptr;
    std::string path;
    std::size_t fileBytes = 0;
    std::size_t maxFileBytes = Log::kFileBytes;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Error: return "error: ";
        default: return "";
    }
}

// The current file becomes PATH.1 and a fresh one is opened. When the rename fails the old
// file is truncated instead, so the log stays bounded either way.
void Rotate(LogState& s) {
    if (s.file) std::fclose(s.file);
    std::error_code error;
    std::filesystem::rename(s.path, s.path + ".1", error);
    // If this fails, the null file turns file output off until the next OpenFile; history and echo
    // go on.
    s.file = std::fopen(s.path.c_str(), error ? "w" : "a");
    s.fileBytes = 0;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    LogState& s = State();
    s.history.emplace_back(line);
    if (s.history.size() > kHistoryLines) s.history.pop_front();
    const char* prefix = Prefix(level);
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
    if (s.file) {
        int written = std::fprintf(s.file, "%s%.*s\n", prefix, int(line.size()), line.data());
        std::fflush(s.file);
        // fprintf returns a negative number on failure, which would become a huge count if it were
        // added.
        if (written > 0) s.fileBytes += std::size_t(written);
        // Tested after the write, so the line that reaches the limit stays whole in the old file.
        if (s.fileBytes >= s.maxFileBytes) Rotate(s);
    }
}

bool Log::OpenFile(const std::string& path, std::size_t maxBytes) {
    CloseFile();
    LogState& s = State();
    s.path = path;
    s.maxFileBytes = maxBytes;
    std::error_code error;
    // A missing file sets the error and counts as 0 bytes; fopen then creates it.
    auto size = std::filesystem::file_size(path, error);
    s.fileBytes = error ? 0 : std::size_t(size);
    if (s.fileBytes >= s.maxFileBytes)
        Rotate(s);
    else
        s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::CloseFile() {
    LogState& s = State();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetEcho(bool echo) { State().echo = echo; }

const std::deque<std::string>& Log::History() {
    return State().history;
}

bool Log::Contains(std::string_view text) {
    for (const std::string& line : State().history)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void Log::ClearHistory() { State().history.clear(); }

}  // namespace vex
