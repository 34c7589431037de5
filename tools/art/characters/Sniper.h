#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_03: the marksman. Kneels behind a very long scoped rifle under a shaggy ghillie hood
// and cape. The upgraded look puts glowing coils and brass on the rifle (the piercing ray), a
// brass-rimmed monocle on the hood and the shared armour.
// Overlay: muzzle flash over the shot frames.
VEX_ART_UNIT_CHARACTER(Sniper);

}  // namespace vex::art
