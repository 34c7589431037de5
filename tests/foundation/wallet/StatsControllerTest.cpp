#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/device/WallClock.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/services/FreeRewardController.h"
#include "foundation/services/PushNotificationController.h"
#include "foundation/wallet/StatsController.h"

namespace vex::test {
namespace {

constexpr int64_t kStart = 1'741'539'942;  // 2025-03-09 17:05:42 local

// Runs of the game on one store file: each run is a fresh engine whose Boot-like scene holds a
// wallet (with its keep-alive marker), and a restart quits the run the way the application
// does before the next one opens the same file.
class Wallet : public ::testing::Test {
protected:
    Wallet() {
        RegisterFoundationComponents();
        path = (std::filesystem::temp_directory_path() /
                ("vexmoor-wallet-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db"))
                   .string();
        std::filesystem::remove(path);
        clock = kStart;
        Log::ClearHistory();
    }
    ~Wallet() override {
        engine.reset();
        std::filesystem::remove(path);
        WallClock::UseRealTime();
    }

    // A new run at the wall-clock time `clock`; the wallet has woken, not yet started.
    StatsController* Launch() {
        engine = std::make_unique<Engine>(std::make_unique<HeadlessBackend>(0.1));
        engine->prefs.Open(path);
        WallClock::Set(clock);
        Master::Stats.Reset();
        Master::QuestData.Reset();
        Master::LevelData.Reset();
        Master::PushNotification.Reset();
        GameObject* o = engine->world.CreateObject("Stats");
        o->AddComponent<DontDestroyOnLoad>();
        return o->AddComponent<StatsController>();
    }
    // Quits the run (quit hooks, store saved) and moves the wall clock `away` seconds on.
    void Quit(int64_t away) {
        clock = WallClock::Now() + away;
        engine->RequestQuit();
        engine.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame();
    }
    // A quest table in its slot without loading a file: the counters live in the store.
    void AttachQuestTable() {
        GameObject* o = engine->world.CreateObject("QuestData");
        auto quests = std::make_shared<QuestDataController>();
        o->Attach(quests, false);
        Master::QuestData = Handle<QuestDataController>(quests.get());
    }
    int Pref(const char* key) { return engine->prefs.GetInt(key, -999); }

