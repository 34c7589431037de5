#include "battle/units/UnitShot.h"

#include <array>

namespace {

// clang-format off
const std::array<UnitShot, 8> kShots{{
    // id    clip   speed  upgr.  magazine first  second upgr.only life  upgr.  volume
    {"01",   true,  0.28f, 0.22f, true,    0.15f, 0.3f,  false,    3,    3,     1},     // rifleman
    {"02",   true,  0.5f,  0.5f,  false,   0,     0,     false,    0.5f, 0.5f,  1},     // shield guard
    {"03",   true,  1,     1,     true,    0,     0,     false,    -1,   0.25f, 0.5f},  // sniper
    {"04",   true,  1,     1,     true,    0,     0,     false,    4,    4,     0.1f},  // grenadier
    {"05",   true,  0.5f,  0.5f,  true,    0,     0,     false,    -1,   -1,    1},     // cannoneer
    {"06",   false, 1,     1,     true,    0,     0.3f,  true,     0.4f, 0.4f,  1},     // flamethrower
    {"07",   true,  0.6f,  0.6f,  true,    0.1f,  0,     false,    -1,   -1,    0.3f},  // rocketeer
    {"08",   false, 1,     1,     true,    0,     0.25f, true,     0.3f, 0.3f,  0.4f},  // tesla trooper
}};
// clang-format on

const UnitShot kPlainShot{};

}  // namespace

const UnitShot& UnitShot::Of(const std::string& unitID) {
    for (const UnitShot& shot : kShots)
        if (unitID == shot.unitID) return shot;
    return kPlainShot;
}
