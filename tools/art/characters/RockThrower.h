#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_05: the rock thrower. A road worker in an orange vest and a yellow hard hat who
// carries a boulder and hurls it overarm; the flying rock is its own sprite.
// Overlay: nothing drawn over its frames.
VEX_ART_ZOMBIE_CHARACTER(RockThrower);

}  // namespace vex::art
