#pragma once

#include <map>
#include <string>
#include <vector>

namespace vex {
class Engine;
class GameObject;
}  // namespace vex

// The whole game played from a save, as test tooling: a player who goes through the game's own
// screens with the pointer alone. From the title screen to the map; in the menu it closes what
// is open, takes the free rewards and the finished quests, spends its stars on the unit panel
// and its gems on the skill panel by a policy, waits for energy when it has none (the wall
// clock moves on, as it would for a player who puts the phone down), and taps the next level;
// the battle is played by the bot (AutoPlayer); at the result it closes the unlock and rating
// dialogs and goes back to the menu. A loss plays the level again. The win on the table's last
// level plays the ending, whose pictures it pages through to the title screen.
//
// It never writes gold, stars, gems, flags or actors itself; it reads what the screens show
// (the wallet, the upgrade levels, the result) to decide and to keep its table.
//
// Driver command: `campaign LAST [POLICY [TRIES]]` plays every level from the one after the
// save's last completed level through LAST (the table's last one plays the ending too), and
// prints the table's header and then one line a level as it goes. POLICY says where the stars go:
//   spread    (the default) over the units the bot placed, by the gold it put into each in the
//             last battles, each unit's cheapest useful stat first;
//   rifleman  all into unit 01;
//   cheapest  the cheapest upgrade of any open unit;
//   none      nothing.
// Gems go to the open skills, the lowest level first. A level not won within TRIES tries
// (default 8) fails the command with the table so far.
class Campaign {
public:
    enum class Policy { Spread, Rifleman, Cheapest, None };

    // One level's line: the tries it took, the winning try's stars, units lost and units
    // placed, and what
    // was earned and spent from its first try up to the next level's (the rewards, the quests
    // and free rewards taken after it, the upgrades bought with them), with the upgrade state
    // after that.
    struct Row {
        int level = 0;
        int tries = 0;
        int stars = 0;  // -1 for the last level, whose win plays the ending instead of a result
        int lost = 0;
        std::string placed;  // the winning try's units by kind: "01x4 02x1"
        int starsEarned = 0;
        int starsSpent = 0;
        int gemsEarned = 0;
        int gemsSpent = 0;
        std::string upgrades;  // "01:12 02:5 | skills 3/2/1": levels bought per unit, per skill
    };

    // The driver's "campaign ..."; true for that command (failure set when it failed), false
    // for every other command.
    static bool Command(vex::Engine& engine, const std::vector<std::string>& args,
                        std::string& failure);

    Campaign(vex::Engine& engine, Policy policy, int maxTries);
    // Plays through level `last`; false with `failure` set when a level is not won in time or
    // the screens stop answering.
    bool Play(int last, std::string& failure);
    const std::vector<Row>& Rows() const { return rows; }
    // The rows as a Markdown table, the header first.
    static std::string Table(const std::vector<Row>& rows);
    static std::string Line(const Row& row);

private:
    struct Stop {
        std::string why;
    };

    double Now() const;
    void Frame();
    void Wait(double seconds);
    template <class Test>
    bool WaitUntil(Test test, double seconds);
    vex::GameObject* Find(const std::string& path) const;
    // One tap on the object's collider; false when it has none on screen (hidden, disabled).
    bool Tap(vex::GameObject* object);
    bool Tap(const std::string& path) { return Tap(Find(path)); }
    // Taps until it takes, for at most `seconds`; a Stop when it never does.
    void MustTap(const std::string& path, double seconds = 5);
    bool InScene(const char* name) const;

    void LeaveTitle();
    void VisitMenu();
    void CloseDialogs();
    void TakeFreeRewards();
    void TakeQuests();
    void SpendStars();
    void SpendGems();
    void WaitForEnergy();
    void StartLevel(int level);
    // Plays the battle that is loading; true for a win.
    bool PlayBattle(int level, Row& row);
    void PageThroughEnding();
    void FoldPlacements();
    std::string UpgradeState() const;
    int Stars() const;
    int Gems() const;

    vex::Engine& engine;
    Policy policy;
    int maxTries;
    std::vector<Row> rows;
    // Gold the bot put into each kind, halved after every battle: the units it relies on.
    std::map<std::string, double> reliance;
    int starsSpent = 0;
    int gemsSpent = 0;
};
