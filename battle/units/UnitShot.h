#pragma once

#include <string>

// The numbers of one unit kind's shot; UnitShot::Of gives the row of a kind. A new unit kind is
// a template, its clips and art, a row here and its class (whose Shoot names its row).
struct UnitShot {
    const char* unitID = "";
    // Plays the "Shoot" clip (the action is Shoot until it ends in Idle) at `speed`, or
    // `upgradedSpeed` once upgraded; without one the action stays as it was and the countdown
    // alone paces the shots.
    bool clip = true;
    float speed = 1;
    float upgradedSpeed = 1;
    // Each shot takes one round of the magazine.
    bool magazine = true;
    // Seconds (scaled) from the shot's start to its first projectile; 0 makes it at once.
    float firstDelay = 0;
    // Seconds from the first projectile to a second one; 0: there is none.
    float secondDelay = 0;
    // The second projectile comes only once the unit is upgraded.
    bool secondWhenUpgraded = false;
    // Seconds (scaled) each projectile lives, -1 until it strikes or leaves the field;
    // `upgradedLife` once upgraded.
    float life = -1;
    float upgradedLife = -1;
    // The volume of the shot sound.
    float volume = 1;

    // The row of kind `unitID` ("01" to "08"); the plain shot (clip at speed 1, one round, one
    // projectile of unlimited life, full volume) for any other.
    static const UnitShot& Of(const std::string& unitID);
};
