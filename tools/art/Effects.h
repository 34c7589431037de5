#pragma once

#include "Ink.h"

// Short-lived effect shapes shared by the effect sprites and the character frames.
namespace vex::art::effects {

// Yellow-white burst pointing along `angleDeg` from `muzzle`; `size` is its length in design
// pixels.
void MuzzleFlash(Ink& ink, Vec2 muzzle, float angleDeg, float size, unsigned seed);

// One explosion frame: t runs 0 (flash) .. 1 (last wisp of smoke); `radius` in design pixels.
void Explosion(Ink& ink, Vec2 centre, float radius, float t, unsigned seed);

// Jagged electric arc from `a` to `b`: a cyan glow, a pale core and a few forks.
void Zap(Ink& ink, Vec2 a, Vec2 b, float width, unsigned seed);

// A tongue of flame leaving `origin` along `angleDeg`, `length` long; `t` (0..1) animates the
// licks. Red-orange rim, orange body, yellow-white core.
void Flame(Ink& ink, Vec2 origin, float angleDeg, float length, float width, float t,
           unsigned seed);

// A round grey puff of smoke; `t` 0 dense .. 1 gone.
void Smoke(Ink& ink, Vec2 centre, float radius, float t, unsigned seed);

// Soft round glow (several stacked discs), e.g. a tesla sphere or a pilot light.
void Glow(Ink& ink, Vec2 centre, float radius, Color color, float strength = 1.0f);

// Small spark burst for a projectile's hit: `t` 0..1, `color` the hot colour.
void Sparks(Ink& ink, Vec2 centre, float radius, float t, Color color, unsigned seed);

}  // namespace vex::art::effects
