#pragma once

#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_01: rifleman in olive fatigues. The upgraded look adds a steel helmet, a steel-blue chest
// plate and shoulder guard, and brass trim.
class Soldier {
public:
    static HumanoidDef Proportions();
    static Figure Build(bool upgraded);

    static std::vector<Pose> Idle();
    static std::vector<Pose> Shoot();
    static std::vector<Pose> Reload();
    static std::vector<Pose> Dead();

    // Muzzle point in the "prop" frame, and how big the flash is in each Shoot frame.
    static Vec2 Muzzle() { return {38, -1}; }
    static float FlashSize(int shootFrame);
};

}  // namespace vex::art
