#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_03: the frost zombie, immune to freezing. Ice-blue skin, frosted rags, a crown of
// icicles, ice shards on the shoulders and glowing cyan eyes.
// Overlay: a few frost glints over the living frames.
VEX_ART_ZOMBIE_CHARACTER(FrostZombie);

}  // namespace vex::art
