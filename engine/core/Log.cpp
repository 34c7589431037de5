#include "engine/core/Log.h"

#include <cstdio>

namespace vex {
namespace {

struct LogState {
    std::vector<std::string> history;
    std::FILE* file = nullptr;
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

}  // namespace

void Log::Write(Level level, std::string_view line) {
    LogState& s = State();
    s.history.emplace_back(line);
    const char* prefix = Prefix(level);
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", prefix, int(line.size()), line.data());
        std::fflush(s.file);
    }
}

bool Log::OpenFile(const std::string& path) {
    CloseFile();
    State().file = std::fopen(path.c_str(), "a");
    return State().file != nullptr;
}

void Log::CloseFile() {
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

void Log::SetEcho(bool echo) { State().echo = echo; }

const std::vector<std::string>& Log::History() { return State().history; }

bool Log::Contains(std::string_view text) {
    for (const std::string& line : State().history)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void Log::ClearHistory() { State().history.clear(); }

}  // namespace vex
