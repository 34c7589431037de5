#pragma once

#include "battle/EnemyController.h"

// The bomber; for now the base zombie with its own record and template.
class Enemy06 : public EnemyController {
public:
    const char* TypeName() const override { return "Enemy06"; }
};
