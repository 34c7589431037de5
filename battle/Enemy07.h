#pragma once

#include "battle/EnemyController.h"

// The bloater; for now the base zombie with its own record and template.
class Enemy07 : public EnemyController {
public:
    static void Fields(vex::FieldTable<Enemy07>& t) { EnemyFields(t); }
    const char* TypeName() const override { return "Enemy07"; }
};
