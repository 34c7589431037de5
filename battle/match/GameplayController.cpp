/*
 * Drives one battle from scene load to the way out. Awake resolves the scene objects and data
 * tables that Start relies on; Start builds the bars, charges the play and leads through the title
 * to StartMatchAfterTitle, which sets the spawning going. From then on two repeating calls pay
 * gold and test for the end, both steered by the flags Master::isGameStart and
 * Master::isLevelComplete. Once the end is found, ShowLevelResult follows after a delay, and the
 * exits load the next scene through static functions that need no driver.
 */
#include "battle/match/GameplayController.h"
#include "battle/match/ContactRoles.h"

#include <stdexcept>
#include <string>

#include "battle/match/LaneController.h"
#include "battle/match/LevelController.h"
#include "battle/match/MatchResult.h"
#include "battle/screen/EndingController.h"
#include "battle/screen/UIControllerGameplay.h"
#include "battle/skills/SkillSelect.h"
#include "battle/units/UnitSelect.h"
#include "engine/core/Log.h"
#include "engine/prefs/SaveGroup.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITools.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/hub/HubSlot.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/TouchController.h"
#include "foundation/shell/Transition.h"
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/Saturating.h"
#include "foundation/wallet/StatsController.h"

namespace {

// The order must match the OutOfScreen enum, because SetOutOfScreenPositions uses the same index
// for the name and for the slot in outOfScreenPos.
const char* const kEdgeNames[4] = {"OutOfScreenLeft", "OutOfScreenTop", "OutOfScreenRight",
                                   "OutOfScreenBottom"};

vex::GameObject* NeedChild(vex::GameObject* root, const std::string& name) {
    vex::GameObject* child = Master::GetChildByName(root, name);
    if (!child) throw std::runtime_error("\"Gameplay Root\" has no child \"" + name + "\"");
    return child;
}

// Turns an empty hub slot into an exception that names what is missing. Code that can carry on
// without the controller calls Get itself and tests the result.
template <class T>
T* NeedSlot(const vex::Handle<T>& slot, const char* what) {
    T* controller = slot.Get();
    if (!controller) throw std::runtime_error(std::string("the battle needs ") + what);
    return controller;
}

}  // namespace

const vex::MessageTable& GameplayController::Messages() const {
    // These strings are the ones Start passes to InvokeRepeating, so a renamed entry has to change
    // in both places.
    static const vex::MessageTable table = vex::MessageTable::Of<GameplayController>({
        {"AddPassiveGold", &GameplayController::AddPassiveGold},
        {"CheckLevelComplete", &GameplayController::CheckLevelComplete},
    });
    return table;
}

std::string GameplayController::DumpInfo() const {
    return "gold=" + std::to_string(gold) + " dead=" + std::to_string(unitsDead) +
           " escaped=" + std::to_string(zombiesEscaped);
}

void GameplayController::Awake() {
    HubSlot::Claim(Master::Gameplay, this, HubSlot::Rule::SceneCopyStays);
    ContactRoles::Install();
    // The source looks the driver up in the hub at each call and captures nothing, so it yields no
    // camera once the slot is empty and keeps no pointer to a destroyed driver.
    TouchController::CameraSources::gameplay = [] {
        GameplayController* driver = Master::Gameplay.Get();
        return driver ? driver->camera.Get() : nullptr;
    };

    vex::GameObject* root = gameObject()->GetWorld().Find("Gameplay Root");
    if (!root) throw std::runtime_error("the battle scene has no \"Gameplay Root\"");
    gameplayRoot = root;
    camera = NeedChild(root, "Camera")->GetComponent<vex::Camera>();
    if (camera == nullptr) throw std::runtime_error("\"Gameplay Root/Camera\" has no camera");
    unitsRoot = NeedChild(root, "Units");
    enemiesRoot = NeedChild(root, "Enemies");
    skillsRoot = NeedChild(root, "Skills");

    // The tables are loaded here because Start walks their record lists to build the two bars.
    NeedSlot(Master::UnitData, "the unit table")->LoadUnitData();
    NeedSlot(Master::SkillData, "the skill table")->LoadSkillData();
}

