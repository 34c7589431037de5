#pragma once

#include "battle/zombies/EnemyController.h"

// The walker: the base zombie with its own record and template.
class Enemy01 : public EnemyController {
public:
    VEX_COMPONENT(Enemy01)
};
