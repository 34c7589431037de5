#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/match/MatchFixture.h"
#include "battle/units/UnitController.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UITools.h"

namespace vex::test {
namespace {

// Spawning started by hand at the battle's first frame (the driver's own start after the title
// then finds it running and leaves it).
class Spawning : public MatchTest {
protected:
    void StartSpawning(const LevelPlan& level) {
        WriteLevels({level});
        StartBattle();
        Level().StartInitEnenmy();
    }
    void ClearField() {
        for (const auto& child : Driver().enemiesRoot->Children()) world().Destroy(child.get());
    }
};

TEST_F(Spawning, SequencesFollowEachOtherAndAWaveWaitsForAnEmptyField) {
    StartSpawning(
        {.waves = {{SequencePlan{.time = 2}, SequencePlan{.time = 3}}, {SequencePlan{.time = 1}}}});
    EXPECT_EQ(Level().totalWaves, 2);
    EXPECT_EQ(Level().totalSequences, 3);
    struct Mark {
        double at;
        int spawned;
    } marks[] = {{1.98, 0}, {2.02, 1}, {4.98, 1}, {5.02, 2}};
    for (const Mark& m : marks) {
        RunTo(m.at);
        EXPECT_EQ(Level().totalSequenceIndex, m.spawned) << "at " << m.at;
    }
    // The second sequence came while the first zombie still walked: only the wave waits.
    EXPECT_EQ(ZombiesOnField(), 2u);
    // Polls at 5.5 and 6.0 find zombies; the field is cleared at 6.2; the poll at 6.5 finds it
    // empty and the next wave's sequence comes 1 s later.
    RunTo(6.2);
    ClearField();
    RunTo(7.48);
    EXPECT_EQ(Level().totalSequenceIndex, 2);
    RunTo(7.52);
    EXPECT_EQ(Level().totalSequenceIndex, 3);
    // After the last wave nothing more is scheduled.
    ClearField();
    RunTo(20);
    EXPECT_EQ(Level().totalSequenceIndex, 3);
}

TEST_F(Spawning, ASpawnStandsAtTheRightEdgeThirtyBelowItsLaneAndJoinsTheLane) {
    StartSpawning(
        {.lanes = 3, .waves = {{SequencePlan{.time = 1, .spawns = {{"02", 2}, {"01", 3}}}}}});
    RunTo(1.05);
    ASSERT_EQ(ZombiesOnField(), 2u);
    GameObject* runner = Driver().enemiesRoot->Child(0);
    EXPECT_EQ(runner->name, "Runner");
    float laneY = Lanes().positionOfLane.at(2)->transform.LocalPosition().y;
    EXPECT_FLOAT_EQ(laneY, -101);
    EXPECT_EQ(runner->transform.LocalPosition(), Vec3(1340, laneY - 30, 0));
    // The field's roots share their origin's height, so the zombie walks on its lane.
    EXPECT_FLOAT_EQ(runner->transform.Position().y,
                    Lanes().positionOfLane.at(2)->transform.Position().y - 30.0f / 360);
    EXPECT_EQ(runner->layer, Layers::Gameplay);
    EXPECT_EQ(Lanes().GetCharactersInLaneByTag(2, "Enemy"), std::vector<GameObject*>{runner});
    EXPECT_EQ(Lanes().GetCharactersInLaneByTag(3, "Enemy").size(), 1u);
}

TEST_F(Spawning, AnEmptySequenceCountsAndAnEmptyWaveHoldsNothingBack) {
    StartSpawning(
        {.waves = {{SequencePlan{.time = 1, .spawns = {}}}, {}, {SequencePlan{.time = 1}}}});
    EXPECT_EQ(Level().totalSequences, 2);
    RunTo(1.05);
    EXPECT_EQ(Level().totalSequenceIndex, 1);
    EXPECT_EQ(ZombiesOnField(), 0u);
    // The field is empty at the poll 0.5 s later; the empty wave counts as cleared at once.
    RunTo(2.45);
    EXPECT_EQ(Level().totalSequenceIndex, 1);
    RunTo(2.55);
    EXPECT_EQ(Level().totalSequenceIndex, 2);
}

TEST_F(Spawning, StartingTwiceSchedulesOnce) {
    StartSpawning({.waves = {{SequencePlan{.time = 1}, SequencePlan{.time = 30}}}});
    Level().StartInitEnenmy();
    RunTo(1.5);
    EXPECT_EQ(Level().totalSequenceIndex, 1);
    EXPECT_EQ(ZombiesOnField(), 1u);
}

TEST_F(Spawning, APausedBattleSpawnsNothingAndADestroyedOneNothingEver) {
    StartSpawning({.waves = {{SequencePlan{.time = 1}, SequencePlan{.time = 1}}}});
    RunTo(0.5);
    Time::SetTimeScale(0);
    Frames(200);
    EXPECT_EQ(Level().totalSequenceIndex, 0);
    Time::SetTimeScale(1);
    RunTo(1.05);
    EXPECT_EQ(Level().totalSequenceIndex, 1);
    world().Destroy(&Level());
    Frames(300);
    EXPECT_EQ(ZombiesOnField(), 1u);
}

TEST_F(Spawning, TheStartReadsTheCurrentLevelAndGivesItsGold) {
    WriteLevels({LevelPlan{.gold = 10}, LevelPlan{.lanes = 2, .gold = 250}});
    StartBattle([] { Master::LevelData->currentLevel = 2; });
    EXPECT_EQ(Master::Level.Get(), &Level());
    EXPECT_EQ(Level().currentLevelData->NumberOfLanes, 2);
    EXPECT_EQ(Driver().gold, 250);
    EXPECT_EQ(Lanes().positionOfLane.size(), 2u);
}

// The battle decodes the frames of what it can show and nothing more: the kinds it spawns, the
// units the bar lets the player place (not the locked ones) in their base look, no card or
// icon; the next scene lets go of them.
TEST_F(Spawning, TheBattleHoldsTheFramesOfWhatItCanShowUntilTheSceneGoes) {
    RenderModule::Install(engine);  // the scene change's release
    WriteUnits({{"01", 1}, {"03", 7}});
    engine.prefs.SetInt("LastLevel", 5);
    StartSpawning({.waves = {{SequencePlan{.spawns = {{"02", 1}}}}}});

    std::set<std::string> folders;
    std::vector<std::weak_ptr<Texture>> held;
    for (const auto& texture : Level().LevelArt()) {
        const std::string& path = texture->Path();
        folders.insert(path.substr(0, path.find('/', path.find('_'))));
        EXPECT_EQ(path.find("Card"), std::string::npos) << path;
        EXPECT_EQ(path.find("Icon"), std::string::npos) << path;
        EXPECT_EQ(path.find("/Upgrade/"), std::string::npos) << path;
        held.push_back(texture);
    }
    EXPECT_EQ(folders, (std::set<std::string>{"Textures/Characters/Enemies/Enemy_02",
                                              "Textures/Characters/Units/Unit_01"}));
    for (const char* frame : {"Textures/Characters/Enemies/Enemy_02/Walk/0",
                              "Textures/Characters/Enemies/Enemy_02/Dead/6",
                              "Textures/Characters/Units/Unit_01/Normal/Shoot/0",
                              "Textures/Characters/Units/Unit_01/Normal/Dead/6"})
        EXPECT_TRUE(std::any_of(held.begin(), held.end(),
                                [&](const auto& t) { return t.lock()->Path() == frame; }))
            << frame;

    world().sceneBuilder = [](World&, const std::string&) {};
    world().LoadScene("Menu");
    Frames(1);
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](const auto& t) { return t.expired(); }));
}

