#pragma once

#include <string>
#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_07: long-range rockets. Olive fatigues, a khaki vest and a goggled helmet, a long
// launcher tube on the shoulder with a red-tipped rocket in its mouth. The upgraded look
// stacks a second tube, adds a sight, brass bands, spare rockets on the back and the armour.
class Rocketeer {
public:
    static HumanoidDef Proportions();
    static Figure Build(bool upgraded);

    static std::vector<Pose> Idle();
    static std::vector<Pose> Shoot();
    static std::vector<Pose> Reload();
    static std::vector<Pose> Dead();
    // Flash at the mouth and backblast smoke over the shot frames.
    static void Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                        int frame, const Affine& place);
};

}  // namespace vex::art
