#pragma once

#include <string>

// The screen-shell demo: a screen controller and a dialog that exercise the shell's dialog
// stack and door transition without any game screen. Built only into the foundation tests and
// the demo binary, never into the game.
void RegisterDemoComponents();

// The demo's own resource root (its scene and dialog template), to be searched before the
// game's roots.
std::string DemoResourceRoot();
