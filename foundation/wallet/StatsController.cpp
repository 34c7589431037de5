#include "foundation/wallet/StatsController.h"
#include "foundation/hub/HubSlot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/WallClock.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Time.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/PushNotificationController.h"
#include "foundation/wallet/Saturating.h"

int StatsController::GoldPerCoin = 15;

void StatsController::Fields(vex::FieldTable<StatsController>& t) {
    t.Field("timeRemainingCountdownEnergy", &StatsController::timeRemainingCountdownEnergy)
        .Field("gemPerEnergyBase", &StatsController::gemPerEnergyBase)
        .Field("increasePercentPerLevel", &StatsController::increasePercentPerLevel);
}

std::string StatsController::DumpInfo() const {
    return "gem=" + std::to_string(gem) + " star=" + std::to_string(star) +
           " energy=" + std::to_string(energy) + "/" + std::to_string(maxEnergy) +
           " countdown=" + std::to_string(timeRemainingCountdownEnergy) +
           (IsRegistered() ? "" : " (passive copy)");
}

void StatsController::Awake() {
    HubSlot::Claim(Master::Stats, this, HubSlot::Rule::SceneCopyStays);
    ReadData();
}

void StatsController::Start() {
    if (!IsRegistered()) return;
    started = true;
    // Started while paused: the resume makes up the time instead.
    if (paused) return;
    CheckEnergyGot();
    CountdownTimeEnergy();
}

void StatsController::OnApplicationPause(bool pausedNow) {
    if (!IsRegistered()) return;
    if (pausedNow) {
        if (paused) return;
        SaveLastTime();
        paused = true;
        ++clockGeneration;  // the pending tick is dropped; the catch-up covers the pause
    } else {
        // A resume without a pause before it would count the time since the last quit again.
        if (!paused) return;
        paused = false;
        if (!started) return;  // the start makes up the time
        CheckEnergyGot();
        CountdownTimeEnergy();
    }
}

void StatsController::OnApplicationQuit() {
    if (!IsRegistered()) return;
    // While paused the clock stood still since the pause's stamp; writing a later stamp now
    // would lose the paused time at the next start.
    if (paused) return;
    SaveLastTime();
}

void StatsController::OnDestroy() {
    CancelInvoke();
    StopAllRoutines();
}

bool StatsController::IsRegistered() const {
    return Master::Stats.Get() == this;
}

int StatsController::LastLevel() {
    if (Master::LevelData) return Master::LevelData->lastLevel;
    return vex::PrefStore::Current().GetInt("LastLevel", 0);
}

void StatsController::RaiseQuest(const char* questID, int amount) {
    if (Master::QuestData) Master::QuestData->IncreaseProgressValue(questID, amount, true);
}

void StatsController::SetGem(int value) {
    if (value > gem) RaiseQuest("08", int(std::min<int64_t>(int64_t(value) - gem, INT32_MAX)));
    gem = value;
    SaveData();
}

void StatsController::SetStar(int value) {
    if (value > star) RaiseQuest("09", int(std::min<int64_t>(int64_t(value) - star, INT32_MAX)));
    star = value;
    SaveData();
}

void StatsController::AddGem(int amount) {
    SetGem(Saturating::Add(gem, amount));
}

void StatsController::AddStar(int amount) {
    SetStar(Saturating::Add(star, amount));
}

void StatsController::SetEnergy(int value) {
    if (value < energy)
        RaiseQuest("10", int(std::min<int64_t>(int64_t(energy) - value, INT32_MAX)));
    energy = std::clamp(value, 0, maxEnergy);
    SaveData();
    if (Master::PushNotification) Master::PushNotification->SetEnergyNotification();
}

void StatsController::SetTimesPlay(int value) {
    _timesPlay = value;
    SaveData();
}

void StatsController::SetTimesLevelComplete(int value) {
    timesLevelComplete = value;
    SaveData();
}

int StatsController::minuteFillPerEnergy() const {
    return int(Master::IncreaseValues(3, LastLevel(), increasePercentPerLevel));
}

int StatsController::GemPerEnergy() const {
    return int(
        Master::IncreaseValues(float(gemPerEnergyBase), LastLevel(), increasePercentPerLevel));
}

void StatsController::SaveData() {
    if (!IsRegistered()) {
        vex::Log::Warning("StatsController on " + gameObject()->name +
                          ": a passive copy of the wallet does not write the store");
        return;
    }
    vex::PrefStore& store = vex::PrefStore::Current();
    store.SetInt("Gem", gem);
    store.SetInt("Star", star);
    store.SetInt("Energy", energy);
    store.SetInt("MaxEnergy", maxEnergy);
    store.SetInt("TimesPlay", _timesPlay);
    store.SetInt("TimesLevelComplete", timesLevelComplete);
    store.Save();
}

