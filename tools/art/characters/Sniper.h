#pragma once

#include <string>
#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_03: the marksman. Kneels behind a very long scoped rifle under a shaggy ghillie hood
// and cape. The upgraded look puts glowing coils and brass on the rifle (the piercing ray), a
// brass-rimmed monocle on the hood and the shared armour.
class Sniper {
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
