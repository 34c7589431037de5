#pragma once

#include <memory>
#include <vector>

#include "foundation/data/SkillData.h"

// The root of "Data/Skills/SkillData": the skills in table order (the skill bar's order).
struct SkillDataCollection {
    std::vector<std::shared_ptr<SkillData>> listSkillsData;
};
