#pragma once

#include "battle/EnemyController.h"

// The jammer; for now the base zombie with its own record and template.
class Enemy09 : public EnemyController {
public:
    const char* TypeName() const override { return "Enemy09"; }
};
