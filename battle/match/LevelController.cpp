/*
 * Runs a battle's wave timetable as a chain of one-shot timers and keeps the pictures the battle
 * needs. ScheduleSequence waits, then SpawnSequence places the zombies and either schedules the
 * next sequence of the wave or enters the polling loop of WaitForWaveCleared and CheckWaveCleared,
 * which leads back to ScheduleSequence for the next wave. Start has to load currentLevelData
 * first, since both spawning and decoding read it. The pictures follow a separate path:
 * DecodeLevelArt fills levelArt and files the upgraded looks as paths only, PrepareUpgradedLook
 * moves one kind's paths into pendingLook, and Update drains that queue.
 */
#include "battle/match/LevelController.h"

#include <chrono>
#include <set>
#include <stdexcept>
#include <string>

#include "battle/zombies/EnemyController.h"
#include "battle/match/GameplayController.h"
#include "battle/match/LaneController.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UITools.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/hub/HubSlot.h"
#include "foundation/hub/Master.h"

std::string LevelController::DumpInfo() const {
    return "sequences=" + std::to_string(totalSequenceIndex) + "/" + std::to_string(totalSequences);
}

void LevelController::Start() {
    HubSlot::Claim(Master::Level, this, HubSlot::Rule::SceneCopyStays);
    SetLevelInfo();
}

void LevelController::OnDestroy() {
    // The timers also capture a Handle and test it, so a callback that still ran after this point
    // would find no controller and do nothing.
    StopAllRoutines();
    CancelInvoke();
}

// Loads the record and resets the progress counters. Waves of 3, 0 and 2 sequences give totalWaves
// 3 and totalSequences 5; the empty wave adds nothing to the sum that MatchResult waits for.
// DecodeLevelArt comes last because it reads the record set here.
void LevelController::SetLevelInfo() {
    LevelDataController* levels = Master::LevelData.Get();
    if (!levels) throw std::runtime_error("the wave spawning needs the level table");
    currentLevelData = levels->GetLevelDataByIndex(levels->currentLevel);

    totalWaves = static_cast<int>(currentLevelData->ListWaves.size());
    totalSequences = 0;
    for (const Waves& wave : currentLevelData->ListWaves)
        totalSequences += static_cast<int>(wave.ListSequences.size());
    totalSequenceIndex = 0;

    // A missing lane controller or match driver is tolerated here, but SpawnSequence throws
    // without them.
    if (LaneController* lanes = Master::Lane.Get())
        lanes->SetLane(currentLevelData->NumberOfLanes,
                       currentLevelData->NumberOfPositionsCanBuildUnitInLane);
    if (GameplayController* driver = Master::Gameplay.Get())
        driver->gold = currentLevelData->InitialGold;
    DecodeLevelArt();
}

