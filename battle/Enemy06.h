#pragma once

#include "battle/EnemyController.h"

// The bomber; for now the base zombie with its own record and template.
class Enemy06 : public EnemyController {
public:
    static void Fields(vex::FieldTable<Enemy06>& t) { EnemyFields(t); }
    const char* TypeName() const override { return "Enemy06"; }
};
