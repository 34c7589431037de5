#pragma once

#include "battle/EnemyController.h"

// The rock thrower; for now the base zombie with its own record and template.
class Enemy05 : public EnemyController {
public:
    const char* TypeName() const override { return "Enemy05"; }
};