// A unit kind's upgraded look joins the battle's art once a unit of that kind stands on the
// field, a few pictures a frame, well before it can be upgraded; once a kind; never for a kind
// the bar does not offer. The upgraded unit then draws the frames held.
TEST_F(Spawning, AKindsUpgradedLookIsMadeReadyOnceOneStandsOnTheField) {
    WriteUnits({{"01", 1}, {"02", 1}, {"03", 7}});
    engine.prefs.SetInt("LastLevel", 5);
    StartSpawning({.waves = {{SequencePlan{.spawns = {{"02", 1}}}}}});
    auto upgraded = [&](const std::string& kind) {
        std::set<std::string> frames;
        for (const auto& texture : Level().LevelArt())
            if (texture->Path().rfind("Textures/Characters/Units/Unit_" + kind + "/Upgrade/", 0) ==
                0)
                frames.insert(texture->Path());
        return frames;
    };
    const size_t look = TextureCache::FolderTree("Textures/Characters/Units/Unit_01/Upgrade").size();
    ASSERT_GT(look, LevelController::kLookFramesPerFrame);
    EXPECT_TRUE(upgraded("01").empty());

    Level().PrepareUpgradedLook("03");  // locked at this level: not on the bar
    Level().PrepareUpgradedLook("07");  // no such kind in the table
    EXPECT_EQ(Level().PendingLookFrames(), 0u);

    // Placed as the bar places it: on the field, active.
    GameObject* unit =
        UITools::AddChild(Driver().unitsRoot.Get(), Master::GetUnitPrefabByID("01"));
    Frames(1);
    auto* controller = unit->GetComponent<UnitController>();
    ASSERT_NE(controller, nullptr);
    controller->status.CurrentLane = 1;
    controller->SetActive(true);
    EXPECT_EQ(Level().PendingLookFrames(), look);
    Frames(1);
    EXPECT_EQ(Level().PendingLookFrames(), look - LevelController::kLookFramesPerFrame);
    EXPECT_EQ(upgraded("01").size(), LevelController::kLookFramesPerFrame);
    Frames(int(look / LevelController::kLookFramesPerFrame) + 1);
    EXPECT_EQ(Level().PendingLookFrames(), 0u);
    EXPECT_EQ(upgraded("01").size(), look);
    EXPECT_TRUE(upgraded("02").empty());
    Level().PrepareUpgradedLook("01");  // a second unit of the kind: nothing more
    EXPECT_EQ(Level().PendingLookFrames(), 0u);

    controller->status.IsUpgraded = true;
    Frames(2);
    const Sprite& shown = controller->spriteRenderer->sprite();
    ASSERT_NE(shown.texture, nullptr);
    EXPECT_EQ(upgraded("01").count(shown.texture->Path()), 1u) << shown.texture->Path();
}

// With no window, pictures are decoded when a frame first draws them: the battle finds each
// frame as it shows and holds none ahead, and what it shows is only read, not decoded.
TEST_F(Spawning, WithNoWindowTheBattleHoldsNoFramesAhead) {
    struct NoWindow {
        NoWindow() { TextureCache::DecodeOnFirstDraw(true); }
        ~NoWindow() { TextureCache::DecodeOnFirstDraw(false); }
    } noWindow;
    WriteUnits({{"01", 1}});
    StartSpawning({.waves = {{SequencePlan{.spawns = {{"02", 1}}}}}});
    EXPECT_TRUE(Level().LevelArt().empty());
    EXPECT_TRUE(Log::Contains("decoded when first drawn"));
}

}  // namespace
}  // namespace vex::test
