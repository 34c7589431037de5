#pragma once

#include "battle/zombies/EnemyController.h"

// The brute: slow and heavy; the base zombie with its own record and template.
class Enemy04 : public EnemyController {
public:
    VEX_COMPONENT(Enemy04)
};
