#pragma once

#include <string>

// One skill of the table. The first three records are the mine, the freeze and the air strike.
struct SkillData {
    std::string SkillID;  // two digits
    std::string SkillName;
    float TimeCountdown = 0;  // cooldown after a use, seconds
    int UnlockAtLevel = 0;    // available while UnlockAtLevel <= lastLevel + 1
};

// The skills' power: not in the file; constants of the game grown by the upgrade level. The
// records belong to the skill table for its whole life and are written in place, never
// replaced, so every reader sees the current values.

// The mine ("01").
struct Skill_01_Data : SkillData {
    float Damage = 30;  // blast damage
};

// The freeze ("02").
struct Skill_02_Data : SkillData {
    float FreezeTime = 2;  // seconds
    float Raridus = 25;    // size of the freezing area
};

// The air strike ("03").
struct Skill_03_Data : SkillData {
    float Range = 40;
    float Damage = 40;
};
