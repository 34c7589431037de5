#pragma once

#include <string>
#include <vector>

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_03: the frost zombie, immune to freezing. Ice-blue skin, frosted rags, a crown of
// icicles, ice shards on the shoulders and glowing cyan eyes.
class FrostZombie {
public:
    static HumanoidDef Proportions();
    static Figure Build();

    static std::vector<Pose> Idle();
    static std::vector<Pose> Walk();
    static std::vector<Pose> Attack();
    static std::vector<Pose> Dead();
    // A few frost glints over the living frames.
    static void Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p,
                        int frame, const Affine& place);
};

}  // namespace vex::art
