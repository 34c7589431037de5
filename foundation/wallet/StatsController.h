#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// The player's wallet and run counters, and the energy clock. Every write goes through a setter
// that applies the wallet's rules and writes the whole wallet to the preference store.
//
// One instance for the whole run: the object carries the keep-alive marker and the first
// wallet to wake takes the hub's slot `Stats`. A later copy (a scene that carries a wallet
// loaded again) reads the store at wake but is passive: it never starts the energy clock,
// never grants the catch-up and never writes the store, so it cannot put stale values over
// the registered wallet's.
//
// Energy clock: one point per `minuteFillPerEnergy` minutes of wall-clock time, counted by a
// tick every second of real (unscaled) time while the game runs, and made up from the saved
// time stamp when the game starts again or returns from a pause. While the application is
// paused the tick is suspended, so a pause is counted once, by the catch-up at its return.
class StatsController : public vex::Component {
public:
    static constexpr const char* kLastTimeKey = "lastTimeInGame";
    static constexpr const char* kLastRemainingKey = "lastTimeRemainingEnergy";
    // Gold paid for one collected coin.
    static int GoldPerCoin;

    // Seconds until the next energy point comes back; may be 0 or negative right after a
    // catch-up, in which case the next tick pays the point and restarts the full wait.
    int timeRemainingCountdownEnergy = 0;
    int _timesPlay = 0;
    bool isClickedRating = false;

    static void Fields(vex::FieldTable<StatsController>& t);
    VEX_COMPONENT(StatsController)
    std::string DumpInfo() const override;

    // Wake: registers in `Stats` when the slot is empty, then reads the store.
    void Awake() override;
    // Before the first frame (registered wallet only): the catch-up, then the first tick.
    void Start() override;
    // Pause: saves the time stamp and suspends the clock. Resume: the catch-up and the clock.
    void OnApplicationPause(bool paused) override;
    // Saves the time stamp, unless a pause already saved it and the clock stood still since, or
    // the run ends before its first frame (the stamp on file then still holds).
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // --- Properties ---
    int Gem() const { return gem; }
    // A rise counts into quest counter "08"; no clamp.
    void SetGem(int value);
    int Star() const { return star; }
    // A rise counts into quest counter "09"; no clamp.
    void SetStar(int value);
    // Gains and prices: the setters above with the sum held at the ends of the int, so a reward
    // into a full wallet never wraps it negative.
    void AddGem(int amount);
    void AddStar(int amount);
    int Energy() const { return energy; }
    // A fall counts into quest counter "10"; clamped to 0..MaxEnergy; always reschedules the
    // energy-full notification, also when the value did not change.
    void SetEnergy(int value);
    int MaxEnergy() const { return maxEnergy; }
    int TimesPlay() const { return _timesPlay; }
    void SetTimesPlay(int value);
    int TimesLevelComplete() const { return timesLevelComplete; }
    void SetTimesLevelComplete(int value);
    // Minutes per energy point (3 at 0 % growth), grown by the last completed level.
    int minuteFillPerEnergy() const;
    // Gems per missing energy point (2 at 0 % growth).
    int GemPerEnergy() const;

    // --- Operations ---
    // The six wallet keys, then a save. Does nothing on a passive copy.
    void SaveData();
    // The wallet keys into the fields, without the setters' side effects.
    void ReadData();
    // The time accounted for to "lastTimeInGame" (the local time now, or later when the clock
    // was set back: the stamp never moves backwards), the countdown to
    // "lastTimeRemainingEnergy", save. Nothing before the first catch-up of the run.
    void SaveLastTime();
    // Makes up the energy earned while the game was not running.
    void CheckEnergyGot();
    // Schedules the next tick after 1 s of real time, owned by this wallet.
    void CountdownTimeEnergy();
    void TickEnergyCountdown();

    // True for the wallet in the hub's slot; a passive copy answers false.
    bool IsRegistered() const;
    // The last completed level: the level table's `lastLevel` when one is registered, else the
    // stored "LastLevel" (what the table loads it from).
    static int LastLevel();

private:
    void RaiseQuest(const char* questID, int amount);
    // The full wait for one point, in seconds.
    int SecondsPerEnergy() const { return minuteFillPerEnergy() * 60; }

    int gem = 0;
    int star = 0;
    int maxEnergy = 5;
    int energy = 0;
    int gemPerEnergyBase = 2;
    float increasePercentPerLevel = 0;
    int timesLevelComplete = 0;

    // The clock is suspended between a pause and its resume.
    bool paused = false;
    // Start has run (while paused, the resume makes up the time instead).
    bool started = false;
    // The catch-up has run this run: from then on the wallet accounts for the time.
    bool caughtUp = false;
    // The wall-clock moment (local seconds, exact) the last catch-up accounted for, and the
    // engine's real time then; the tick accounts for the real time since.
    double accountedUntil = 0;
    double accountedAt = 0;
    // The last stamp this wallet wrote, as text and to the fraction of a second.
    std::string stampText;
    double stampExact = 0;
    // Bumped whenever the clock is restarted, so a tick scheduled before is dropped.
    uint32_t clockGeneration = 0;
};
