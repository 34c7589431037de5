#pragma once

#include <string>
#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_06: the short-range stream. A heavy rust-orange suit, gas mask and hood, two red fuel
// tanks on the back and a hose to a wand with a pilot flame. The upgraded look adds a third
// brass tank, brass bands on tanks and wand and the shared armour.
class Flamethrower {
public:
    static HumanoidDef Proportions();
    static Figure Build(bool upgraded);

    static std::vector<Pose> Idle();
    static std::vector<Pose> Shoot();
    static std::vector<Pose> Reload();
    static std::vector<Pose> Dead();
    // Pilot flame over every frame, the burst over the shot frames.
    static void Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                        int frame, const Affine& place);
};

}  // namespace vex::art
