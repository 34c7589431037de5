#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/templates/ComponentRegistry.h"

// The match driver of the battle scene "Play": finds the battle's roots, builds the unit and
// skill bars, spends the energy point and counts the play, shows the level title, starts the
// match, pays the passive gold, runs the end test and, 2 s after the end, opens the result
// dialog or starts the ending. It owns the match state that the other battle actors change
// (gold, dead units, escaped zombies) and the three ways out of a battle.
//
// Expects a scene object "Gameplay Root" with the children "Camera" (the battle camera),
// "Units", "Enemies", "Skills", "UnitSelectGrid", "SkillSelectGrid" and the four edge markers
// "OutOfScreenLeft", "OutOfScreenTop", "OutOfScreenRight", "OutOfScreenBottom".
//
// Wake: registers in Master::Gameplay when empty, keeps apart the colliders no contact of the
// battle needs (ContactRoles; back to all meeting all when it is destroyed), finds the roots,
// reloads the unit and skill tables. Start (after the level controller's start, which gives the level record): bars, gold,
// energy, play count, flags, edge markers, the level title (after the door transition when one
// is running), then the repeating calls "AddPassiveGold" and "CheckLevelComplete". Everything
// it schedules dies with its object.
class GameplayController : public vex::Component {
public:
    // "Gameplay Root": parent of the coins and projectiles.
    vex::Handle<vex::GameObject> gameplayRoot;
    // The battle camera (pointer positions, drags, shakes).
    vex::Handle<vex::Camera> camera;
    // Parent of dragged and placed units.
    vex::Handle<vex::GameObject> unitsRoot;
    // Parent of spawned zombies.
    vex::Handle<vex::GameObject> enemiesRoot;
    // Parent of dragged skills and the air strike.
    vex::Handle<vex::GameObject> skillsRoot;
    // The screen edge markers, filled at the start: 0 left, 1 top, 2 right, 3 bottom.
    std::array<vex::Handle<vex::GameObject>, 4> outOfScreenPos;
    // The match gold; nothing clamps it, so it can go below 0.
    int gold = 0;
    // Zombies that reached the left edge in this battle.
    int zombiesEscaped = 0;
    // Units that died in this battle.
    int unitsDead = 0;
    // Set while a zombie that blocks the unit bar is on the field.
    bool isBlockUnitSelectByEnemy = false;

    enum OutOfScreen {
        OutOfScreenLeft = 0,
        OutOfScreenTop = 1,
        OutOfScreenRight = 2,
        OutOfScreenBottom = 3
    };

    static void Fields(vex::FieldTable<GameplayController>&) {}
    VEX_COMPONENT(GameplayController)
    std::string DumpInfo() const override;
    const vex::MessageTable& Messages() const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The end test: every 1 s, and directly after a unit died and after a zombie died or
    // escaped. Passes at most once per battle.
    void CheckLevelComplete();
    // Replays the level behind the door transition; without energy opens "FillEnergyDialog"
    // with "ReplayScene" instead.
    void ReplayGame();
    // Plays the next level behind the door transition (no energy test on this road).
    void GoToNextLevel();
    // Back to the main menu behind the door transition.
    void GoToMenu();
    // Time scale back to 1 (the pause dialog's resume).
    void ResumeGame();
    // Shows the level title, then StartMatchAfterTitle.
    void FirstLoadLevel();
    // Continues the first-battle tutorial when it runs (the first placed unit starts the match
    // then); otherwise starts the match. A match already started, as by a first unit placed
    // while the title was still showing, is not started again.
    void StartMatchAfterTitle();
    // Builds the unit bar in "UnitSelectGrid", one button per unit record.
    void SetUnitSelect();
    // Builds the skill bar in "SkillSelectGrid" from "Prefabs/Skills/SkillSelect"; a missing
    // template is an error, as for the unit bar.
    void SetSkillSelect();
    // One gold while the match runs; a repeating call every goldIncomeInterval seconds.
    void AddPassiveGold();
    // 2 s after the end: the ending after the last level when the field is clear and every
    // sequence has been spawned, otherwise "LevelCompleteDialog".
    void ShowLevelResult();
    void SetOutOfScreenPositions();

    float GoldIncomeInterval() const { return goldIncomeInterval; }

    // The half-way actions of the three roads out; each sets the time scale back to 1. They
    // reach nothing of the driver, which may be gone by the time the doors have closed.
    static void ReloadScene();
    static void LoadNextLevelScene();
    static void LoadMenuScene();

private:
    // Seconds of scaled time before the first passive gold and between two.
    float goldIncomeInterval = 1.2f;
};