void GameplayController::Start() {
    vex::Time::SetTimeScale(1);
    SetUnitSelect();
    SetSkillSelect();

    LevelController* level = NeedSlot(Master::Level, "the wave spawning");
    if (!level->currentLevelData) throw std::runtime_error("the battle has no level record");
    gold = level->currentLevelData->InitialGold;

    StatsController* stats = NeedSlot(Master::Stats, "the wallet");
    {
        // The energy point and the play count in one commit.
        vex::SaveGroup start;
        stats->SetEnergy(stats->Energy() - 1);
        stats->SetTimesPlay(Saturating::Add(stats->TimesPlay(), 1));
    }

    // Both flags are static and outlast the scene. A leftover isLevelComplete would make
    // CheckLevelComplete return at once in the new battle, and a leftover isGameStart would pay
    // gold during the title.
    Master::isLevelComplete = false;
    Master::isGameStart = false;
    SetOutOfScreenPositions();

    // The doors that brought this scene are still shut: the title follows once they are open.
    if (auto* transition = gameObject()->GetWorld().FindObjectOfType<Transition>()) {
        // The callback may fire after this object is destroyed, so it holds a handle, which then
        // gives null, and not a bare this.
        vex::Handle<GameplayController> self(this);
        transition->tempOnComplete = [self] {
            if (GameplayController* driver = self.Get()) driver->FirstLoadLevel();
        };
    } else {
        FirstLoadLevel();
    }

    // Both calls tick from here on, title included, and do nothing until isGameStart is set. Gold
    // ticks fall at 1.2, 2.4 and 3.6 s after the start, so a match that begins at 3.0 s gets its
    // first gold 0.6 s later.
    InvokeRepeating("AddPassiveGold", goldIncomeInterval, goldIncomeInterval);
    InvokeRepeating("CheckLevelComplete", 1, 1);
}

void GameplayController::OnDestroy() {
    // The filter sits in the physics module and not in this object, so it has to be taken off
    // explicitly.
    ContactRoles::Uninstall();
    CancelInvoke();
    StopAllRoutines();
}

void GameplayController::SetUnitSelect() {
    auto tmpl = Master::GetGameObjectInPrefabs("Characters/Units/UnitSelect");
    if (!tmpl) throw std::runtime_error("no template Prefabs/Characters/Units/UnitSelect");
    vex::GameObject* grid = NeedChild(gameplayRoot.Get(), "UnitSelectGrid");
    UnitDataController* units = NeedSlot(Master::UnitData, "the unit table");
    LevelDataController* levels = NeedSlot(Master::LevelData, "the level table");
    for (const auto& record : units->listUnitData) {
        vex::GameObject* button = vex::UITools::AddChild(grid, tmpl);
        UnitSelect* select = button->GetComponentInChildren<UnitSelect>(true);
        if (!select) throw std::runtime_error("the UnitSelect template has no UnitSelect");
        select->unitData = record;
        // lastLevel + 1 is the highest level whose units are open: with lastLevel 4, a unit with
        // UnlockAtLevel 5 is usable and one with 6 is locked.
        select->isLock = levels->lastLevel + 1 < record->UnlockAtLevel;
        select->SetInfo();
    }
    // One layout pass after the last button is enough. A bar object without a UIGrid is accepted
    // and simply gets no layout.
    if (auto* layout = grid->GetComponent<vex::UIGrid>()) layout->Reposition();
}

void GameplayController::SetSkillSelect() {
    auto tmpl = Master::GetGameObjectInPrefabs("Skills/SkillSelect");
    if (!tmpl) throw std::runtime_error("no template Prefabs/Skills/SkillSelect");
    vex::GameObject* grid = NeedChild(gameplayRoot.Get(), "SkillSelectGrid");
    SkillDataController* skills = NeedSlot(Master::SkillData, "the skill table");
    LevelDataController* levels = NeedSlot(Master::LevelData, "the level table");
    for (const auto& record : skills->listSkillsData) {
        vex::GameObject* button = vex::UITools::AddChild(grid, tmpl);
        SkillSelect* select = button->GetComponentInChildren<SkillSelect>(true);
        if (!select) throw std::runtime_error("the SkillSelect template has no SkillSelect");
        select->skillData = record;
        // The same unlock rule as for units, so a skill and a unit with equal UnlockAtLevel open
        // together.
        select->isLock = levels->lastLevel + 1 < record->UnlockAtLevel;
        select->SetInfo();
    }
    if (auto* layout = grid->GetComponent<vex::UIGrid>()) layout->Reposition();
}

void GameplayController::SetOutOfScreenPositions() {
    for (size_t i = 0; i < outOfScreenPos.size(); ++i)
        outOfScreenPos[i] = NeedChild(gameplayRoot.Get(), kEdgeNames[i]);
}

