#pragma once

#include "CharacterSheet.h"
#include "Humanoid.h"

namespace vex::art {

// Enemy_06: the bomber. Aviator goggles, a dynamite vest and a round black bomb hugged to
// the chest; its accent is the red fuse, which sparks and flares as it winds up to blow.
// Overlay: the fuse's spark over every living frame, bigger as the attack winds up.
VEX_ART_ZOMBIE_CHARACTER(Bomber);

}  // namespace vex::art
