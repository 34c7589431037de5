#pragma once

// Registers every component of the battle for template and scene data, folder by folder:
// match/, screen/, units/ with bullets/, zombies/, bot/ (and skills/). Called once, before
// anything loads; the run-wide parts the battle uses (tutorials, service bootstrap, loop tween,
// timed destroy) register with the foundation's components.
void RegisterBattleComponents();
