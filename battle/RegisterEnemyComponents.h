#pragma once

// Registers the zombies (EnemyController, Enemy01..Enemy07, Enemy09), the coin (GoldDrop), the
// marker helper (DestroyAfterTime), the result dialog (LevelCompleteDialog) and the tutorials
// (TutorialController, BattleTutorialScope) for template and scene data.
void RegisterEnemyComponents();
