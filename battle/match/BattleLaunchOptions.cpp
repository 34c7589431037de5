/*
 * Parses the level flag into a static optional while options are read, then writes it into the
 * level table once a scene has loaded.
 */
#include "battle/match/BattleLaunchOptions.h"

#include <stdexcept>

#include "engine/templates/ComponentRegistry.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/hub/Master.h"

std::optional<int> BattleLaunchOptions::level;

bool BattleLaunchOptions::Accept(const std::string& key, const std::string& value,
                                 std::string& error) {
    // Leaves `error` untouched, which tells an unknown flag from a bad value.
    if (key != "level") return false;
    int number = 0;
    if (!vex::FieldParse::ParseInt(value, number) || number < 1) {
        error = "--level takes a level number from 1, not " + value;
        return false;
    }
    level = number;
    return true;
}

void BattleLaunchOptions::Apply(vex::Engine&) {
    // Without the flag, a scene that has no level table is accepted.
    if (!level) return;
    LevelDataController* levels = Master::LevelData.Get();
    if (!levels) throw std::runtime_error("--level: the scene has no level table");
    // The upper bound is checked here because Accept has no table to consult.
    if (*level > levels->totalLevel)
        throw std::runtime_error("--level: the game has levels 1 to " +
                                 std::to_string(levels->totalLevel) + ", not " +
                                 std::to_string(*level));
    levels->currentLevel = *level;
}
