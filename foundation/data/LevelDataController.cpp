/*
 * Loads the level table and keeps the player's progress, partly in memory and partly in the
 * preference store. A load builds the nested level, wave, sequence and spawn records into a new
 * collection and publishes it, with lastLevel and totalLevel, after the checks have passed.
 * SetLastLevel updates memory, store and quest counter in that order, while stars live in the
 * store alone and are read from it at each call. The star total joins the two, since lastLevel
 * limits which stored stars count.
 */
#include "foundation/data/LevelDataController.h"
#include "foundation/hub/HubSlot.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/data/TableReader.h"
#include "foundation/hub/Master.h"

namespace {
// Both key forms name data already saved on the player's device; changing either would make the
// stored progress read as 0.
const char* const LastLevelKey = "LastLevel";
std::string StarKey(int level) {
    return "StarAtLevel_" + std::to_string(level);
}
}  // namespace

void LevelDataController::Fields(vex::FieldTable<LevelDataController>& t) {
    t.Field("totalLevel", &LevelDataController::totalLevel)
        .Field("lastLevel", &LevelDataController::lastLevel)
        .Field("currentLevel", &LevelDataController::currentLevel);
}

void LevelDataController::Awake() {
    HubSlot::Claim(Master::LevelData, this, HubSlot::Rule::SceneCopyStays);
    LoadLevelData();
}

void LevelDataController::LoadLevelData() {
    auto collection = std::make_shared<LevelDataCollection>();
    TableReader reader = TableReader::Open(ResourcePath, "LevelDataCollection");
    reader.ReadRoot([&](TableReader::Element& root) {
        root.List("Levels", "Level", [&](TableReader::Element& item) {
            auto level = std::make_shared<LevelData>();
            item.Read("LevelIndex", level->LevelIndex);
            item.Read("NumberOfLanes", level->NumberOfLanes);
            item.Read("NumberOfPositionsCanBuildUnitInLane",
                      level->NumberOfPositionsCanBuildUnitInLane);
            item.Read("NumberOfUnitsAllowedDead", level->NumberOfUnitsAllowedDead);
            item.Read("InitialGold", level->InitialGold);
            item.List("Waves", "Wave", [&](TableReader::Element& waveItem) {
                // This reference, like those to the sequence and the spawn below, holds only until
                // the next emplace_back on the same vector. That works because each item's nested
                // lists are read completely before the next item is added.
                Waves& wave = level->ListWaves.emplace_back();
                waveItem.List("Sequences", "Sequence", [&](TableReader::Element& seqItem) {
                    Sequences& sequence = wave.ListSequences.emplace_back();
                    seqItem.Read("Time", sequence.Time);
                    seqItem.List("Enemies", "Enemy", [&](TableReader::Element& spawnItem) {
                        EnemyAtSequence& spawn = sequence.ListEnemyAtSequence.emplace_back();
                        spawnItem.Read("EnemyID", spawn.EnemyID);
                        spawnItem.Read("Lane", spawn.Lane);
                        // Needs NumberOfLanes, so that member is read before the waves. With 5
                        // lanes, lanes 1 to 5 pass, while 0 and 6 are refused.
                        spawnItem.Require(spawn.Lane >= 1 && spawn.Lane <= level->NumberOfLanes,
                                          "lane " + std::to_string(spawn.Lane) + " outside 1.." +
                                              std::to_string(level->NumberOfLanes));
                    });
                    seqItem.Require(sequence.Time >= 0, "Time below 0");
                });
            });
            item.RequireMember("NumberOfLanes", level->NumberOfLanes >= 1,
                               "NumberOfLanes must be above 0");
            item.RequireMember("NumberOfPositionsCanBuildUnitInLane",
                               level->NumberOfPositionsCanBuildUnitInLane >= 1,
                               "NumberOfPositionsCanBuildUnitInLane must be above 0");
            item.RequireMember("NumberOfUnitsAllowedDead", level->NumberOfUnitsAllowedDead >= 1,
                               "NumberOfUnitsAllowedDead must be above 0");
            item.RequireMember("Waves", !level->ListWaves.empty(), "no waves");
            item.Require(level->InitialGold >= 0, "InitialGold below 0");
            collection->listLevelData.push_back(std::move(level));
        });
    });
    // Position decides the number, so levels whose file says 5, 5, 9 become 1, 2, 3. This keeps
    // LevelIndex equal to the number GetLevelDataByIndex takes.
    for (size_t i = 0; i < collection->listLevelData.size(); ++i)
        collection->listLevelData[i]->LevelIndex = static_cast<int>(i) + 1;
    levelDataCollection = collection;
    // Read again at every load, so the stored value replaces whatever lastLevel held; currentLevel
    // is left alone.
    lastLevel = vex::PrefStore::Current().GetInt(LastLevelKey, 0);
    totalLevel = static_cast<int>(collection->listLevelData.size());
    vex::Log::Info("Loaded " + std::to_string(totalLevel) + " levels from " + reader.FileName());
}

std::shared_ptr<LevelData> LevelDataController::GetLevelDataByIndex(int level) const {
    const auto& levels = levelDataCollection->listLevelData;
    // Checked against the table itself rather than totalLevel, which says 40 before the first load
    // while the table is still empty. The lower bound is tested first, so a negative level never
    // reaches the unsigned cast.
    if (level < 1 || static_cast<size_t>(level) > levels.size())
        throw std::out_of_range("LevelDataController: no level " + std::to_string(level) +
                                " in a table of " + std::to_string(levels.size()));
    return levels[static_cast<size_t>(level) - 1];
}

void LevelDataController::SetLastLevel(int level) {
    // Replaying a finished level changes nothing: with lastLevel at 7, a call with 5 or 7 returns
    // here, without a write or a quest update, and 8 goes on.
    if (level <= lastLevel) return;
    lastLevel = level;
    vex::PrefStore& store = vex::PrefStore::Current();
    store.SetInt(LastLevelKey, level);
    store.Save();
    // Passes the level reached rather than an increment, so jumping from 3 to 6 sets the counter
    // to 6.
    QuestDataController::SetProgressValue("02", lastLevel);
}

// The level is not checked against the table. A caller that wants to keep the best result has to
// compare with GetStarAtLevel first.
void LevelDataController::SetStarAtLevel(int level, int stars) {
    vex::PrefStore& store = vex::PrefStore::Current();
    store.SetInt(StarKey(level), stars);
    store.Save();
}

int LevelDataController::GetStarAtLevel(int level) {
    return vex::PrefStore::Current().GetInt(StarKey(level), 0);
}

int LevelDataController::GetTotalStarAtLevelsGot() const {
    // Only levels of the table can hold stars; the bound also keeps a hand-edited "LastLevel"
    // of two billion from stalling the caller.
    int last = std::min(lastLevel, totalLevel);
    // Stored stars may be any int, so the sum is kept in a wider type and clamped at the end
    // instead of overflowing. With lastLevel at 0 the loop does not run and the total is 0.
    long long total = 0;
    for (int n = 1; n <= last; ++n) total += GetStarAtLevel(n);
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}