void StatsController::ReadData() {
    vex::PrefStore& store = vex::PrefStore::Current();
    gem = store.GetInt("Gem", 0);
    star = store.GetInt("Star", 0);
    // The cap is 5 on every run; the stored "MaxEnergy" is never read back.
    maxEnergy = 5;
    energy = store.GetInt("Energy", 0);
    _timesPlay = store.GetInt("TimesPlay", 0);
    timesLevelComplete = store.GetInt("TimesLevelComplete", 0);
    isClickedRating = store.GetInt("isClickedRating", 0) != 0;
}

void StatsController::SaveLastTime() {
    if (!IsRegistered()) return;
    // Before the first catch-up this run has accounted for no time: the stamp on file (or its
    // absence, which gives a new player the full bar) must stay for the next start.
    if (!caughtUp) return;
    vex::PrefStore& store = vex::PrefStore::Current();
    // The stamp never moves backwards: the time accounted for is the catch-up's moment plus the
    // real time the clock has ticked since, whatever the device clock says now, so a clock set
    // back cannot make the return to the true time count as time away.
    double stamp = std::max(vex::WallClock::NowExact(),
                            accountedUntil + (vex::Time::RealtimeSinceStartup() - accountedAt));
    if (std::optional<int64_t> stored = vex::WallClock::Parse(store.GetString(kLastTimeKey, "")))
        stamp = std::max(stamp, double(*stored));
    stampText = vex::WallClock::Format(int64_t(std::floor(stamp)));
    stampExact = stamp;
    store.SetString(kLastTimeKey, stampText);
    store.SetInt(kLastRemainingKey, timeRemainingCountdownEnergy);
    store.Save();
}

void StatsController::CheckEnergyGot() {
    vex::PrefStore& store = vex::PrefStore::Current();
    const double now = vex::WallClock::NowExact();
    caughtUp = true;
    accountedUntil = now;
    accountedAt = vex::Time::RealtimeSinceStartup();
    const std::string stamp = store.GetString(kLastTimeKey, "");
    if (stamp.empty()) {
        // First run of the game: a full bar; the countdown is set by the first tick.
        SetEnergy(maxEnergy);
        return;
    }
    const int64_t period = SecondsPerEnergy();
    // Only SaveLastTime writes this, always within one full wait; anything else is damage.
    const int64_t r = std::clamp<int64_t>(store.GetInt(kLastRemainingKey, 0), 0, period);

    std::optional<int64_t> stored = vex::WallClock::Parse(stamp);
    if (!stored) {
        vex::Log::Warning("StatsController: stored \"" + std::string(kLastTimeKey) + "\" is \"" +
                          stamp +
                          "\", not a time of the form YYYY-MM-DD HH:MM:SS; no energy "
                          "made up, the clock starts again");
        timeRemainingCountdownEnergy = int(r > 0 ? r : period);
        return;
    }
    // The stamp this wallet wrote itself (a pause) is known to the fraction of a second.
    const double then = stamp == stampText ? stampExact : double(*stored);
    // A stamp in the future (the clock was set back) counts as no time away, and stays the
    // moment accounted for until the clock passes it.
    accountedUntil = std::max(now, then);
    const int64_t e = int64_t(std::max(now - then, 0.0));
    const int64_t m = minuteFillPerEnergy();
    const int64_t minutes = e / 60;
    const int64_t s = e - 60 * minutes;
    int64_t gained = 0, leftover = 0;
    if (e >= 60 && m > 0) {
        gained = minutes / m;
        leftover = (minutes % m) * 60;
    }
    // The bar is capped anyway; capping here keeps the sum inside an int after a long absence.
    gained = std::min<int64_t>(gained, maxEnergy);
    SetEnergy(energy + int(gained));
    // The seconds of the partial block are taken from what was left; a result of 0 or below
    // gives one point at the next tick, with no surplus carried over.
    timeRemainingCountdownEnergy = int(r - s - leftover);
}

void StatsController::CountdownTimeEnergy() {
    if (!IsRegistered() || paused) return;
    const uint32_t generation = clockGeneration;
    vex::Handle<StatsController> self(this);
    Master::WaitAndDo(
        1.0f,
        [self, generation] {
            StatsController* wallet = self.Get();
            if (wallet && wallet->clockGeneration == generation) wallet->TickEnergyCountdown();
        },
        this, true);
}

void StatsController::TickEnergyCountdown() {
    if (energy < maxEnergy) {
        --timeRemainingCountdownEnergy;
        if (timeRemainingCountdownEnergy <= 0) {
            SetEnergy(energy + 1);
            timeRemainingCountdownEnergy = SecondsPerEnergy();
        }
    } else {
        timeRemainingCountdownEnergy = SecondsPerEnergy();
    }
    CountdownTimeEnergy();
}
