#pragma once

#include "battle/EnemyController.h"

// The bloater; for now the base zombie with its own record and template.
class Enemy07 : public EnemyController {
public:
    const char* TypeName() const override { return "Enemy07"; }
};
