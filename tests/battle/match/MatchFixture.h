#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/RegisterBattleComponents.h"
#include "battle/match/GameplayController.h"
#include "battle/match/LaneController.h"
#include "battle/match/LevelController.h"
#include "battle/screen/UIControllerGameplay.h"
#include "engine/EngineFixture.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Concat.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/DialogController.h"
#include "foundation/shell/UIController.h"
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/StatsController.h"

namespace vex::test {

// The stand-in of every dialog the match opens: notes what it was opened with, and the time
// scale at the moment it was made.
class StandInDialog : public DialogController {
public:
    struct Opened {
        std::string name;
        std::vector<std::string> args;
        float timeScaleAtCreation = -1;
    };
    static std::vector<Opened>& Log() {
        static std::vector<Opened> log;
        return log;
    }
    static void Fields(FieldTable<StandInDialog>& t) { DialogFields(t); }
    VEX_COMPONENT(StandInDialog)
    void OnAwake() override { timeScale = Time::TimeScale(); }
    void OnOpen(const std::vector<std::string>& args, std::function<void()> onClose) override {
        DialogController::OnOpen(args, std::move(onClose));
        Log().push_back({gameObject()->name, args, timeScale});
    }

private:
    float timeScale = -1;
};

// A level of the fixture's table, written compactly: each wave a list of sequences, each a
// delay and its spawns ("01" in lane 1 unless said otherwise).
struct SpawnPlan {
    std::string id = "01";
    int lane = 1;
};
struct SequencePlan {
    float time = 1;
    std::vector<SpawnPlan> spawns{SpawnPlan{}};
};
struct LevelPlan {
    int lanes = 1;
    int positions = 3;
    int allowedDead = 3;
    int gold = 100;
    std::vector<std::vector<SequencePlan>> waves{{SequencePlan{}}};
};

// The battle scene stripped to what the match needs: the services it calls, a battle screen with
// bare HUD widgets, the touch dispatcher and the battle root with its named children. Data and
// templates come from a temp resource root laid over the game's: a level table of the test's
// own, an empty unit table, bare zombies tagged "Enemy", and stand-in dialogs, ending and
// tutorial overlay that only show they were made. Runs on a 0.01 s step.
class MatchTest : public BattleTest {
protected:
    static constexpr double kStep = 0.01;
    // The title lasts 1.77 s; on a fixed step each of its moves and waits ends on a frame, so
    // the match is surely running by this time after the first frame.
    static constexpr double kTitleGone = 1.9;

    MatchTest() : BattleTest(kStep) {
        audio = &AudioModule::Install(engine).system;
        audio->RecordEvents(true);
        ComponentRegistry::Register<StandInDialog>();
        StandInDialog::Log().clear();

        Write("Data/Characters/UnitData", "<UnitDataCollection><Units/></UnitDataCollection>");
        Write("Prefabs/Characters/Enemies/Enemy_01", R"(<Object name="Zombie" tag="Enemy"/>)");
        Write("Prefabs/Characters/Enemies/Enemy_02", R"(<Object name="Runner" tag="Enemy"/>)");
        for (const char* dialog : {"LevelCompleteDialog", "FillEnergyDialog", "PauseGame",
                                   "EnemyInfoDialog", "NewUnitUnlockDialog"})
            Write(std::string("Prefabs/UI/Dialogs/") + dialog,
                  std::string("<Object name=\"") + dialog +
                      "\" layer=\"UI\"><UIPanel depth=\"60\"/><StandInDialog/></Object>");
        Write("Prefabs/UI/Ending", R"(<Object name="Ending"><EndingController/>
  <Object name="BlackPanel"><UIPanel/></Object><Object name="BlockTouch"/>
  <Object name="NextSequenceButton"/><Object name="Sequences"/></Object>)");
        std::string overlay = R"(<Object name="Tutorial Root"><Object name="Tutorials">)";
        for (int id = 0; id < 8; ++id) {
            overlay += "<Object name=\"Tutorial_" + std::to_string(id) + "\">";
            for (int step = 0; step < 5; ++step)
                overlay += "<Object name=\"Step_" + std::to_string(step) + "\"/>";
            overlay += "</Object>";
        }
        Write("Prefabs/Tutorials/Tutorial Root", overlay + "</Object></Object>");
        WriteLevels({LevelPlan{}});
    }

