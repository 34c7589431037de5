#pragma once

#include "battle/EnemyController.h"

// The rock thrower; for now the base zombie with its own record and template.
class Enemy05 : public EnemyController {
public:
    static void Fields(vex::FieldTable<Enemy05>& t) { EnemyFields(t); }
    const char* TypeName() const override { return "Enemy05"; }
};
