#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_04: splash. A stocky grenadier in khaki and a maroon beret, a bandolier of grenades
// across the chest, a stubby launcher with a revolving drum. The upgraded look swaps the beret for
// a goggled helmet, brass-bands the drum, adds a grenade belt and the shared armour.
// Overlay: muzzle flash over the shot frames.
VEX_ART_UNIT_CHARACTER(Grenadier);

}  // namespace vex::art
