#pragma once

#include <string>
#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_04: the brute. Twice a walker's bulk, huge fists, a small head on a massive back, a
// torn leather vest; its accent is the iron shackle and chain on the near wrist.
class Brute {
public:
    static HumanoidDef Proportions();
    static Figure Build();

    static std::vector<Pose> Idle();
    static std::vector<Pose> Walk();
    static std::vector<Pose> Attack();
    static std::vector<Pose> Dead();
    // Nothing drawn over its frames.
    static void Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                        int frame, const Affine& place);
};

}  // namespace vex::art
