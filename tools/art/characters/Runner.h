#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_02: the runner. Lean and pale, a dirty vest and blue shorts, sprinting bent far
// forward with long strides; its accent is the orange headband and sneakers.
// Overlay: nothing drawn over its frames.
VEX_ART_ZOMBIE_CHARACTER(Runner);

}  // namespace vex::art
