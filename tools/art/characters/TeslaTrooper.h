#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_08: point-blank arcs, the toughest unit. A heavy armoured trooper with glowing
// goggles, a copper coil tower on the back crowned by a charged sphere, and a forked tesla gun.
// The upgraded look raises a taller double coil, widens the prongs and adds brass and armour.
// Overlay: sparks between the prongs on every living frame, a short arc over the shot frames.
VEX_ART_UNIT_CHARACTER(TeslaTrooper);

}  // namespace vex::art
