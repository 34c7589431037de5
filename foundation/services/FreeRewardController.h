#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// The two free rewards offered from the third completed level on: the timed reward, ready
// again ten minutes of wall-clock time after it was taken, and the daily reward, once per
// calendar date of the local clock (vex::WallClock, so tests and the driver set the time).
//
// Amounts are drawn (vex::Random) the first time they are asked for, grown by lastLevel at that
// moment, and kept pending in the preference store until taken, so they survive a restart and
// stay the same however often the dialog opens. Keys (texts, every write saved at once):
//   "CurrentRandomReward"            pending timed reward "gems-stars", empty when none
//   "DateTimeGetReward"              when the timed reward is ready, "YYYY-MM-DD HH:MM:SS"
//   "CurrentShareFacebookReward"     pending daily reward "gems-stars"
//   "DateTimeGetShareFacebookReward" the day the daily reward was last taken, "YYYY-MM-DD"
// The stored moments never move backwards, so a device clock moved back and forth pays
// nothing twice. A stored text that does not have its form (only damage makes one) is logged
// once and cleared: it reads as nothing stored.
//
// Static operations; the component itself does nothing.
class FreeRewardController : public vex::Component {
public:
    static constexpr int levelCanGetFreeReward = 3;  // lastLevel from which both are offered
    static constexpr float percentGemPerLevel = 10;
    static constexpr float percentStarPerLevel = 15;
    static constexpr int minuteGetRandomReward = 10;
    // Draw ranges, both ends included.
    static constexpr std::pair<int, int> randomRewardGemRange{10, 50};
    static constexpr std::pair<int, int> randomRewardStarRange{50, 500};
    static constexpr std::pair<int, int> shareRewardGemRange{4, 6};
    static constexpr std::pair<int, int> shareRewardStarRange{100, 150};

    static constexpr const char* kRandomRewardKey = "CurrentRandomReward";
    static constexpr const char* kRandomRewardTimeKey = "DateTimeGetReward";
    static constexpr const char* kDailyRewardKey = "CurrentShareFacebookReward";
    static constexpr const char* kDailyRewardDateKey = "DateTimeGetShareFacebookReward";
    // The day ("YYYY-MM-DD") on which a taken day further ahead than tomorrow was first met
    // (a clock once set forward): the gift counts as taken on that day alone, so it comes back
    // the next day instead of at the far date. Emptied by the next claim.
    static constexpr const char* kDailyRewardAheadSeenKey = "DateTimeShareFacebookRewardAheadSeen";

    static void Fields(vex::FieldTable<FreeRewardController>&) {}
    VEX_COMPONENT(FreeRewardController)

    // The pending (gems, stars) of the timed reward (kind 0) or the daily reward (kind 1),
    // drawn and stored first when none is pending. Throws std::invalid_argument for another
    // kind.
    static std::pair<int, int> GetReward(int kind);
    // The timed reward was taken: ready again in minuteGetRandomReward minutes; the pending
    // amounts are cleared.
    static void SetDateTimeGetReward();
    // Whole seconds until the timed reward is ready, counted from the clock's exact time and
    // truncated; 0 when it is ready (or never taken).
    static int TimeRemainingFreeReward();
    // The daily reward was taken today; the pending amounts are cleared.
    static void SetDatTimeGetShareFacebookReward();
    // True when the daily reward was taken on today's local date, or on a later one (the
    // clock was moved back since).
    static bool IsSharedFacebook();
    // True when the timed reward is ready or the daily reward is not taken today.
    static bool IsCanGetFreeReward();
};
