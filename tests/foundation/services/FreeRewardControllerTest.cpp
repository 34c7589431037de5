#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/device/Random.h"
#include "engine/device/WallClock.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/services/FreeRewardController.h"

namespace vex::test {
namespace {

int64_t At(const char* text) {
    return *WallClock::Parse(text);
}

class FreeReward : public EngineTest {
protected:
    FreeReward() : EngineTest(0.1) {
        Master::LevelData.Reset();
        WallClock::Set(At("2024-03-09 12:00:00"));
    }
    ~FreeReward() override {
        WallClock::UseRealTime();
        PrefStore::SetCurrent(&engine.prefs);
    }
    using F = FreeRewardController;
};

TEST_F(FreeReward, NothingStoredMeansReadyAndUntaken) {
    EXPECT_EQ(F::TimeRemainingFreeReward(), 0);
    EXPECT_FALSE(F::IsSharedFacebook());
    EXPECT_TRUE(F::IsCanGetFreeReward());
}

TEST_F(FreeReward, TheTimedRewardWaitsTenMinutesOfWallClock) {
    F::SetDateTimeGetReward();
    EXPECT_EQ(engine.prefs.GetString("DateTimeGetReward"), "2024-03-09 12:10:00");
    struct Step {
        const char* now;
        int remaining;
    } steps[] = {
        {"2024-03-09 12:00:00", 600}, {"2024-03-09 12:00:01", 599},  {"2024-03-09 12:09:59", 1},
        {"2024-03-09 12:10:00", 0},   {"2024-03-09 11:50:00", 1200},  // clock moved back: the wait
                                                                      // grows
        {"2024-03-10 08:00:00", 0},                                   // moved forward past it
    };
    for (const Step& s : steps) {
        WallClock::Set(At(s.now));
        EXPECT_EQ(F::TimeRemainingFreeReward(), s.remaining) << s.now;
    }
    // While waiting, the untaken daily reward still makes the button live.
    WallClock::Set(At("2024-03-09 12:05:00"));
    EXPECT_TRUE(F::IsCanGetFreeReward());
    F::SetDatTimeGetShareFacebookReward();
    EXPECT_FALSE(F::IsCanGetFreeReward());
}

TEST_F(FreeReward, TheDailyRewardComesBackAtMidnight) {
    WallClock::Set(At("2024-12-31 23:59:00"));
    F::SetDatTimeGetShareFacebookReward();
    EXPECT_EQ(engine.prefs.GetString("DateTimeGetShareFacebookReward"), "2024-12-31");
    EXPECT_TRUE(F::IsSharedFacebook());
    WallClock::Set(At("2024-12-31 23:59:59"));
    EXPECT_TRUE(F::IsSharedFacebook());
    WallClock::Set(At("2025-01-01 00:00:00"));
    EXPECT_FALSE(F::IsSharedFacebook());
}

// A day stored further ahead than tomorrow (a clock once set to next year) is taken as today:
// the gift counts as taken today and comes back tomorrow, so none is held back for more than a
// day; taken then, it is stored for that day. A day stored for tomorrow (a clock set back by a
// day) still holds, and the stored day itself stays taken (set back and forth, nothing minted).
TEST_F(FreeReward, AStoredDayFarAheadIsTakenAsToday) {
    struct Case {
        const char* stored;
        const char* today;
        bool takenToday, takenTomorrow;
    } cases[] = {
        {"2025-03-09", "2024-03-09 12:00:00", true, false},
        {"2024-03-11", "2024-03-09 23:59:59", true, false},
        {"2024-03-10", "2024-03-09 12:00:00", true, true},
        {"2024-03-09", "2024-03-09 00:00:00", true, false},
        {"2024-03-08", "2024-03-09 12:00:00", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " on " + c.today);
        engine.prefs.DeleteAll();
        engine.prefs.SetString("DateTimeGetShareFacebookReward", c.stored);
        WallClock::Set(At(c.today));
        EXPECT_EQ(F::IsSharedFacebook(), c.takenToday);
        EXPECT_EQ(F::IsSharedFacebook(), c.takenToday) << "asked again the same day";
        WallClock::Set(At(c.today) + 24 * 60 * 60);
        EXPECT_EQ(F::IsSharedFacebook(), c.takenTomorrow);
        // Back on the stored day itself the gift taken then still counts.
        WallClock::Set(At((std::string(c.stored) + " 12:00:00").c_str()));
        EXPECT_TRUE(F::IsSharedFacebook());
    }
    // A claim the day after a far-ahead day stores that day: back the next day as usual.
    engine.prefs.DeleteAll();
    engine.prefs.SetString("DateTimeGetShareFacebookReward", "2030-01-01");
    WallClock::Set(At("2024-03-09 12:00:00"));
    EXPECT_TRUE(F::IsSharedFacebook());
    WallClock::Set(At("2024-03-10 12:00:00"));
    ASSERT_FALSE(F::IsSharedFacebook());
    F::SetDatTimeGetShareFacebookReward();
    EXPECT_EQ(engine.prefs.GetString("DateTimeGetShareFacebookReward"), "2024-03-10");
    EXPECT_TRUE(F::IsSharedFacebook());
    WallClock::Set(At("2024-03-11 00:00:00"));
    EXPECT_FALSE(F::IsSharedFacebook());
}

TEST_F(FreeReward, PendingAmountsStayUntilTakenAndLieInTheirRanges) {
    struct Case {
        int lastLevel, kind, gemLo, gemHi, starLo, starHi;
    } cases[] = {
        {0, 0, 10, 50, 50, 500}, {0, 1, 4, 6, 100, 150},      {3, 0, 13, 66, 76, 760},
        {3, 1, 5, 8, 152, 228},  {10, 0, 25, 129, 202, 2022}, {20, 1, 26, 40, 1636, 2455},
    };
    Random::Seed(7);
    for (const Case& c : cases) {
        engine.prefs.SetInt("LastLevel", c.lastLevel);
        for (int i = 0; i < 60; ++i) {
            auto first = F::GetReward(c.kind);
            EXPECT_EQ(F::GetReward(c.kind), first);
            EXPECT_GE(first.first, c.gemLo);
            EXPECT_LE(first.first, c.gemHi);
            EXPECT_GE(first.second, c.starLo);
            EXPECT_LE(first.second, c.starHi);
            if (c.kind == 0)
                F::SetDateTimeGetReward();
            else
                F::SetDatTimeGetShareFacebookReward();
            EXPECT_EQ(engine.prefs.GetString(c.kind == 0 ? "CurrentRandomReward"
                                                         : "CurrentShareFacebookReward"),
                      "");
        }
    }
    // The growth is fixed at the draw: a later rise of lastLevel changes nothing pending.
    engine.prefs.SetInt("LastLevel", 0);
    auto pending = F::GetReward(0);
    engine.prefs.SetInt("LastLevel", 20);
    EXPECT_EQ(F::GetReward(0), pending);
    EXPECT_THROW(F::GetReward(2), std::invalid_argument);
}

TEST_F(FreeReward, StoredAmountsAndTimesSurviveARestart) {
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("vexmoor-free-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    std::pair<int, int> timed, daily;
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(file.string()));
        PrefStore::SetCurrent(&store);
        timed = F::GetReward(0);
        daily = F::GetReward(1);
        F::SetDatTimeGetShareFacebookReward();
        daily = F::GetReward(1);  // drawn again after the claim, pending until the next one
        WallClock::Set(At("2024-03-09 12:00:00"));
        F::SetDateTimeGetReward();
        timed = F::GetReward(0);
        PrefStore::SetCurrent(nullptr);
    }  // the process ends here; the clock goes on
    WallClock::Set(At("2024-03-09 12:04:00"));
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(file.string()));
        PrefStore::SetCurrent(&store);
        EXPECT_EQ(F::GetReward(0), timed);
        EXPECT_EQ(F::GetReward(1), daily);
        EXPECT_EQ(F::TimeRemainingFreeReward(), 360);
        EXPECT_TRUE(F::IsSharedFacebook());
        PrefStore::SetCurrent(nullptr);
    }
    std::filesystem::remove(file);
}

