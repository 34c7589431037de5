#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vex {

// The local wall clock, as "local seconds": seconds since 1970-01-01 00:00:00 of the local
// calendar (the local date and time read as if it were UTC), so that date arithmetic never
// meets a time zone. Real by default; the headless backend and tests make it simulated, where
// it starts at a set moment and advances with the engine's unscaled time.
class WallClock {
public:
    // Whole seconds (the fraction dropped): what a stored "YYYY-MM-DD HH:MM:SS" can hold.
    static int64_t Now();
    // With the fraction of the current second, for waits that count down to a stored moment.
    static double NowExact();
    // Switches to the simulated clock, reading `localSeconds` now.
    static void Set(int64_t localSeconds);
    // Moves the simulated clock (or the real one, by an offset).
    static void Advance(int64_t seconds);
    static void UseRealTime();
    static bool IsSimulated();

    // "YYYY-MM-DD HH:MM:SS" ↔ local seconds; Parse is strict (exact layout, valid date).
    static std::optional<int64_t> Parse(const std::string& text);
    // Years past 9999 do not fit the form: Format writes the last second of 9999 for them.
    static std::string Format(int64_t localSeconds);
    static constexpr int64_t kLastSecond = 253'402'300'799;  // 9999-12-31 23:59:59
    struct Date {
        int year, month, day, hour, minute, second;
    };
    static Date Split(int64_t localSeconds);
};

}  // namespace vex
