#pragma once

// Registers every component of the battle for template and scene data (the units', the
// zombies' and the match's).
void RegisterBattleComponents();
