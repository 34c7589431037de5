#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_05: slow and heavy. A gunner in a leather coat and ear defenders stands behind a small
// wheeled field cannon, a pile of balls at his heel. The upgraded look gives the cannon a bronze
// barrel with brass bands and a muzzle brake, a gun shield and the shared armour.
// Overlay: muzzle flash over the shot frames.
VEX_ART_UNIT_CHARACTER(Cannoneer);

}  // namespace vex::art
