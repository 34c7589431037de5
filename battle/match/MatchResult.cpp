/*
 * Takes a snapshot of the battle from the hub's controllers and grades its losses, without
 * changing any of them.
 */
#include "battle/match/MatchResult.h"

#include "battle/match/GameplayController.h"
#include "battle/match/LaneController.h"
#include "battle/match/LevelController.h"
#include "foundation/hub/Master.h"

MatchResult MatchResult::Now() {
    MatchResult result;
    const LevelController* level = Master::Level.Get();
    LaneController* lane = Master::Lane.Get();
    if (const GameplayController* match = Master::Gameplay.Get()) {
        result.unitsDead = match->unitsDead;
        result.zombiesEscaped = match->zombiesEscaped;
    }
    if (level && level->currentLevelData)
        result.unitsAllowedDead = level->currentLevelData->NumberOfUnitsAllowedDead;
    // The null tests come first, so neither pointer is used when missing.
    result.fieldClear = level && lane && level->totalSequenceIndex >= level->totalSequences &&
                        !lane->isExistCharacterByTagInAllLane("Enemy");
    return result;
}

int MatchResult::Stars() const {
    // Also guards the division. With 10 losses allowed, 1 dead is 10 % and three stars, 3 are 30 %
    // and two, 5 are 50 % and one.
    if (unitsAllowedDead <= 0) return 1;
    const float percent = float(unitsDead) / float(unitsAllowedDead) * 100.0f;
    if (percent < 20.0f) return 3;
    if (percent < 45.0f) return 2;
    return 1;
}