void GameplayController::FirstLoadLevel() {
    UIControllerGameplay* screen = NeedSlot(Master::UIGameplay, "the battle screen");
    vex::Handle<GameplayController> self(this);
    screen->ShowLevelTitle([self] {
        if (GameplayController* driver = self.Get()) driver->StartMatchAfterTitle();
    });
}

void GameplayController::StartMatchAfterTitle() {
    TutorialController* tutorial = Master::Tutorial.Get();
    // The tutorial is asked before the test for a started match, so its step moves on even when an
    // early drop has already begun the battle. Without a tutorial controller the match starts
    // directly.
    if (tutorial &&
        tutorial->CheckAndContinueNextStepTutorial(TutorialController::TutorialID::FirstBattle, 2))
        return;
    LevelController* level = NeedSlot(Master::Level, "the wave spawning");
    // The first unit of the first battle may be placed while the title still shows; that drop
    // has started the match already.
    if (Master::isGameStart || level->IsSpawningStarted()) return;
    // The flags change before the spawning call, so whatever runs inside it already finds the
    // match under way.
    Master::isLevelComplete = false;
    Master::isGameStart = true;
    level->StartInitEnenmy();
}

void GameplayController::AddPassiveGold() {
    if (Master::isGameStart) ++gold;
}

void GameplayController::CheckLevelComplete() {
    if (!Master::isGameStart || Master::isLevelComplete) return;
    LevelController* level = Master::Level.Get();
    // A missing level record means there is nothing to judge yet; the test returns quietly and the
    // next tick tries again.
    if (!level || !level->currentLevelData) return;
    if (!MatchResult::Now().IsOver()) return;
    // Both flags turn before the wait. Further calls during those two seconds stop at the first
    // test, so only one result is scheduled, and AddPassiveGold pays nothing more.
    Master::isLevelComplete = true;
    Master::isGameStart = false;
    vex::Handle<GameplayController> self(this);
    Master::WaitAndDo(
        2.0f,
        [self] {
            if (GameplayController* driver = self.Get()) driver->ShowLevelResult();
        },
        this, false);
}

void GameplayController::ShowLevelResult() {
    LevelDataController* levels = Master::LevelData.Get();
    // The result is read afresh here, after the delay. With totalLevel 30, clearing level 30
    // starts the ending, while clearing level 29 or losing level 30 opens the dialog. A missing
    // level table also leads to the dialog.
    if (MatchResult::Now().fieldClear && levels && levels->currentLevel >= levels->totalLevel) {
        EndingController::StartEnding();
        return;
    }
    NeedSlot(Master::UI, "a screen controller")
        ->ShowDialog(UIController::DialogStack::DialogName::LevelCompleteDialog, 0.6f);
}

void GameplayController::ReplayGame() {
    UIController* screen = NeedSlot(Master::UI, "a screen controller");
    // Only a test: the point itself is spent by Start when the reloaded scene comes up, so taking
    // it here as well would charge the replay twice.
    if (NeedSlot(Master::Stats, "the wallet")->Energy() <= 0) {
        screen->ShowDialog(UIController::DialogStack::DialogName::FillEnergyDialog, 0.5f,
                           {.args = {"ReplayScene"}});
        return;
    }
    screen->Transition(&GameplayController::ReloadScene, nullptr, 0.6f, 0.2f);
}

void GameplayController::GoToNextLevel() {
    NeedSlot(Master::UI, "a screen controller")
        ->Transition(&GameplayController::LoadNextLevelScene, nullptr, 0.6f, 0.2f);
}

void GameplayController::GoToMenu() {
    NeedSlot(Master::UI, "a screen controller")
        ->Transition(&GameplayController::LoadMenuScene, nullptr, 0.6f, 0.2f);
}

void GameplayController::ResumeGame() {
    vex::Time::SetTimeScale(1);
}

void GameplayController::ReloadScene() {
    vex::Time::SetTimeScale(1);
    vex::World* world = vex::World::Current();
    // currentLevel is left alone, which is what makes this a replay of the same level.
    if (world) world->LoadScene(world->SceneName());
}

void GameplayController::LoadNextLevelScene() {
    // The number moves on before the load, so the new scene finds it already raised.
    if (LevelDataController* levels = Master::LevelData.Get()) levels->currentLevel += 1;
    vex::Time::SetTimeScale(1);
    if (vex::World* world = vex::World::Current()) world->LoadScene("Play");
}

void GameplayController::LoadMenuScene() {
    // The time scale is global and not part of the scene, so a value left by the battle could
    // carry over into the menu.
    vex::Time::SetTimeScale(1);
    if (vex::World* world = vex::World::Current()) world->LoadScene("Menu");
}
