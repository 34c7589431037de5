/*
 * Checks when notifications are scheduled and with what delay. The scheduler's result is read from
 * the log, where each notification is a line with its number, delay in seconds, title and text.
 * The fixture pins the clock, starts a wallet and a scheduler, and empties the log; tests then
 * change energy or stored values, trigger the scheduler directly or through a pause, and collect
 * the lines with Lines().
 */
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/device/WallClock.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/services/PushNotificationController.h"
#include "foundation/wallet/StatsController.h"

namespace vex::test {
namespace {

constexpr int64_t kNow = 1'741'539'942;  // 2025-03-09 17:05:42 local

class Notifications : public EngineTest {
protected:
    Notifications() : EngineTest(0.1) {
        RegisterFoundationComponents();
        Master::Stats.Reset();
        Master::LevelData.Reset();
        Master::PushNotification.Reset();
        // The clock and the stored values are set before the wallet exists because it works out
        // the time away at its start. With the last time equal to the present, that is zero
        // seconds.
        WallClock::Set(kNow);
        // A wallet that ran before: nothing to make up at its start.
        engine.prefs.SetString(StatsController::kLastTimeKey, WallClock::Format(kNow));
        engine.prefs.SetInt("Energy", 5);
        wallet = world().CreateObject("Stats")->AddComponent<StatsController>();
        scheduler =
            world().CreateObject("PushNotification")->AddComponent<PushNotificationController>();
        Frames(1);
        // Drops whatever was logged while the components started, so that tests count only their
        // own lines.
        Log::ClearHistory();
    }
    // The pinned time is static and would otherwise carry over into later tests.
    ~Notifications() override { WallClock::UseRealTime(); }

    // Returns the notification lines written since the last clearing and empties the log, so a
    // second call does not report the same lines again.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const std::string& line : Log::History())
            if (line.rfind("Set Notification: ", 0) == 0) out.push_back(line);
        Log::ClearHistory();
        return out;
    }

    StatsController* wallet;
    PushNotificationController* scheduler;
};

TEST_F(Notifications, EnergyDelays) {
    // A missing energy point takes 180 seconds, and the running countdown stands for the first of
    // them. Energy 2 with 100 left gives 100 + 2 * 180 = 460; energy 0 with 180 left gives 180 + 4
    // * 180 = 900. A negative countdown ends at 0, not below. Full energy ignores the countdown
    // and gives 900.
    struct Case {
        int energy, countdown, delay;
    } cases[] = {
        {5, 37, 900}, {2, 100, 460}, {4, 180, 180}, {0, 180, 900}, {4, -10, 0}, {3, 0, 180},
    };
    for (const Case& c : cases) {
        wallet->SetEnergy(c.energy);
        wallet->timeRemainingCountdownEnergy = c.countdown;
        // SetEnergy above has already scheduled a notification of its own, and that line must not
        // be counted with the one under test.
        Log::ClearHistory();
        scheduler->SetEnergyNotification();
        EXPECT_EQ(Lines(),
                  std::vector<std::string>{"Set Notification: 0 | " + std::to_string(c.delay) +
                                           " | Vexmoor | Your Energies are fully "
                                           "charged. Let kill all the zombies!"})
            << c.energy << " " << c.countdown;
    }
}

TEST_F(Notifications, FreeRewardDelays) {
    const std::string text = " | Vexmoor | Hurry up! Your free rewards are ready. Let get its now!";
    // Level 2 gets no line, level 3 and up do. A ready time still ahead gives the difference,
    // 17:11:42 less 17:05:42 being 360 seconds; a time that is missing, reached, past or
    // unreadable gives the fixed 600.
    struct Case {
        int lastLevel;
        const char* readyAt;  // "DateTimeGetReward"; none when null
        const char* line;     // the expected delay, or none for no line
    } cases[] = {
        {2, nullptr, nullptr},
        {3, "2025-03-09 17:11:42", "360"},  // claimed four minutes ago
        {3, nullptr, "600"},                // never claimed: ready
        {3, "2025-03-09 17:05:42", "600"},  // ready this second
        {7, "2025-03-09 17:00:00", "600"},  // ready for a while
        {3, "2025-03-09 17:5:42", "600"},   // unreadable: counted as ready
    };
    for (const Case& c : cases) {
        engine.prefs.SetInt("LastLevel", c.lastLevel);
        // The prefs keep the value of the row before, so a null row has to delete the key to count
        // as never claimed.
        if (c.readyAt)
            engine.prefs.SetString("DateTimeGetReward", c.readyAt);
        else
            engine.prefs.DeleteKey("DateTimeGetReward");
        Log::ClearHistory();
        scheduler->SetGetFreeRewardNotification();
        std::vector<std::string> expected;
        if (c.line) expected.push_back(std::string("Set Notification: 1 | ") + c.line + text);
        EXPECT_EQ(Lines(), expected) << c.lastLevel << " " << (c.readyAt ? c.readyAt : "-");
    }
}

TEST_F(Notifications, APauseSchedulesAllThreeInOrderAndAResumeOnlyTheWalletsEnergy) {
    // High enough for the free reward line to be written; with no ready time stored its delay is
    // 600. Energy is full from the fixture, hence 900 for the first line.
    engine.prefs.SetInt("LastLevel", 3);
    engine.SendApplicationPause(true);
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Set Notification: 0 | 900 | ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Set Notification: 1 | 600 | ", 0), 0u);
    EXPECT_EQ(lines[2],
              "Set Notification: 2 | 172800 | Vexmoor | The Zombies are destroying "
              "the City, let defeat them now!");
    // The return only reaches the wallet, whose catch-up writes energy.
    engine.SendApplicationPause(false);
    lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Set Notification: 0 | ", 0), 0u);
}

TEST_F(Notifications, EveryEnergyWriteReschedulesEvenWithoutAChange) {
    // Writes back the value the wallet already has, so the line must come from the write itself
    // and not from a difference.
    wallet->SetEnergy(wallet->Energy());
    EXPECT_EQ(Lines().size(), 1u);
}

}  // namespace
}  // namespace vex::test
