#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {
class Engine;
class GameObject;
}  // namespace vex

// A bot that plays the battle for tests and demonstrations, through the same pointer a player
// uses: it reads the field as the screen shows it and feeds presses, moves and releases, one
// gesture at a time. Its choices, in order, whenever no gesture runs (every 0.25 s of real
// time while a match runs and no dialog is open):
//   1. tap a coin;
//   2. tap a unit whose magazine is empty (and that is not reloading already);
//   3. drag a unit from the bar onto a free plate of the lane under the most pressure (its
//      zombies, the nearer the wall the heavier, against the price of what already guards it;
//      before the first zombie only a lane nobody guards): the shield guard on the front plate
//      of a lane whose zombies are past the middle and that has no wall, else the dearest other
//      unit the bar lets it take, on the rear plate;
//   4. hold a unit that can upgrade for 1.3 s when the gold pays for it (1.5 x its price).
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

    // What it chose last ("coin", "reload", "place 01 on lane 2", "upgrade 01", or "").
    const std::string& LastChoice() const { return lastChoice; }

private:
    void Think();
    bool TapCoin();
    bool TapEmptyUnit();
    bool PlaceUnit();
    bool UpgradeUnit();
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
