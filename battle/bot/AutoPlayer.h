#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {
class Engine;
class GameObject;
}  // namespace vex

class UnitSelect;

// A bot that plays the battle for tests and demonstrations, through the same pointer a player
// uses: it reads the field as the screen shows it and feeds presses, moves and releases, one
// gesture at a time. Its choices, in order, whenever no gesture runs (every 0.25 s of real
// time while a match runs):
//   1. close a dialog that stops the running battle (the pause, the enemy card);
//   2. tap a coin;
//   3. tap a unit whose magazine is empty (and that is not reloading already);
//   4. hold every lane, then answer the lane under the most pressure: a lane nobody holds
//      gets the cheapest shooter first (the one with the nearest zombie first; while that
//      shooter's button rests, another shooter only when a zombie is on its way there), and a
//      lane with a brute or a bomber and no wall gets a wall; then
//      each lane's threat is its zombies' health weighed by kind and by how far they have come,
//      its defence the units in it, and a lane whose threat outweighs its defence gets the
//      unit that answers what is in it (a wall for a brute or a bomber, reach for a rock
//      thrower, a bloater or a jammer, splash for a crowd), the gold saved for that unit while
//      no zombie there is past the middle, else the dearest shooter the gold buys now;
//   5. hold a unit that can upgrade for 1.3 s when nothing is wanted on the field, or its lane
//      is full, and the gold pays for it (1.5 x its price).
// It never changes gold, flags or actors itself.
//
// Switched by the driver command `autoplay on|off` (Command); on, it lives on an object of its
// own that survives scene loads, so it plays the next battle too.
class AutoPlayer : public vex::Component {
public:
    static constexpr const char* kObjectName = "AutoPlayer";
    // Seconds of real time between two looks at the field.
    static constexpr float kThinkInterval = 0.25f;
    // Seconds a drag takes from the unit bar to its plate.
    static constexpr float kDragSeconds = 0.3f;
    // Seconds a unit is held for its upgrade (it needs about one).
    static constexpr float kHoldSeconds = 1.3f;

    // A gesture's step: a press or a release at a point, a move towards one over `seconds`, or
    // a pause with the pointer as it is. Design pixels, origin top-left.
    struct Step {
        enum class Kind { Down, Move, Up, Wait };
        Kind kind = Kind::Wait;
        vex::Vec2 point;
        float seconds = 0;
    };

    static void Fields(vex::FieldTable<AutoPlayer>&) {}
    VEX_COMPONENT(AutoPlayer)
    std::string DumpInfo() const override { return lastChoice; }
    void Awake() override;
    // Input fed after every update of the frame reaches the next frame whole, as a real touch
    // between two frames would.
    void LateUpdate() override;
    void OnDestroy() override;

    // The driver's "autoplay on|off"; true for that command (failure set on a bad one), false
    // for every other command.
    static bool Command(vex::Engine& engine, const std::vector<std::string>& args,
                        std::string& failure);
    static bool IsOn();

    // What it chose last ("coin", "reload", "place 01 on lane 2", "upgrade 01", "close
    // PauseGame", "save for 02 on lane 1", or "").
    const std::string& LastChoice() const { return lastChoice; }

    // Units placed by kind since the last ResetPlaced, over every bot of the run: what the
    // campaign spreads its upgrades over.
    static const std::map<std::string, int>& Placed();
    static void ResetPlaced();

    // The unit a lane lacks for what walks in it, as a player reads the lane: a wall before a
    // brute or a bomber, and a heavy hit (the cannoneer, the sniper, the rocketeer) behind the
    // brute's wall; a sniper for the frost zombie, which the freeze does not stop; reach
    // for a rock thrower (the sniper, the cannoneer, the rocketeer), a bloater (the rocketeer
    // or the sniper, so it bursts far from the line) and a jammer (the rocketeer or the
    // cannoneer, which hit it where it stands). `kinds` are the lane's zombie kinds, `held`
    // the unit kinds in the lane, `open` the kinds on the bar; the first open answer of the
    // first kind whose answers the lane holds none of, or "" when nothing is missing.
    static std::string MissingAnswer(const std::map<std::string, int>& kinds,
                                     const std::set<std::string>& held,
                                     const std::set<std::string>& open);

private:
    static std::map<std::string, int>& PlacedTally();
    // One lane as the bot reads it.
    struct LaneView {
        float threat = 0;   // zombies' health by kind and nearness, in walkers at the wall
        float defence = 0;  // units' worth, in riflemen
        int units = 0;
        int zombies = 0;
        bool wall = false;
        std::set<std::string> held;  // unit kinds in the lane
        float nearestZombieX = 1e9f;  // world units; the field's middle is 0
        std::map<std::string, int> kinds;  // zombies by kind id
    };

    void Think();
    bool CloseBattleDialog();
    bool TapCoin();
    bool TapEmptyUnit();
    // Places a unit, or decides to save for one (`saving` set); false when nothing is wanted.
    bool PlaceUnit(bool& saving);
    bool UpgradeUnit(bool anyWanted);
    std::map<int, LaneView> ReadLanes(bool& anyZombie) const;
    // The ids of the units that answer what a lane holds, best first; empty when any shooter
    // does.
    static std::vector<std::string> Answers(const LaneView& lane);
    bool Drag(UnitSelect* button, vex::GameObject* plate, int lane);
    void Tap(vex::Vec2 point);
    // The design-pixel point of a world position through the battle camera; false without one.
    static bool ScreenPoint(vex::Vec3 world, vex::Vec2& out);
    // Where a press on the object lands (its collider); false when it has none on screen.
    static bool ScreenPointOf(vex::GameObject* object, vex::Vec2& out);

    std::deque<Step> gesture;
    float stepElapsed = 0;
    vex::Vec2 moveFrom;
    vex::Vec2 pointer;
    bool pressed = false;
    float thinkCountdown = 0;
    std::string lastChoice;
};
