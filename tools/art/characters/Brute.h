#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_04: the brute. Twice a walker's bulk, huge fists, a small head on a massive back, a
// torn leather vest; its accent is the iron shackle and chain on the near wrist.
// Overlay: nothing drawn over its frames.
VEX_ART_ZOMBIE_CHARACTER(Brute);

}  // namespace vex::art
