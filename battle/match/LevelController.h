#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/data/LevelData.h"

namespace vex {
class Texture;
}

// The wave spawning: turns the current level's record into a battle. At its start it reads the
// record, counts the sequences, builds the lanes and sets the starting gold; from
// StartInitEnenmy on it spawns each sequence of each wave at the right edge of its lanes, the
// sequence's Time after the previous one, and starts a wave only when the field is clear
// (tested every 0.5 s of scaled time). Spawning ignores the match flags; time scale 0 freezes
// it.
//
// At its start it also decodes the frames of every zombie kind the level spawns and of every
// unit kind the player can field in its base look (together, on a few worker threads), and
// holds them for the battle, so no picture is decoded in the middle of it; with no window
// (pictures decoded when first drawn, TextureCache::DecodeOnFirstDraw) it holds none. A kind's
// upgraded look is decoded and uploaded once a unit of that kind stands on the field
// (PrepareUpgradedLook), a few frames of it each frame: long before that unit can be upgraded
// (it must shoot first), so the upgrade itself costs nothing, and a battle holds no upgraded
// looks of the kinds it never fields.
//
// Registers in Master::Level at its start (not at wake). Its Start runs before the match
// driver's (execution order), which reads currentLevelData. All its timers die with it.
class LevelController : public vex::Component {
public:
    // The record of the level being played; none until the start.
    std::shared_ptr<LevelData> currentLevelData;
    int totalWaves = 0;
    // Sequences over all waves of the level.
    int totalSequences = 0;
    // Sequences spawned so far; only grows, one per spawned sequence (also an empty one).
    int totalSequenceIndex = 0;
    // Declared for the level's data; nothing reads or writes them.
    int currentWave = 0;
    bool isLastWave = false;
    bool isLastSequence = false;

    // Seconds of scaled time between two looks at the field after a wave's last spawn.
    static constexpr float kWaveClearPollSeconds = 0.5f;
    // Spawned zombies stand this many local units below their lane object.
    static constexpr float kSpawnBelowLane = 30.0f;

    static void Fields(vex::FieldTable<LevelController>&) {}
    VEX_COMPONENT(LevelController)
    int ExecutionOrder() const override { return -100; }
    std::string DumpInfo() const override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts the spawning with wave 0, sequence 0. Once per battle: a second call does nothing.
    void StartInitEnenmy();
    void SetLevelInfo();
    void ScheduleSequence(int waveIndex, int sequenceIndex);
    void SpawnSequence(int waveIndex, int sequenceIndex);
    void WaitForWaveCleared(int waveIndex, int sequenceIndex);
    void CheckWaveCleared(int waveIndex, int sequenceIndex);

    bool IsSpawningStarted() const { return isSpawningStarted; }
    // The pictures decoded at the start and held for the battle: every frame of the zombie
    // kinds the level spawns and of the units its bar lets the player place, so none is decoded
    // the first time it shows. They go with the battle's scene.
    const std::vector<std::shared_ptr<vex::Texture>>& LevelArt() const { return levelArt; }

    // Unit kind UNITID ("01") stands on the field: its upgraded look joins the level art over
    // the next frames, kLookFramesPerFrame pictures a frame. Once per kind and battle; a kind
    // the bar does not offer, or one without an upgraded look, does nothing.
    void PrepareUpgradedLook(const std::string& unitID);
    // Pictures of upgraded looks asked for and not yet decoded and uploaded.
    size_t PendingLookFrames() const { return pendingLook.size(); }
    static constexpr size_t kLookFramesPerFrame = 8;
    // The action folder a unit kind's upgraded look lies in, beside the base look's "Normal".
    static constexpr const char* kUpgradedLookFolder = "Upgrade";

private:
    void DecodeLevelArt();

    std::vector<std::shared_ptr<vex::Texture>> levelArt;
    // By unit kind: the frames of its upgraded look, until asked for (then emptied).
    std::map<std::string, std::vector<std::string>> upgradedLooks;
    std::deque<std::string> pendingLook;
    bool isWaitingWaveCleared = false;
    bool isSpawningStarted = false;
};
