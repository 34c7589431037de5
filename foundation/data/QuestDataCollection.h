#pragma once

#include <memory>
#include <vector>

#include "foundation/data/QuestData.h"

// The root of "Data/Quests/QuestData": the quests in table order (the quest panel's order).
struct QuestDataCollection {
    std::vector<std::shared_ptr<QuestData>> listQuestData;
};
