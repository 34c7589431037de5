#include "foundation/services/FreeRewardController.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/device/Random.h"
#include "engine/device/WallClock.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/hub/Master.h"
#include "foundation/wallet/StatsController.h"

namespace {

[[noreturn]] void Malformed(const char* key, const std::string& text, const char* form) {
    throw std::invalid_argument(std::string("FreeRewardController: \"") + key + "\" holds \"" +
                                text + "\", not " + form);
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
        if (dash == std::string::npos ||
            !ReadWhole(std::string_view(pending).substr(0, dash), gems) ||
            !ReadWhole(std::string_view(pending).substr(dash + 1), stars))
            Malformed(key, pending, "\"gems-stars\"");
        return {gems, stars};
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
    int64_t ready = vex::WallClock::Now() + int64_t(minuteGetRandomReward) * 60;
    store.SetString(kRandomRewardTimeKey, vex::WallClock::Format(ready));
    store.SetString(kRandomRewardKey, "");
    store.Save();
}

int FreeRewardController::TimeRemainingFreeReward() {
    std::string text = vex::PrefStore::Current().GetString(kRandomRewardTimeKey, "");
    if (text.empty()) return 0;
    std::optional<int64_t> ready = vex::WallClock::Parse(text);
    if (!ready) Malformed(kRandomRewardTimeKey, text, "\"YYYY-MM-DD HH:MM:SS\"");
    int64_t now = vex::WallClock::Now();
    if (now >= *ready) return 0;
    int64_t left = *ready - now;
    // A clock moved far back lengthens the wait; the count still fits the result.
    return left > INT32_MAX ? INT32_MAX : static_cast<int>(left);
}

void FreeRewardController::SetDatTimeGetShareFacebookReward() {
    vex::PrefStore& store = vex::PrefStore::Current();
    store.SetString(kDailyRewardDateKey, DateOf(vex::WallClock::Now()));
    store.SetString(kDailyRewardKey, "");
    store.Save();
}

bool FreeRewardController::IsSharedFacebook() {
    std::string text = vex::PrefStore::Current().GetString(kDailyRewardDateKey, "");
    if (text.empty()) return false;
    std::optional<int64_t> day = vex::WallClock::Parse(text + " 00:00:00");
    if (text.size() != 10 || !day) Malformed(kDailyRewardDateKey, text, "\"YYYY-MM-DD\"");
    return DateOf(*day) == DateOf(vex::WallClock::Now());
}

bool FreeRewardController::IsCanGetFreeReward() {
    if (TimeRemainingFreeReward() == 0) return true;
    return !IsSharedFacebook();
}
