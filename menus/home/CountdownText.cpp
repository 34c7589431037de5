/*
 * Splits seconds into minutes and rest, padding each to two digits: 75 gives "01:15", 6000 gives
 * "100:00".
 */
#include "menus/home/CountdownText.h"

#include "engine/core/Concat.h"

std::string CountdownText(int seconds) {
    if (seconds < 0) seconds = 0;
    int minutes = seconds / 60;
    int rest = seconds % 60;
    return vex::Concat({seconds < 600 ? "0" : "", std::to_string(minutes), ":",
                        rest <= 9 ? "0" : "", std::to_string(rest)});
}
