#pragma once

#include <string>

#include "engine/core/GameObject.h"

// The sound and music switches that the title screen and the home panel both carry: an object
// "Sound" and an object "Music", each with a child "X" that shows while its channel is off.
namespace AudioSwitches {

// Shows each "X" exactly while its channel of the hub's audio controller is off.
void Paint(vex::GameObject* sound, vex::GameObject* music);

// A tap on a switch: the click sound, then "Sound" toggles the sound effects and "Music" the
// music (any other name toggles nothing); the caller repaints.
void Toggle(const vex::GameObject* button);

}  // namespace AudioSwitches
