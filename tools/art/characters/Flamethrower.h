#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Unit_06: the short-range stream. A heavy rust-orange suit, gas mask and hood, two red fuel
// tanks on the back and a hose to a wand with a pilot flame. The upgraded look adds a third
// brass tank, brass bands on tanks and wand and the shared armour.
// Overlay: pilot flame over every frame, the burst over the shot frames.
VEX_ART_UNIT_CHARACTER(Flamethrower);

}  // namespace vex::art
