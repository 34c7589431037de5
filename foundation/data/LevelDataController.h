#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/data/LevelDataCollection.h"

// The level table and the player's level progress: "LastLevel" (highest completed level) and
// "StarAtLevel_<n>" (stars of level n), integers in the preference store, every write saved.
//
// One instance for the whole run (the current level is chosen in the menu and played in the
// battle): its scene object carries DontDestroyOnLoad. Wakes: registers in Master::LevelData
// when that slot is empty, then loads the table (also when it did not register). It must wake
// before the quest table, whose load reads GetTotalStarAtLevelsGot, and before any start that
// reads lastLevel or currentLevel.
class LevelDataController : public vex::Component {
public:
    static constexpr const char* ResourcePath = "Data/Levels/LevelData";

    // The last successful load; never null. A failed reload keeps it (and lastLevel and
    // totalLevel); records handed out earlier stay valid after a reload replaces them.
    std::shared_ptr<LevelDataCollection> levelDataCollection =
        std::make_shared<LevelDataCollection>();
    int totalLevel = 40;   // until the load: then the number of levels
    int lastLevel = 1;     // until the load: then the stored "LastLevel" (0 before any victory)
    int currentLevel = 1;  // the level played or about to be; memory only, from 1

    static void Fields(vex::FieldTable<LevelDataController>& t);
    VEX_COMPONENT(LevelDataController)
    void Awake() override;

    // Reloads the file, numbers the levels 1, 2, ... by position (whatever their LevelIndex
    // says) and reads lastLevel and totalLevel. Throws vex::LoadError ("file:line: ...") when
    // the file is missing or malformed; nothing changes then.
    void LoadLevelData();

    // The record of level `level` (1..totalLevel). Throws std::out_of_range outside that.
    std::shared_ptr<LevelData> GetLevelDataByIndex(int level) const;

    // Raises lastLevel (never lowers it), stores "LastLevel" and sets quest counter "02" to it.
    void SetLastLevel(int level);
    // Overwrites the level's stars, also with fewer.
    static void SetStarAtLevel(int level, int stars);
    static int GetStarAtLevel(int level);
    // Stars over levels 1..lastLevel (at most totalLevel); stars stored for higher levels do
    // not count.
    int GetTotalStarAtLevelsGot() const;
};
