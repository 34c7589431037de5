/*
 * Works out three delays in seconds and passes each to ScheduleNotification, which writes a log
 * line. Start and a pause both go through SetAllNotification, so the delays are recomputed from
 * the wallet, the last level and the stored reward time as the player leaves. The energy and
 * free-reward steps can each drop out without stopping the ones after them.
 */
#include "foundation/services/PushNotificationController.h"
#include "foundation/hub/HubSlot.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/device/WallClock.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/hub/Master.h"
#include "foundation/wallet/StatsController.h"

void PushNotificationController::Awake() {
    HubSlot::Claim(Master::PushNotification, this, HubSlot::Rule::SceneCopyStays);
}

void PushNotificationController::Start() {
    SetAllNotification();
}

void PushNotificationController::OnApplicationPause(bool paused) {
    if (paused) SetAllNotification();
}

void PushNotificationController::SetAllNotification() {
    SetEnergyNotification();
    SetGetFreeRewardNotification();
    SetLongTimeNoLogin();
}

void PushNotificationController::SetEnergyNotification() {
    StatsController* wallet = Master::Stats.Get();
    if (!wallet) {
        vex::Log::Warning(
            "PushNotificationController: no wallet registered; energy "
            "notification not scheduled");
        return;
    }
    // Widened to 64 bits before the arithmetic, so the products below cannot overflow an int.
    // Energy above the maximum gives a negative count and is treated as a full bar.
    const int64_t missing = int64_t(wallet->MaxEnergy()) - wallet->Energy();
    const int64_t m = wallet->minuteFillPerEnergy();
    int64_t delay;
    // With a maximum of 30 and 5 minutes per point, a full bar gives 5 * 30 * 60 = 9000 s. At 27
    // points with 120 s left on the countdown, 3 are missing: 120 + (180 - 60) * 5 = 720 s. The
    // countdown already covers the first missing point, hence the - 60.
    if (missing < 1)
        delay = m * wallet->MaxEnergy() * 60;
    else
        delay = wallet->timeRemainingCountdownEnergy + (missing * 60 - 60) * m;
    ScheduleNotification(NotificationID::EnergyFull, int(std::clamp<int64_t>(delay, 0, INT32_MAX)),
                         kTitle, kEnergyFullText);
}

void PushNotificationController::SetGetFreeRewardNotification() {
    if (StatsController::LastLevel() < kLevelCanGetFreeReward) return;
    const int t = FreeRewardSecondsLeft();
    // 45 seconds left gives a delay of 45; a reward that is ready gives 10 * 60 = 600.
    const int delay = t >= 1 ? t : kMinuteGetRandomReward * 60;
    ScheduleNotification(NotificationID::FreeReward, delay, kTitle, kFreeRewardText);
}

void PushNotificationController::SetLongTimeNoLogin() {
    ScheduleNotification(NotificationID::LongTimeNoLogin, kLongTimeNoLoginDelay, kTitle,
                         kLongTimeNoLoginText);
}

void PushNotificationController::ScheduleNotification(int id, int delaySeconds,
                                                      const std::string& title,
                                                      const std::string& text,
                                                      const std::string& /*sound*/,
                                                      const std::string& /*smallIcon*/,
                                                      const std::string& /*largeIcon*/) {
    vex::Log::Info("Set Notification: " + std::to_string(id) + " | " +
                   std::to_string(delaySeconds) + " | " + title + " | " + text);
}

// TODO(lead): switch to FreeRewardController::TimeRemainingFreeReward once the free rewards
// exist; this reads the same key the same way.
int PushNotificationController::FreeRewardSecondsLeft() {
    const std::string text = vex::PrefStore::Current().GetString("DateTimeGetReward", "");
    if (text.empty()) return 0;
    std::optional<int64_t> readyAt = vex::WallClock::Parse(text);
    if (!readyAt) {
        vex::Log::Warning("PushNotificationController: stored \"DateTimeGetReward\" is \"" + text +
                          "\", not a time of the form YYYY-MM-DD HH:MM:SS; counted as ready");
        return 0;
    }
    // A ready time in the past gives a negative difference, which the clamp turns into 0, the
    // value for ready.
    const int64_t left = *readyAt - vex::WallClock::Now();
    return int(std::clamp<int64_t>(left, 0, INT32_MAX));
}
