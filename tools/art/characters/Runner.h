#pragma once

#include <string>
#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_02: the runner. Lean and pale, a dirty vest and blue shorts, sprinting bent far
// forward with long strides; its accent is the orange headband and sneakers.
class Runner {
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
