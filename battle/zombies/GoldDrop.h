#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/templates/ComponentRegistry.h"

// A coin a killed zombie drops ("Prefabs/GoldDrop"; the template carries a Rigidbody2D and a
// collider for touches). At its start it moves under the battle screen's uiRoot on the layer
// "UI", keeping its world position, and jumps once with a random force; it comes to rest when it
// has fallen back below its start height (its rigid body is removed). A tap flies it to the
// battle screen's gold label in 0.7 s of scaled time and then pays GoldPerCoin into the match's
// gold, once. A coin comes to rest where a tap reaches it (KeepInTouchField). Coins never expire; those left end with the battle scene.
class GoldDrop : public vex::Component {
public:
    // Sideways launch forces, one picked at random; the upward one is 60..69.
    static constexpr std::array<int, 6> launchForcesX{-20, -18, -16, 16, 18, 20};
    static constexpr int kLaunchForceYMin = 60;
    static constexpr int kLaunchForceYMax = 69;
    static constexpr float kFlyTime = 0.7f;

    vex::Handle<vex::Rigidbody2D> body;
    // World y at the start.
    float startHeight = 0;

    static void Fields(vex::FieldTable<GoldDrop>&) {}
    VEX_COMPONENT(GoldDrop)
    const vex::MessageTable& Messages() const override;
    std::string DumpInfo() const override;

    void Start() override;
    void Update() override;

    // Applies one random launch force to the body.
    void Launch();
    // The touch dispatcher's message: starts the flight (once).
    void OnTouchIn();
    // The flight's end: pays the coin and destroys it.
    void Collect();

    bool IsFlying() const { return isFlying; }
    // Moves a resting coin into the part of the screen that takes touches: inside the screen,
    // below the unit and skill bars, and clear of every button of the battle screen (the
    // new-enemy button also while it is hidden, since it shows up over the field later), so a
    // tap on the coin reaches the coin and no button above it. Nothing outside a battle screen.
    void KeepInTouchField();

    // Design pixels from the top of the screen down to the field: the HUD row and the bars.
    static constexpr float kFieldTop = 190;

private:
    bool isFlying = false;
    bool isCollected = false;
};
