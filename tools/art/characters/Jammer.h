#pragma once

#include <string>
#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_09: the jammer. A hooded zombie with headphones and a radio pack whose tall antenna
// jams the unit bar; its accent is the red light at the antenna tip.
class Jammer {
public:
    static HumanoidDef Proportions();
    static Figure Build();

    static std::vector<Pose> Idle();
    static std::vector<Pose> Walk();
    static std::vector<Pose> Attack();
    static std::vector<Pose> Dead();
    // The antenna light, blinking.
    static void Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                        int frame, const Affine& place);
};

}  // namespace vex::art