void LevelController::DecodeLevelArt() {
    // On the early return below upgradedLooks stays empty, so PrepareUpgradedLook finds no kind
    // and Update never has work.
    levelArt.clear();
    upgradedLooks.clear();
    pendingLook.clear();
    // With no window a picture is decoded only when a frame draws it, so there is nothing to
    // do ahead: each frame is found the first time it shows.
    if (vex::TextureCache::DecodesOnFirstDraw()) {
        vex::Log::Info("Level art for level " + std::to_string(currentLevelData->LevelIndex) +
                       ": decoded when first drawn");
        return;
    }
    // A set, because the same kind usually spawns in several sequences and its folder should be
    // listed once.
    std::set<std::string> folders;
    for (const Waves& wave : currentLevelData->ListWaves)
        for (const Sequences& sequence : wave.ListSequences)
            for (const EnemyAtSequence& spawn : sequence.ListEnemyAtSequence)
                folders.insert("Textures/Characters/Enemies/Enemy_" + spawn.EnemyID);
    std::set<std::string> unitFolders;
    UnitDataController* units = Master::UnitData.Get();
    LevelDataController* levels = Master::LevelData.Get();
    // With lastLevel 3, units whose UnlockAtLevel is 4 or lower are taken. Without either table
    // the level art holds zombies only.
    if (units && levels)
        for (const auto& record : units->listUnitData)
            if (levels->lastLevel + 1 >= record->UnlockAtLevel) {
                const std::string folder = "Textures/Characters/Units/Unit_" + record->UnitID;
                folders.insert(folder);
                // Kept apart from the zombie folders so that the loop below leaves out the
                // upgraded look for units alone; a zombie folder is taken with all its subfolders.
                unitFolders.insert(folder);
                upgradedLooks[record->UnitID] = vex::TextureCache::FolderTree(
                    folder + "/" + kUpgradedLookFolder);
            }
    // The measured time covers listing, decoding and Prepare, but not the path lookup for the
    // upgraded looks above.
    const auto started = std::chrono::steady_clock::now();
    // The frames only: a kind's folder also holds its cards and icons, which the bar and the
    // new-enemy card load when they show.
    // All of them in one go, so the decode spreads over the worker threads.
    std::vector<std::string> frames;
    for (const std::string& folder : folders)
        for (const std::string& action : vex::Resources::ListSubfolders(folder)) {
            if (unitFolders.count(folder) && action == kUpgradedLookFolder) continue;
            for (std::string& path : vex::TextureCache::FolderTree(folder + "/" + action))
                frames.push_back(std::move(path));
        }
    // The shared pointers in levelArt are what holds these pictures for the battle; dropping the
    // vector would give up that hold.
    levelArt = vex::TextureCache::GetAll(frames);
    const size_t bytes = vex::TextureCache::DistinctPixelBytes(levelArt);
    vex::RenderModule::Prepare(levelArt);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
    vex::Log::Info("Level art for level " + std::to_string(currentLevelData->LevelIndex) + ": " +
                   std::to_string(levelArt.size()) + " pictures of " +
                   std::to_string(folders.size()) + " kinds, " +
                   std::to_string(bytes / 1024) + " KiB, " + std::to_string(ms) + " ms");
}

// Moves the paths of one kind to the end of the queue, so kinds are served in the order they were
// asked for. Erasing the entry is what makes a second call for the same kind a no-op.
void LevelController::PrepareUpgradedLook(const std::string& unitID) {
    auto look = upgradedLooks.find(unitID);
    if (look == upgradedLooks.end()) return;
    for (std::string& path : look->second) pendingLook.push_back(std::move(path));
    upgradedLooks.erase(look);
}

// Takes one batch from the front of the queue per frame, which bounds the decoding cost of that
// frame. With kLookFramesPerFrame at 8, 20 waiting paths go as 8, 8 and 4 over three frames.
void LevelController::Update() {
    if (pendingLook.empty()) return;
    std::vector<std::string> step;
    while (!pendingLook.empty() && step.size() < kLookFramesPerFrame) {
        step.push_back(std::move(pendingLook.front()));
        pendingLook.pop_front();
    }
    std::vector<std::shared_ptr<vex::Texture>> pictures = vex::TextureCache::GetAll(step);
    vex::RenderModule::Prepare(pictures);
    levelArt.insert(levelArt.end(), pictures.begin(), pictures.end());
}

// Needs the record from SetLevelInfo: without it ScheduleSequence returns with no timer set, while
// the flag already turns away later calls.
void LevelController::StartInitEnenmy() {
    if (isSpawningStarted) return;
    isSpawningStarted = true;
    ScheduleSequence(0, 0);
}

// Arms the timer for one sequence. An index outside the record ends the chain quietly, and that is
// how spawning stops: after the last wave CheckWaveCleared passes an index equal to the number of
// waves.
void LevelController::ScheduleSequence(int waveIndex, int sequenceIndex) {
    if (!currentLevelData) return;
    const auto& waves = currentLevelData->ListWaves;
    // A wave without sequences would hold back every later one for good; it counts as cleared.
    while (sequenceIndex == 0 && waveIndex >= 0 && waveIndex < static_cast<int>(waves.size()) &&
           waves[static_cast<size_t>(waveIndex)].ListSequences.empty())
        ++waveIndex;
    // Tested after the skip above, which can run past the end. With waves of 2, 0, 0 and 1
    // sequences, a call for wave 1 arrives here with waveIndex 3; if the last wave were empty too,
    // it would arrive with 4 and return.
    if (waveIndex < 0 || waveIndex >= static_cast<int>(waves.size())) return;
    const auto& sequences = waves[static_cast<size_t>(waveIndex)].ListSequences;
    if (sequenceIndex < 0 || sequenceIndex >= static_cast<int>(sequences.size())) return;

    // Lowered for each scheduled sequence so that SpawnSequence can start the poll again at the
    // end of this wave.
    isWaitingWaveCleared = false;
    vex::Handle<LevelController> self(this);
    Master::WaitAndDo(
        sequences[static_cast<size_t>(sequenceIndex)].Time,
        [self, waveIndex, sequenceIndex] {
            if (LevelController* level = self.Get()) level->SpawnSequence(waveIndex, sequenceIndex);
        },
        this, false);
}

