#pragma once

#include "battle/EnemyController.h"

// The jammer; for now the base zombie with its own record and template.
class Enemy09 : public EnemyController {
public:
    static void Fields(vex::FieldTable<Enemy09>& t) { EnemyFields(t); }
    const char* TypeName() const override { return "Enemy09"; }
};
