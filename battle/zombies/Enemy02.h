#pragma once

#include "battle/zombies/EnemyController.h"

// The runner: fast and frail; the base zombie with its own record and template.
class Enemy02 : public EnemyController {
public:
    const char* TypeName() const override { return "Enemy02"; }
};
