#pragma once

#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_01: the plain walker. Hunched, arms out, torn purple shirt; its accent is the rust-red
// tie and the yellow eyes. Drawn facing +x and mirrored into the sheets (zombies walk left).
class Walker {
public:
    static HumanoidDef Proportions();
    static Figure Build();

    static std::vector<Pose> Idle();
    static std::vector<Pose> Walk();
    static std::vector<Pose> Attack();
    static std::vector<Pose> Dead();
};

}  // namespace vex::art
