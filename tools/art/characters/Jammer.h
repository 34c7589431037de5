#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_09: the jammer. A hooded zombie with headphones and a radio pack whose tall antenna
// jams the unit bar; its accent is the red light at the antenna tip.
// Overlay: the antenna light, blinking.
VEX_ART_ZOMBIE_CHARACTER(Jammer);

}  // namespace vex::art
