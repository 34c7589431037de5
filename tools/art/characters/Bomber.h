#pragma once

#include <string>
#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_06: the bomber. Aviator goggles, a dynamite vest and a round black bomb hugged to
// the chest; its accent is the red fuse, which sparks and flares as it winds up to blow.
class Bomber {
public:
    static HumanoidDef Proportions();
    static Figure Build();

    static std::vector<Pose> Idle();
    static std::vector<Pose> Walk();
    static std::vector<Pose> Attack();
    static std::vector<Pose> Dead();
    // The fuse's spark over every living frame, bigger as the attack winds up.
    static void Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                        int frame, const Affine& place);
};

}  // namespace vex::art
