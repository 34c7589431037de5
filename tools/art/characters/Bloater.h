#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_07: the bloater. A huge pustuled belly on short legs under a shirt far too small;
// its accent is the glowing yellow-green pustules. Its death swells it up to burst.
// Overlay: nothing drawn over its frames.
VEX_ART_ZOMBIE_CHARACTER(Bloater);

}  // namespace vex::art
