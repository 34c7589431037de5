/*
 * Tells local time as a count of seconds and converts it to and from calendar text. One shared
 * state selects the source: the system clock plus an offset, or a base moment plus the engine time
 * passed since it was set. Parse and Split do opposite calendar conversions, both by way of a day
 * number counted from 1970-01-01.
 */
#include "engine/device/WallClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/time/Time.h"

namespace vex {
namespace {
struct ClockState {
    bool simulated = false;
    int64_t base = 0;         // local seconds at `baseRealtime`
    double baseRealtime = 0;  // engine unscaled seconds since start when set
    // Seconds that Advance has added to the real clock; unused while simulated.
    int64_t realOffset = 0;
};
ClockState& State() {
    static ClockState s;
    return s;
}

double RealLocalNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // Adding the zone's offset turns UTC into local seconds: 1000 at one hour east of UTC gives
    // 4600.
    return double(int64_t(now.tv_sec) + local.tm_gmtoff) + double(now.tv_nsec) * 1e-9;
}

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so a leap day falls at the end of its year. 1970-01-01
    // becomes year 1969, day 306, and the result is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}
}  // namespace

int64_t WallClock::Now() {
    // Floor rather than a cast, so that moments before 1970 round down as well: -0.5 gives -1.
    return int64_t(std::floor(NowExact()));
}

double WallClock::NowExact() {
    ClockState& s = State();
    if (!s.simulated) return RealLocalNow() + double(s.realOffset);
    // Set to 1000 at engine time 5, the clock reads 1002.5 at engine time 7.5.
    return double(s.base) + (Time::RealtimeSinceStartup() - s.baseRealtime);
}

void WallClock::Set(int64_t localSeconds) {
    ClockState& s = State();
    s.simulated = true;
    s.base = localSeconds;
    s.baseRealtime = Time::RealtimeSinceStartup();
}

void WallClock::Advance(int64_t seconds) {
    ClockState& s = State();
    if (s.simulated)
        s.base += seconds;
    else
        s.realOffset += seconds;
}

void WallClock::UseRealTime() {
    // Also drops any offset added by Advance.
    State() = ClockState{};
}
bool WallClock::IsSimulated() {
    return State().simulated;
}

std::optional<int64_t> WallClock::Parse(const std::string& text) {
    if (text.size() != 19) return std::nullopt;
    static const char layout[] = "dddd-dd-dd dd:dd:dd";
    for (size_t i = 0; i < 19; ++i) {
        if (layout[i] == 'd' ? (text[i] < '0' || text[i] > '9') : text[i] != layout[i])
            return std::nullopt;
    }
    auto num = [&](size_t at, size_t len) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2),
        se = num(17, 2);
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before it indexes monthDays below.
    if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || se > 59) return std::nullopt;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // February 29 passes in 2000 and 2024 but not in 1900 or 2023.
    if (d > monthDays[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
    return DaysFromCivil(y, unsigned(mo), unsigned(d)) * 86400 + h * 3600 + mi * 60 + se;
}

WallClock::Date WallClock::Split(int64_t t) {
    // Rounds down for negative times too: -1 gives day -1 and second 86399, which is 1969-12-31
    // 23:59:59.
    int64_t days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    int64_t secs = t - days * 86400;
    // Civil from days (Howard Hinnant's algorithm).
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March as 0, so 10 and 11 are January and February, which belong to the
    // next calendar year.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
    return {int(y), int(m), int(d), int(secs / 3600), int(secs / 60 % 60), int(secs % 60)};
}

std::string WallClock::Format(int64_t t) {
    Date d = Split(std::min(t, kLastSecond));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day,
                  d.hour, d.minute, d.second);
    return buffer;
}

}  // namespace vex