TEST_F(FreeReward, MalformedStoredTextsReadAsNothingStoredAndAreLoggedOnce) {
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"CurrentRandomReward", "12"},
        {"CurrentRandomReward", "12-x"},
        {"CurrentShareFacebookReward", "-5"},
        {"DateTimeGetReward", "2024-03-09 12:10"},
        {"DateTimeGetReward",
         "10000-01-01 00:05:00"},  // written by an older build at the end of 9999
        {"DateTimeGetShareFacebookReward", "2024-02-30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.text);
        engine.prefs.DeleteAll();
        engine.prefs.SetString(c.key, c.text);
        Log::ClearHistory();
        for (int call = 0; call < 3; ++call) {
            EXPECT_NO_THROW({
                F::GetReward(0);
                F::GetReward(1);
                EXPECT_EQ(F::TimeRemainingFreeReward(), 0);
                EXPECT_FALSE(F::IsSharedFacebook());
                EXPECT_TRUE(F::IsCanGetFreeReward());
            });
        }
        EXPECT_EQ(Log::History().size(), 1u);
        EXPECT_TRUE(Log::Contains(std::string("\"") + c.key + "\" held \"" + c.text + "\""));
        EXPECT_NE(engine.prefs.GetString(c.key), c.text);
    }
}

TEST_F(FreeReward, TheWaitCountsTheFractionOfTheSecond) {
    Frames(4);  // 12:00:00.4 on the fixed step
    F::SetDateTimeGetReward();
    EXPECT_EQ(engine.prefs.GetString("DateTimeGetReward"), "2024-03-09 12:10:00");
    EXPECT_EQ(F::TimeRemainingFreeReward(), 599);
    WallClock::Set(At("2024-03-09 12:09:59"));
    EXPECT_EQ(F::TimeRemainingFreeReward(), 1);
    Frames(5);  // half a second left: ready
    EXPECT_EQ(F::TimeRemainingFreeReward(), 0);
}

TEST_F(FreeReward, AClaimAtTheEndOfYear9999StaysReadable) {
    WallClock::Set(At("9999-12-31 23:55:00"));
    F::SetDateTimeGetReward();
    EXPECT_EQ(engine.prefs.GetString("DateTimeGetReward"), "9999-12-31 23:59:59");
    F::SetDatTimeGetShareFacebookReward();
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(F::TimeRemainingFreeReward(), 299);
        EXPECT_TRUE(F::IsSharedFacebook());
        EXPECT_FALSE(F::IsCanGetFreeReward());
    }
}

}  // namespace
}  // namespace vex::test
