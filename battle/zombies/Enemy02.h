#pragma once

#include "battle/zombies/EnemyController.h"

// The runner: fast and frail; the base zombie with its own record and template.
class Enemy02 : public EnemyController {
public:
    VEX_COMPONENT(Enemy02)
};