    void Write(const std::string& path, const std::string& text) const {
        auto file = std::filesystem::path(root_) / (path + ".xml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // A unit table of bare records (price 50, every stat 1, no reload): each id with the level
    // that unlocks it.
    void WriteUnits(const std::vector<std::pair<std::string, int>>& unlocks) const {
        std::string units = "<UnitDataCollection><Units>";
        for (const auto& [id, unlock] : unlocks)
            units += Concat(
                {"<Unit><UnitID>", id,
                 "</UnitID><Price>50</Price><Health>1</Health><Damage>1</Damage><Range>1</Range>"
                 "<NumberOfShootToUpgrade>1</NumberOfShootToUpgrade>"
                 "<NumberOfAmmoToReload>-1</NumberOfAmmoToReload><UnlockAtLevel>",
                 std::to_string(unlock), "</UnlockAtLevel></Unit>"});
        Write("Data/Characters/UnitData", units + "</Units></UnitDataCollection>");
    }

    void WriteLevels(const std::vector<LevelPlan>& levels) const {
        std::string xml = "<LevelDataCollection><Levels>";
        for (const LevelPlan& level : levels) {
            xml += "<Level><NumberOfLanes>" + std::to_string(level.lanes) +
                   "</NumberOfLanes><NumberOfPositionsCanBuildUnitInLane>" +
                   std::to_string(level.positions) +
                   "</NumberOfPositionsCanBuildUnitInLane><NumberOfUnitsAllowedDead>" +
                   std::to_string(level.allowedDead) + "</NumberOfUnitsAllowedDead><InitialGold>" +
                   std::to_string(level.gold) + "</InitialGold><Waves>";
            for (const auto& wave : level.waves) {
                xml += "<Wave><Sequences>";
                for (const SequencePlan& sequence : wave) {
                    xml += "<Sequence><Time>" + std::to_string(sequence.time) + "</Time><Enemies>";
                    for (const SpawnPlan& spawn : sequence.spawns)
                        xml += "<Enemy><EnemyID>" + spawn.id + "</EnemyID><Lane>" +
                               std::to_string(spawn.lane) + "</Lane></Enemy>";
                    xml += "</Enemies></Sequence>";
                }
                xml += "</Sequences></Wave>";
            }
            xml += "</Waves></Level>";
        }
        Write("Data/Levels/LevelData", xml + "</Levels></LevelDataCollection>");
    }

    // Loads the scene "Play" and runs its first frame (the wakes, then every start).
    // `beforeStart` runs between the wakes and the first frame, as a menu's choice of level
    // would. Every scene load is noted in `loads`; only "Play" has objects.
    void StartBattle(const std::function<void()>& beforeStart = nullptr) {
        world().sceneBuilder = [this](World& w, const std::string& name) {
            loads.push_back(name);
            if (name == "Play") Template::Parse(kScene, "battle")->InstantiateAll(w);
        };
        world().LoadScene("Play");
        world().ProcessSceneLoad();
        loads.clear();
        if (beforeStart) beforeStart();
        Frames(1);
        startedAt = Now();
    }

    // Seconds of scaled time since the battle's first frame.
    double Since() const { return Now() - startedAt; }
    double Now() const { return engine.world.time.scaledSinceStart; }
    // Runs frames until `seconds` after the battle's first frame (to the nearest step).
    void RunTo(double seconds) {
        while (Since() + kStep / 2 < seconds) Frames(1);
    }

    GameplayController& Driver() const { return *Master::Gameplay.Get(); }
    LevelController& Level() const { return *Master::Level.Get(); }
    LaneController& Lanes() const { return *Master::Lane.Get(); }
    UIControllerGameplay& Screen() const { return *Master::UIGameplay.Get(); }
    StatsController& Wallet() const { return *Master::Stats.Get(); }
    TutorialController& Tutorials() const { return *Master::Tutorial.Get(); }

    size_t ZombiesOnField() const { return Driver().enemiesRoot->ChildCount(); }
    bool DialogOpen(const std::string& name) const {
        GameObject* dialogs = UIController::DialogStack::dialogRoot.Get();
        return dialogs && Master::GetChildByName(dialogs, name) != nullptr;
    }
    bool EndingShown() const { return world().Find("Ending") != nullptr; }

    // The one-shot sounds played so far, by name.
    std::vector<std::string> SoundsPlayed() const {
        std::vector<std::string> names;
        for (const auto& e : audio->Events())
            if (e.kind == AudioEventKind::PlayOneShot)
                names.push_back(e.clip.substr(e.clip.rfind('/') + 1));
        return names;
    }

    World& world() const { return const_cast<Engine&>(engine).world; }

    std::vector<std::string> loads;
    AudioSystem* audio = nullptr;
    double startedAt = 0;

    static constexpr const char* kScene = R"(<Scene>
  <Object name="Master"><Master/></Object>
  <Object name="LevelData"><DontDestroyOnLoad/><LevelDataController/></Object>
  <Object name="UnitData"><UnitDataController/></Object>
  <Object name="SkillData"><SkillDataController/></Object>
  <Object name="Stats"><StatsController/></Object>
  <Object name="Audio"><AudioController/></Object>
  <Object name="Tutorial"><TutorialController/></Object>
  <Object name="UI Root" layer="UI">
    <UIRoot/>
    <UIControllerGameplay/>
    <Object name="Camera"><Camera orthographicSize="1" depth="10" cullingMask="UI" clearFlags="3"/></Object>
    <Object name="TotalGoldValue"><UILabel/></Object>
    <Object name="UnitsDeadValue">
      <UILabel/>
      <LoopTween property="Color" toColor="1 0 0 1" duration="0.1"/>
      <LoopTween property="Scale" toScale="1.5 1.5 1" duration="0.1"/>
    </Object>
    <Object name="LevelIndexLabel"><UILabel/></Object>
    <Object name="ZombieProgressSlider">
      <UISlider value="0" draggable="false" foreground="ZombieProgressSlider/Fill"/>
      <Object name="Fill"><UITexture texture="Textures/UI/white" size="330 20"/></Object>
      <Object name="ZombieIcon"><Transform position="165 4 0"/></Object>
    </Object>
    <Object name="NewEnemy"><BoxCollider2D size="100 80"/></Object>
  </Object>
  <Object name="Touch"><TouchController/></Object>
  <Object name="Gameplay Root" layer="UI">
    <UIRoot/>
    <LaneController unitsPositionRoot="UnitsPosition"/>
    <LevelController/>
    <GameplayController/>
    <Object name="Camera"><Transform position="640 360 0"/>
      <Camera orthographicSize="1" cullingMask="UI;Gameplay" clearFlags="3"/></Object>
    <Object name="UnitsPosition"><Transform position="190 514 0"/>
      <UIGrid arrangement="Vertical" cellWidth="0" cellHeight="101"/></Object>
    <Object name="Units"><Transform position="0 514 0"/></Object>
    <Object name="Enemies" layer="Gameplay"><Transform position="0 514 0"/></Object>
    <Object name="Skills"/>
    <Object name="UnitSelectGrid"><UIGrid cellWidth="104"/></Object>
    <Object name="SkillSelectGrid"><UIGrid cellWidth="104"/></Object>
    <Object name="OutOfScreenLeft"><Transform position="-60 360 0"/></Object>
    <Object name="OutOfScreenTop"><Transform position="640 800 0"/></Object>
    <Object name="OutOfScreenRight"><Transform position="1340 360 0"/></Object>
    <Object name="OutOfScreenBottom"><Transform position="640 -80 0"/></Object>
  </Object>
</Scene>)";
};

}  // namespace vex::test
