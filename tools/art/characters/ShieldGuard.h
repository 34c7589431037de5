#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_02: the wall. A broad guard in steel blue behind a tall riot shield, a short shotgun
// poking past its edge, riot helmet with a visor. The upgraded look brass-rims the shield, adds
// studs, spikes and an emblem, a crest on the helmet and the shared armour.
// Overlay: muzzle flash over the shot frames.
VEX_ART_UNIT_CHARACTER(ShieldGuard);

}  // namespace vex::art
