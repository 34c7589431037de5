#pragma once

#include <string>

#include "foundation/data/RequireValue.h"
#include "foundation/data/Reward.h"

// One stepped quest. `QuestID` ("01" to "10") is also the counter it watches. The members are
// written in this order in the file; `CurrentProgressValue` and `CurrentStep` are replaced
// from the preference store by the load, so a file may leave them out.
struct QuestData {
    std::string QuestID;
    std::string QuestName;
    std::string QuestNameCN;
    std::string QuestNameTW;
    ::RequireValue RequireValue;
    ::Reward Reward;
    int CurrentProgressValue = 0;  // the counter at the last load
    int CurrentStep = 0;           // steps claimed, at the last load

    bool IsComplete() const { return CurrentProgressValue >= RequireValue.Value; }
};
