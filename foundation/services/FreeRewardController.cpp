#include "foundation/services/FreeRewardController.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/device/Random.h"
#include "engine/device/WallClock.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/hub/Master.h"
#include "foundation/wallet/StatsController.h"

namespace {

// A stored text that is not of its form (only damage can make one) is logged and cleared, so
// that it reads as nothing stored, once, instead of failing every read.
void Discard(const char* key, const std::string& text, const char* form) {
    vex::Log::Warning(std::string("FreeRewardController: \"") + key + "\" held \"" + text +
                      "\", not " + form + "; read as nothing stored");
    vex::PrefStore& store = vex::PrefStore::Current();
    store.SetString(key, "");
    store.Save();
}

bool ReadWhole(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

int Draw(std::pair<int, int> range) {
    return vex::Random::Range(range.first, range.second + 1);
}

int Grow(int drawn, int lastLevel, float percent) {
    return static_cast<int>(
        std::trunc(Master::IncreaseValues(static_cast<float>(drawn), lastLevel, percent)));
}

// The local date of `localSeconds`, "YYYY-MM-DD".
std::string DateOf(int64_t localSeconds) {
    return vex::WallClock::Format(localSeconds).substr(0, 10);
}

// The moment stored under "DateTimeGetReward", or none (nothing stored, or discarded).
std::optional<int64_t> StoredReadyTime() {
    const char* key = FreeRewardController::kRandomRewardTimeKey;
    std::string text = vex::PrefStore::Current().GetString(key, "");
    if (text.empty()) return std::nullopt;
    std::optional<int64_t> ready = vex::WallClock::Parse(text);
    if (!ready) Discard(key, text, "\"YYYY-MM-DD HH:MM:SS\"");
    return ready;
}

// The day stored under "DateTimeGetShareFacebookReward" as "YYYY-MM-DD", or "".
std::string StoredDailyDate() {
    const char* key = FreeRewardController::kDailyRewardDateKey;
    std::string text = vex::PrefStore::Current().GetString(key, "");
    if (text.empty()) return text;
    if (text.size() == 10 && vex::WallClock::Parse(text + " 00:00:00")) return text;
    Discard(key, text, "\"YYYY-MM-DD\"");
    return "";
}

// True when DAY lies further ahead than tomorrow: a clock once set forward stored it.
bool FarAhead(const std::string& day, int64_t now) {
    return day > DateOf(now + 24 * 60 * 60);
}

}  // namespace

std::pair<int, int> FreeRewardController::GetReward(int kind) {
    if (kind != 0 && kind != 1)
        throw std::invalid_argument("FreeRewardController: no reward kind " + std::to_string(kind));
    const char* key = kind == 0 ? kRandomRewardKey : kDailyRewardKey;
    vex::PrefStore& store = vex::PrefStore::Current();
    std::string pending = store.GetString(key, "");
    if (!pending.empty()) {
        size_t dash = pending.find('-');
        int gems = 0, stars = 0;
        if (dash != std::string::npos &&
            ReadWhole(std::string_view(pending).substr(0, dash), gems) &&
            ReadWhole(std::string_view(pending).substr(dash + 1), stars))
            return {gems, stars};
        Discard(key, pending, "\"gems-stars\"");
    }
    // Gems are drawn before stars.
    int g = Draw(kind == 0 ? randomRewardGemRange : shareRewardGemRange);
    int s = Draw(kind == 0 ? randomRewardStarRange : shareRewardStarRange);
    int lastLevel = StatsController::LastLevel();
    int gems = Grow(g, lastLevel, percentGemPerLevel);
    int stars = Grow(s, lastLevel, percentStarPerLevel);
    store.SetString(key, std::to_string(gems) + "-" + std::to_string(stars));
    store.Save();
    return {gems, stars};
}

void FreeRewardController::SetDateTimeGetReward() {
    vex::PrefStore& store = vex::PrefStore::Current();
    // The form holds whole seconds: a claim at 12:00:00.4 is ready at 12:10:00. A clock moved
    // back never brings the stored moment forward.
    int64_t ready = vex::WallClock::Now() + int64_t(minuteGetRandomReward) * 60;
    if (std::optional<int64_t> stored = StoredReadyTime()) ready = std::max(ready, *stored);
    store.SetString(kRandomRewardTimeKey, vex::WallClock::Format(ready));
    store.SetString(kRandomRewardKey, "");
    store.Save();
}

int FreeRewardController::TimeRemainingFreeReward() {
    std::optional<int64_t> ready = StoredReadyTime();
    if (!ready) return 0;
    // With the fraction of the current second: 599.6 s left reads 599, and under a second
    // left reads 0, ready.
    double left = double(*ready) - vex::WallClock::NowExact();
    if (left <= 0) return 0;
    // A clock moved far back lengthens the wait; the count still fits the result.
    return left >= double(INT32_MAX) ? INT32_MAX : static_cast<int>(left);
}

void FreeRewardController::SetDatTimeGetShareFacebookReward() {
    vex::PrefStore& store = vex::PrefStore::Current();
    // Dates only move forward: taken on a day the clock was set back to, the reward still
    // counts as taken on the later day stored before.
    // A day far ahead (a clock once set forward) is replaced by today, so the next gift comes
    // tomorrow and not at that date.
    const int64_t now = vex::WallClock::Now();
    const std::string stored = StoredDailyDate();
    std::string day = FarAhead(stored, now) ? DateOf(now) : std::max(DateOf(now), stored);
    store.SetString(kDailyRewardDateKey, day);
    store.SetString(kDailyRewardKey, "");
    if (store.HasKey(kDailyRewardAheadSeenKey)) store.DeleteKey(kDailyRewardAheadSeenKey);
    store.Save();
}

bool FreeRewardController::IsSharedFacebook() {
    std::string day = StoredDailyDate();
    if (day.empty()) return false;
    const int64_t now = vex::WallClock::Now();
    const std::string today = DateOf(now);
    vex::PrefStore& store = vex::PrefStore::Current();
    std::string seen = store.GetString(kDailyRewardAheadSeenKey, "");
    // Met further ahead than tomorrow on an earlier day: back until the stored day itself.
    const bool backSince = !seen.empty() && seen < today && today < day;
    // Taken today, or tomorrow by a clock set back a day: the form "YYYY-MM-DD" orders as the
    // dates do.
    if (!FarAhead(day, now)) return !backSince && today <= day;
    if (backSince) return false;
    // Further ahead (a clock once set forward, or set back far since the claim): counted as
    // taken on the first day it is met alone, and back the day after.
    if (seen != today) {
        vex::Log::Warning(std::string("FreeRewardController: the daily reward was taken on ") +
                          day + ", more than a day after today (" + today +
                          "); it counts as taken today and comes back tomorrow");
        store.SetString(kDailyRewardAheadSeenKey, today);
        store.Save();
    }
    return true;
}

bool FreeRewardController::IsCanGetFreeReward() {
    if (TimeRemainingFreeReward() == 0) return true;
    return !IsSharedFacebook();
}
