#pragma once

#include "Ink.h"

// Short-lived effect shapes shared by the effect sprites and the character frames.
namespace vex::art::effects {

// Yellow-white burst pointing along `angleDeg` from `muzzle`; `size` is its length in design
// pixels.
void MuzzleFlash(Ink& ink, Vec2 muzzle, float angleDeg, float size, unsigned seed);

// One explosion frame: t runs 0 (flash) .. 1 (last wisp of smoke); `radius` in design pixels.
void Explosion(Ink& ink, Vec2 centre, float radius, float t, unsigned seed);

}  // namespace vex::art::effects
