#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_07: long-range rockets. Olive fatigues, a khaki vest and a goggled helmet, a long
// launcher tube on the shoulder with a red-tipped rocket in its mouth. The upgraded look
// stacks a second tube, adds a sight, brass bands, spare rockets on the back and the armour.
// Overlay: flash at the mouth and backblast smoke over the shot frames.
VEX_ART_UNIT_CHARACTER(Rocketeer);

}  // namespace vex::art