    std::string path;
    int64_t clock;
    std::unique_ptr<Engine> engine;
};

TEST_F(Wallet, FirstLaunchFillsTheBarAndTheFirstTickStartsTheFullWait) {
    StatsController* w = Launch();
    Frames(1);
    EXPECT_EQ(w->Energy(), 5);
    EXPECT_EQ(Pref("Energy"), 5);
    EXPECT_EQ(Pref("MaxEnergy"), 5);
    EXPECT_EQ(Pref("Gem"), 0);
    EXPECT_EQ(w->timeRemainingCountdownEnergy, 0);
    Frames(11);
    EXPECT_EQ(w->timeRemainingCountdownEnergy, 180);
    Frames(30);  // full: the wait stays at its start every second
    EXPECT_EQ(w->timeRemainingCountdownEnergy, 180);
}

TEST_F(Wallet, CatchUpAcrossARestart) {
    struct Case {
        int left;      // seconds to the next point at the quit
        int64_t away;  // wall-clock seconds until the next start
        int energy;    // at the quit
        int expectedEnergy;
        int expectedCountdown;
    } cases[] = {
        {100, 200, 3, 4, 80},   // 3 min 20 s: one point, 20 s off what was left
        {10, 200, 3, 4, -10},   // less left than the partial block: the next tick pays
        {100, 59, 3, 3, 41},    // under a minute: no point
        {100, 130, 3, 3, -30},  // two started minutes count against what was left
        {100, 540, 1, 4, 100},  // nine minutes: three points
        {100, 0, 3, 3, 100},
        {100, -130, 3, 3, 100},             // clock set back: no time away
        {100, int64_t(3) << 40, 0, 5, 52},  // far beyond 32 bits of seconds; 48 s over
        {100, 200, 5, 5, 80},               // already full: capped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("left " + std::to_string(c.left) + ", away " + std::to_string(c.away));
        std::filesystem::remove(path);
        clock = kStart;
        StatsController* w = Launch();
        Frames(1);
        w->SetEnergy(c.energy);
        w->timeRemainingCountdownEnergy = c.left;
        Quit(c.away);
        w = Launch();
        Frames(1);
        EXPECT_EQ(w->Energy(), c.expectedEnergy);
        EXPECT_EQ(Pref("Energy"), c.expectedEnergy);
        EXPECT_EQ(w->timeRemainingCountdownEnergy, c.expectedCountdown);
        engine.reset();
    }
}

TEST_F(Wallet, ACountdownAtOrBelowZeroPaysAtTheNextTickAndRestartsTheFullWait) {
    StatsController* w = Launch();
    Frames(1);
    w->SetEnergy(3);
    w->timeRemainingCountdownEnergy = 10;
    Quit(200);
    w = Launch();
    Frames(1);
    ASSERT_EQ(w->Energy(), 4);
    ASSERT_EQ(w->timeRemainingCountdownEnergy, -10);
    Frames(11);
    EXPECT_EQ(w->Energy(), 5);
    EXPECT_EQ(w->timeRemainingCountdownEnergy, 180);
}

TEST_F(Wallet, TheTickPaysAPointAndReschedulesWithTheOldCountdown) {
    StatsController* w = Launch();
    engine->world.CreateObject("PushNotification")->AddComponent<PushNotificationController>();
    Frames(1);
    w->SetEnergy(3);
    w->timeRemainingCountdownEnergy = 1;
    Log::ClearHistory();
    Frames(11);
    EXPECT_EQ(w->Energy(), 4);
    EXPECT_EQ(w->timeRemainingCountdownEnergy, 180);
    // Scheduled from inside the write, while the countdown still read 0.
    EXPECT_TRUE(Log::Contains("Set Notification: 0 | 0 | Vexmoor"));
}

TEST_F(Wallet, WritesFeedTheQuestCountersByTheirRules) {
    StatsController* w = Launch();
    AttachQuestTable();
    Frames(1);  // the first launch fills the bar: a rise, nothing spent
    auto counter = [&](const char* id) { return QuestDataController::GetCurrentProgressValue(id); };
    w->SetEnergy(7);
    EXPECT_EQ(w->Energy(), 5);
    EXPECT_EQ(counter("10"), 0);
    w->SetEnergy(w->Energy() - 1);
    EXPECT_EQ(w->Energy(), 4);
    EXPECT_EQ(counter("10"), 1);
    w->SetEnergy(-3);
    EXPECT_EQ(w->Energy(), 0);
    EXPECT_EQ(counter("10"), 8);  // counted by the value asked for, as written
    w->SetGem(100);
    w->SetGem(w->Gem() - 30);
    EXPECT_EQ(counter("08"), 100);
    w->SetGem(w->Gem() + 50);
    EXPECT_EQ(counter("08"), 150);
    EXPECT_EQ(Pref("Gem"), 120);
    w->SetStar(-20);  // no clamp on gems and stars
    EXPECT_EQ(Pref("Star"), -20);
    w->SetStar(480);
    EXPECT_EQ(counter("09"), 500);
}

TEST_F(Wallet, TheWalletSurvivesARestart) {
    StatsController* w = Launch();
    Frames(1);
    w->SetGem(120);
    w->SetStar(40);
    w->SetTimesPlay(3);
    w->SetTimesLevelComplete(2);
    w->SetEnergy(2);
    engine->prefs.SetInt("isClickedRating", 1);
    Quit(0);
    w = Launch();
    EXPECT_EQ(w->Gem(), 120);
    EXPECT_EQ(w->Star(), 40);
    EXPECT_EQ(w->TimesPlay(), 3);
    EXPECT_EQ(w->TimesLevelComplete(), 2);
    EXPECT_EQ(w->Energy(), 2);
    EXPECT_EQ(w->MaxEnergy(), 5);
    EXPECT_TRUE(w->isClickedRating);
}

TEST_F(Wallet, ASecondCopyFromAReloadedSceneNeverWritesOverTheFirst) {
    StatsController* first = Launch();
    Frames(1);
    first->SetEnergy(2);
    first->timeRemainingCountdownEnergy = 100;
    Quit(600);  // ten minutes away: three points to make up, once
    first = Launch();
    Frames(1);
    ASSERT_EQ(first->Energy(), 5);
    first->SetGem(10);

    StatsController* second = nullptr;
    engine->world.sceneBuilder = [&](World& world, const std::string&) {
        GameObject* o = world.CreateObject("Stats");
        o->AddComponent<DontDestroyOnLoad>();
        second = o->AddComponent<StatsController>();
    };
    engine->world.LoadScene("Boot");
    Frames(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Master::Stats.Get(), first);
    EXPECT_FALSE(second->IsRegistered());
    EXPECT_EQ(second->Gem(), 10);  // it read the store at wake

    first->SetGem(60);
    first->SetEnergy(4);
    const std::string stamp = engine->prefs.GetString(StatsController::kLastTimeKey);
    second->SetGem(second->Gem() + 1);  // stale: 11
    second->SaveData();
    engine->SendApplicationPause(true);
    engine->SendApplicationPause(false);
    Frames(40);
    EXPECT_EQ(Pref("Gem"), 60);
    EXPECT_EQ(first->Energy(), 4);
    EXPECT_EQ(Pref("Energy"), 4);
    EXPECT_EQ(second->timeRemainingCountdownEnergy, 0);  // its clock never ran
    EXPECT_NE(engine->prefs.GetString(StatsController::kLastTimeKey), stamp);  // the first's pause
    EXPECT_TRUE(Log::Contains("a passive copy of the wallet does not write the store"));
}

TEST_F(Wallet, AnUnreadableStampStillStartsTheClock) {
    StatsController* w = Launch();
    Frames(1);
    w->SetEnergy(3);
    Quit(0);
    for (const char* bad : {"2025-3-09 17:05:42", "2025-02-30 10:00:00", "yesterday"}) {
        SCOPED_TRACE(bad);
        {
            PrefStore store;
            store.Open(path);
            store.SetString(StatsController::kLastTimeKey, bad);
            store.SetInt(StatsController::kLastRemainingKey, 50);
        }
        Log::ClearHistory();
        w = Launch();
        Frames(1);
        EXPECT_EQ(w->Energy(), 3);
        EXPECT_EQ(w->timeRemainingCountdownEnergy, 50);
        EXPECT_TRUE(Log::Contains("not a time of the form"));
        Frames(11);
        EXPECT_EQ(w->timeRemainingCountdownEnergy, 49);
        Quit(0);
    }
}

TEST_F(Wallet, APauseIsCountedOnceByTheCatchUpAtItsReturn) {
    StatsController* w = Launch();
    Frames(1);
    w->SetEnergy(3);
    w->timeRemainingCountdownEnergy = 100;
    engine->SendApplicationPause(true);
    Frames(50);  // the clock stands still while paused
    EXPECT_EQ(w->timeRemainingCountdownEnergy, 100);
    WallClock::Advance(195);  // 200 s in all since the pause's stamp
    engine->SendApplicationPause(false);
    EXPECT_EQ(w->Energy(), 4);
    EXPECT_EQ(w->timeRemainingCountdownEnergy, 80);
    Frames(11);
    EXPECT_EQ(w->timeRemainingCountdownEnergy, 79);
    // A resume with no pause before it makes nothing up again.
    engine->SendApplicationPause(false);
    EXPECT_EQ(w->Energy(), 4);
}

TEST_F(Wallet, AQuitWhilePausedKeepsThePausesStamp) {
    StatsController* w = Launch();
    Frames(1);
    w->SetEnergy(3);
    w->timeRemainingCountdownEnergy = 100;
    engine->SendApplicationPause(true);
    const std::string stamp = engine->prefs.GetString(StatsController::kLastTimeKey);
    WallClock::Advance(300);
    Quit(0);
    w = Launch();
    EXPECT_EQ(engine->prefs.GetString(StatsController::kLastTimeKey), stamp);
    Frames(1);
    EXPECT_EQ(w->Energy(), 4);  // 5 minutes: one point, 2 minutes off what was left
    EXPECT_EQ(w->timeRemainingCountdownEnergy, 100 - 120);
}

TEST_F(Wallet, AQuitBeforeTheFirstFrameKeepsTheNewPlayersFullBar) {
    Launch();
    Quit(60);  // no frame ran: no catch-up, so no stamp
    StatsController* w = Launch();
    EXPECT_FALSE(engine->prefs.HasKey(StatsController::kLastTimeKey));
    Frames(1);
    EXPECT_EQ(w->Energy(), 5);
    // A player with a stamp on file keeps it: the time away is still made up once.
    w->SetEnergy(2);
    w->timeRemainingCountdownEnergy = 100;
    Quit(0);
    Launch();
    const std::string stamp = engine->prefs.GetString(StatsController::kLastTimeKey);
    Quit(540);
    w = Launch();
    EXPECT_EQ(engine->prefs.GetString(StatsController::kLastTimeKey), stamp);
    Frames(1);
    EXPECT_EQ(w->Energy(), 5);  // nine minutes: three points
    // A pause and resume before the first frame make the time up once, not twice.
    w->SetEnergy(0);
    w->timeRemainingCountdownEnergy = 180;
    Quit(360);
    w = Launch();
    engine->SendApplicationPause(true);
    engine->SendApplicationPause(false);
    Frames(1);
    EXPECT_EQ(w->Energy(), 2);  // six minutes: two points
}

// Moving the device clock never pays energy or a free reward that the true time did not. Each
// row starts from a player who has just spent energy (2 left, 100 s to the next point) and
// taken both free rewards at `start`; then each step lets `elapsed` true seconds pass, sets the
// device clock `offset` seconds off the true time and starts the game, which takes every free
// reward that is ready, and quits. A garbage row first spoils the three stored stamps.
TEST_F(Wallet, MovingTheClockNeverMintsEnergyOrRewards) {
    constexpr int64_t kDay = 86400;
    struct Step {
        int64_t elapsed, offset;
    };
    struct Case {
        const char* name;
        const char* start;
        std::vector<Step> steps;
        bool garbage;
        int energy;       // at the last start
        int timedClaims;  // over all the starts
        int dailyClaims;
    } cases[] = {
        {"back ten minutes, then true", "2025-03-09 12:00:00", {{0, -600}, {0, 0}}, false, 2, 0, 0},
        {"back a day, then true", "2025-03-09 12:00:00", {{0, -kDay}, {0, 0}}, false, 2, 0, 0},
        {"back years, then true",
         "2025-03-09 12:00:00",
         {{0, -5 * 365 * kDay}, {0, 0}},
         false,
         2,
         0,
         0},
        {"back and forth between two dates",
         "2025-03-09 12:00:00",
         {{0, -kDay}, {0, 0}, {0, -kDay}, {0, 0}, {0, -kDay}, {0, 0}},
         false,
         2,
         0,
         0},
        // Forward is what time away looks like: paid once, and not again on the way back.
        {"forward an hour", "2025-03-09 12:00:00", {{0, 3600}}, false, 5, 1, 0},
        {"forward an hour, then true", "2025-03-09 12:00:00", {{0, 3600}, {0, 0}}, false, 5, 1, 0},
        {"true time across midnight", "2025-03-09 23:58:00", {{120, 0}}, false, 2, 0, 1},
        {"back across midnight, then true",
         "2025-03-10 00:01:00",
         {{0, -120}, {0, 0}},
         false,
         2,
         0,
         0},
        {"ten true minutes while set back",
         "2025-03-09 12:00:00",
         {{0, -3600}, {600, -3000}, {0, 0}},
         false,
         5,
         1,
         0},
        {"a garbage stamp", "2025-03-09 12:00:00", {{0, 0}}, true, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        int64_t truth = *WallClock::Parse(c.start);
        clock = truth;
        StatsController* w = Launch();
        Frames(1);
        w->SetEnergy(2);
        w->timeRemainingCountdownEnergy = 100;
        FreeRewardController::SetDateTimeGetReward();
        FreeRewardController::SetDatTimeGetShareFacebookReward();
        if (c.garbage)
            for (const char* key : {StatsController::kLastTimeKey, "DateTimeGetReward",
                                    "DateTimeGetShareFacebookReward"})
                engine->prefs.SetString(key, "2025-13-45 99:99:99");
        const double quitAt = WallClock::NowExact();
        engine->RequestQuit();
        engine.reset();
        truth += int64_t(quitAt) - *WallClock::Parse(c.start);
        int timed = 0, daily = 0;
        for (const Step& step : c.steps) {
            truth += step.elapsed;
            clock = truth + step.offset;
            w = Launch();
            Frames(1);
            if (FreeRewardController::TimeRemainingFreeReward() == 0) {
                ++timed;
                FreeRewardController::SetDateTimeGetReward();
            }
            if (!FreeRewardController::IsSharedFacebook()) {
                ++daily;
                FreeRewardController::SetDatTimeGetShareFacebookReward();
            }
            if (&step == &c.steps.back()) {
                EXPECT_EQ(w->Energy(), c.energy);
            }
            engine->RequestQuit();
            engine.reset();
        }
        EXPECT_EQ(timed, c.timedClaims);
        EXPECT_EQ(daily, c.dailyClaims);
    }
}

}  // namespace
}  // namespace vex::test
