#pragma once

#include "Ink.h"

// Icon drawings shared by the UI kit and the cards. Each draws centred on `c` and fits a square
// of `size` design pixels; outlines scale with size (3 px at 64).
namespace vex::art::icons {

void Gem(Ink& ink, Vec2 c, float size);
void Star(Ink& ink, Vec2 c, float size, bool earned = true);
void Energy(Ink& ink, Vec2 c, float size);
void Coin(Ink& ink, Vec2 c, float size);
void Lock(Ink& ink, Vec2 c, float size);
void Close(Ink& ink, Vec2 c, float size);
void Pause(Ink& ink, Vec2 c, float size);
void Speaker(Ink& ink, Vec2 c, float size, bool on);
void Note(Ink& ink, Vec2 c, float size, bool on);
// The red "off" slash drawn over an icon.
void Slash(Ink& ink, Vec2 c, float size);

}  // namespace vex::art::icons
