#pragma once

#include "battle/EnemyController.h"

// The frost zombie; for now the base zombie with its own record and template.
class Enemy03 : public EnemyController {
public:
    const char* TypeName() const override { return "Enemy03"; }
};
