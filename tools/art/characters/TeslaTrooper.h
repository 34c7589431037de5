#pragma once

#include <string>
#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_08: point-blank arcs, the toughest unit. A heavy armoured trooper with glowing
// goggles, a copper coil tower on the back crowned by a charged sphere, and a forked tesla gun.
// The upgraded look raises a taller double coil, widens the prongs and adds brass and armour.
class TeslaTrooper {
public:
    static HumanoidDef Proportions();
    static Figure Build(bool upgraded);

    static std::vector<Pose> Idle();
    static std::vector<Pose> Shoot();
    static std::vector<Pose> Reload();
    static std::vector<Pose> Dead();
    // Sparks between the prongs on every living frame, a short arc over the shot frames.
    static void Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                        int frame, const Affine& place);
};

}  // namespace vex::art
