#pragma once

#include <string>
#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_02: the wall. A broad guard in steel blue behind a tall riot shield, a short shotgun
// poking past its edge, riot helmet with a visor. The upgraded look brass-rims the shield, adds
// studs, spikes and an emblem, a crest on the helmet and the shared armour.
class ShieldGuard {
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
