#pragma once

#include <string>
#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_04: splash. A stocky grenadier in khaki and a maroon beret, a bandolier of grenades
// across the chest, a stubby launcher with a revolving drum. The upgraded look swaps the beret for
// a goggled helmet, brass-bands the drum, adds a grenade belt and the shared armour.
class Grenadier {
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
