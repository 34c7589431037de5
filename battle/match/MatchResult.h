#pragma once

// How a battle ends, judged in one place: the match driver asks whether it is over, the result
// dialog whether it was won and with how many stars (it only shows the answer).
struct MatchResult {
    bool fieldClear = false;   // every sequence spawned and no zombie left in any lane
    int unitsDead = 0;         // the driver's count of units lost this battle
    int unitsAllowedDead = 0;  // the level record's NumberOfUnitsAllowedDead; 0 without one
    int zombiesEscaped = 0;    // zombies that reached the left edge

    // The battle as it stands: the hub's match driver, level and lanes; what is missing counts
    // as nothing (no record: no loss allowed; no lanes or level: the field is not clear).
    static MatchResult Now();

    bool TooManyLosses() const { return unitsDead >= unitsAllowedDead; }
    // Over once the field is clear after the last sequence, too many units died or a zombie
    // escaped.
    bool IsOver() const { return fieldClear || TooManyLosses() || zombiesEscaped > 0; }
    // Won unless too many units died or a zombie escaped; a clear field outweighs neither.
    bool IsVictory() const { return !TooManyLosses() && zombiesEscaped == 0; }
    // The stars of a victory by the share of the allowed losses: under 20 % three, under 45 %
    // two, else one; one when no loss is allowed.
    int Stars() const;
};
