#pragma once

#include <string>
#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_05: slow and heavy. A gunner in a leather coat and ear defenders stands behind a small
// wheeled field cannon, a pile of balls at his heel. The upgraded look gives the cannon a bronze
// barrel with brass bands and a muzzle brake, a gun shield and the shared armour.
class Cannoneer {
public:
    static HumanoidDef Proportions();
    static Figure Build(bool upgraded);

    static std::vector<Pose> Idle();
    static std::vector<Pose> Shoot();
    static std::vector<Pose> Reload();
    static std::vector<Pose> Dead();
    // Muzzle flash over the shot frames.
    static void Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                        int frame, const Affine& place);
};

}  // namespace vex::art
