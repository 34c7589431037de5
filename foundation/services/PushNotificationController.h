#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// Computes when the three local notifications should reach the player and hands each
// schedule to `ScheduleNotification`, which logs it; nothing is posted to a device service.
// Stateless: every call reads the wallet, the level progress and the free-reward times afresh.
//
// Wakes: registers in the hub's slot `PushNotification` when it is empty (a second scheduler
// is not removed). Before its first frame and at every application pause it schedules all
// three; the wallet reschedules the energy one after every energy write.
class PushNotificationController : public vex::Component {
public:
    struct NotificationID {
        static constexpr int EnergyFull = 0;
        static constexpr int FreeReward = 1;
        static constexpr int LongTimeNoLogin = 2;
    };

    static constexpr const char* kTitle = "Vexmoor";
    static constexpr const char* kEnergyFullText =
        "Your Energies are fully charged. Let kill all the zombies!";
    static constexpr const char* kFreeRewardText =
        "Hurry up! Your free rewards are ready. Let get its now!";
    static constexpr const char* kLongTimeNoLoginText =
        "The Zombies are destroying the City, let defeat them now!";
    // Seconds of absence after which the reminder arrives: 48 hours.
    static constexpr int kLongTimeNoLoginDelay = 172800;

    static void Fields(vex::FieldTable<PushNotificationController>&) {}
    VEX_COMPONENT(PushNotificationController)

    void Awake() override;
    void Start() override;
    // Only a pause schedules; a resume does nothing.
    void OnApplicationPause(bool paused) override;

    // Energy, then free reward, then the long-absence reminder.
    void SetAllNotification();
    // Delay in seconds until the bar is full again: the wait for the next point plus one full
    // wait per further missing point; with a full bar, the time to refill it from empty.
    // Needs the wallet in the hub; without it nothing is scheduled.
    void SetEnergyNotification();
    // From the level that opens free rewards on: the seconds until the timed reward is ready,
    // or its full wait when it is ready now. Below that level nothing is scheduled.
    void SetGetFreeRewardNotification();
    void SetLongTimeNoLogin();

    // The hook: logs "Set Notification: id | delay | title | text". Sound and icons are
    // accepted for a device service and unused here.
    void ScheduleNotification(int id, int delaySeconds, const std::string& title,
                              const std::string& text, const std::string& sound = "",
                              const std::string& smallIcon = "", const std::string& largeIcon = "");
    // Nothing to cancel: no schedule leaves the game.
    void CancelAllNotification() {}

private:
    // The free rewards' own rules, read from the store by their keys: the last completed level
    // from which they are offered, the minutes of the timed reward's wait, and the whole
    // seconds until the timed reward is ready again (0 when ready, never claimed, or its stored
    // time cannot be read, which is logged).
    static constexpr int kLevelCanGetFreeReward = 3;
    static constexpr int kMinuteGetRandomReward = 10;
    static int FreeRewardSecondsLeft();
};