void LevelController::SpawnSequence(int waveIndex, int sequenceIndex) {
    const Waves& wave = currentLevelData->ListWaves.at(static_cast<size_t>(waveIndex));
    const Sequences& sequence = wave.ListSequences.at(static_cast<size_t>(sequenceIndex));
    // Counted even when the list below is empty, since MatchResult::Now calls the field clear only
    // once this reaches totalSequences.
    ++totalSequenceIndex;

    GameplayController* driver = Master::Gameplay.Get();
    LaneController* lanes = Master::Lane.Get();
    if (!driver || !lanes)
        throw std::runtime_error("spawning needs the match driver and the lanes");
    for (const EnemyAtSequence& spawn : sequence.ListEnemyAtSequence) {
        auto tmpl = Master::GetEnemyPrefabByID(spawn.EnemyID);
        if (!tmpl)
            throw std::runtime_error("no template Prefabs/Characters/Enemies/Enemy_" +
                                     spawn.EnemyID);
        // at() throws for a lane number outside the list, and the null test below catches a lane
        // object that no longer exists.
        vex::GameObject* lane = lanes->positionOfLane.at(spawn.Lane).Get();
        vex::GameObject* rightEdge =
            driver->outOfScreenPos[GameplayController::OutOfScreenRight].Get();
        if (!lane || !rightEdge) throw std::runtime_error("spawning needs its lane and the edge");
        // Both coordinates are local positions used unchanged under enemiesRoot, so the edge, the
        // lanes and that root need matching local frames. A lane at y 120 puts its zombies at y
        // 90.
        float x = rightEdge->transform.LocalPosition().x;
        float y = lane->transform.LocalPosition().y - kSpawnBelowLane;

        vex::GameObject* zombie = vex::UITools::AddChild(driver->enemiesRoot.Get(), tmpl);
        zombie->transform.SetLocalPosition({x, y, 0});
        if (auto* enemy = zombie->GetComponent<EnemyController>())
            enemy->status.CurrentLane = spawn.Lane;
        lanes->SetCharacterAtLane(zombie, spawn.Lane);
    }

    // In a wave of three sequences, index 0 schedules 1 and 1 schedules 2; after 2 the next index
    // equals the size and the wait for a clear field begins.
    int next = sequenceIndex + 1;
    if (next < static_cast<int>(wave.ListSequences.size())) {
        ScheduleSequence(waveIndex, next);
    } else if (!isWaitingWaveCleared) {
        // The flag keeps this to one polling loop; a second one would schedule the next wave
        // twice.
        WaitForWaveCleared(waveIndex, next);
    }
}

// Arms a single look at the field; CheckWaveCleared calls back here while zombies remain. The
// sequence index is only passed along and decides nothing.
void LevelController::WaitForWaveCleared(int waveIndex, int sequenceIndex) {
    isWaitingWaveCleared = true;
    vex::Handle<LevelController> self(this);
    Master::WaitAndDo(
        kWaveClearPollSeconds,
        [self, waveIndex, sequenceIndex] {
            if (LevelController* level = self.Get())
                level->CheckWaveCleared(waveIndex, sequenceIndex);
        },
        this, false);
}

void LevelController::CheckWaveCleared(int waveIndex, int sequenceIndex) {
    LaneController* lanes = Master::Lane.Get();
    if (lanes && lanes->isExistCharacterByTagInAllLane("Enemy")) {
        WaitForWaveCleared(waveIndex, sequenceIndex);
        return;
    }
    // The next wave's first Time counts from this look, not from the fall of the last zombie. With
    // a Time of 3 its zombies come roughly 3 to 3.5 scaled seconds after the field cleared.
    ScheduleSequence(waveIndex + 1, 0);
}
