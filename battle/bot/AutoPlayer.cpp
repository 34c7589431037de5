#include "battle/bot/AutoPlayer.h"
#include "battle/bot/SkillPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "battle/match/GameplayController.h"
#include "battle/zombies/GoldDrop.h"
#include "battle/match/LaneController.h"
#include "battle/match/LevelController.h"
#include "foundation/tutorial/TutorialController.h"
#include "battle/units/UnitController.h"
#include "battle/units/UnitSelect.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/UIController.h"

namespace {

using Step = AutoPlayer::Step;

bool FirstBattleTutorialRuns() {
    TutorialController* tutorial = Master::Tutorial.Get();
    return tutorial && tutorial->isDoingTutorial &&
           tutorial->currentTutorialIndex == TutorialController::TutorialID::FirstBattle;
}

bool DialogOpen() {
    for (const auto& dialog : UIController::DialogStack::openDialogs)
        if (dialog != nullptr) return true;
    return false;
}

// The lane number of a build position, read from its lane's name as the unit bar reads it.
int LaneOf(const vex::GameObject* position) {
    const vex::GameObject* lane = position->Parent();
    if (!lane) return 0;
    const std::string& name = lane->name;
    size_t cut = name.rfind('_');
    return cut == std::string::npos ? 0 : std::atoi(name.c_str() + cut + 1);
}

}  // namespace

void AutoPlayer::Awake() {
    gameObject()->GetWorld().DontDestroyOnLoad(gameObject());
}

void AutoPlayer::OnDestroy() {
    if (pressed) vex::Input::FeedPointerUp(pointer);
}

bool AutoPlayer::IsOn() {
    vex::World* world = vex::World::Current();
    return world && world->FindObjectOfType<AutoPlayer>() != nullptr;
}

bool AutoPlayer::Command(vex::Engine& engine, const std::vector<std::string>& args,
                         std::string& failure) {
    if (args.empty() || args[0] != "autoplay") return false;
    if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) {
        failure = "usage: autoplay on|off";
        return true;
    }
    vex::World& world = engine.world;
    AutoPlayer* running = world.FindObjectOfType<AutoPlayer>();
    if (args[1] == "on" && !running) world.CreateObject(kObjectName)->AddComponent<AutoPlayer>();
    if (args[1] == "off" && running) world.Destroy(running->gameObject());
    return true;
}

void AutoPlayer::LateUpdate() {
    float dt = vex::Time::UnscaledDeltaTime();
    if (gesture.empty()) {
        thinkCountdown -= dt;
        if (thinkCountdown > 0) return;
        thinkCountdown = kThinkInterval;
        Think();
        if (gesture.empty()) return;
        stepElapsed = 0;
        moveFrom = pointer;
    }
    Step& step = gesture.front();
    switch (step.kind) {
        case Step::Kind::Down:
            pointer = step.point;
            vex::Input::FeedPointerDown(pointer);
            pressed = true;
            break;
        case Step::Kind::Up:
            pointer = step.point;
            vex::Input::FeedPointerUp(pointer);
            pressed = false;
            break;
        case Step::Kind::Move: {
            stepElapsed += dt;
            float t = step.seconds > 0 ? std::min(1.0f, stepElapsed / step.seconds) : 1.0f;
            pointer = moveFrom + (step.point - moveFrom) * t;
            vex::Input::FeedPointerMove(pointer);
            if (t < 1) return;
            break;
        }
        case Step::Kind::Wait:
            stepElapsed += dt;
            if (stepElapsed < step.seconds) return;
            break;
    }
    gesture.pop_front();
    stepElapsed = 0;
    moveFrom = pointer;
}

void AutoPlayer::Think() {
    lastChoice.clear();
    if (!Master::Gameplay || !Master::Lane || DialogOpen() || vex::Time::TimeScale() == 0) return;
    if (!Master::isGameStart && !FirstBattleTutorialRuns()) return;
    if (TapCoin() || TapEmptyUnit() || SkillPlanner::Plan(gesture, lastChoice) || PlaceUnit() ||
        UpgradeUnit())
        return;
}

void AutoPlayer::Tap(vex::Vec2 point) {
    gesture.push_back({Step::Kind::Down, point, 0});
    gesture.push_back({Step::Kind::Up, point, 0});
}

bool AutoPlayer::ScreenPoint(vex::Vec3 world, vex::Vec2& out) {
    GameplayController* driver = Master::Gameplay.Get();
    vex::Camera* camera = driver ? driver->camera.Get() : nullptr;
    if (!camera) return false;
    out = camera->WorldToScreenPoint(world);
    return out.x >= 0 && out.x <= vex::Screen::DesignWidth && out.y >= 0 &&
           out.y <= vex::Screen::DesignHeight;
}

bool AutoPlayer::ScreenPointOf(vex::GameObject* object, vex::Vec2& out) {
    vex::Engine* engine = vex::Engine::Current();
    if (!object || !engine || !engine->screenPointOf) return false;
    std::optional<vex::Vec2> point = engine->screenPointOf(*object);
    if (!point) return false;
    out = *point;
    return true;
}

bool AutoPlayer::TapCoin() {
    if (!Master::isGameStart) return false;
    vex::World& world = gameObject()->GetWorld();
    for (GoldDrop* coin : world.FindObjectsOfType<GoldDrop>()) {
        vex::Vec2 point;
        if (!ScreenPointOf(coin->gameObject(), point)) continue;
        Tap(point);
        lastChoice = "coin";
        return true;
    }
    return false;
}

bool AutoPlayer::TapEmptyUnit() {
    if (!Master::isGameStart) return false;
    for (UnitController* unit : gameObject()->GetWorld().FindObjectsOfType<UnitController>()) {
        if (!unit->status.IsActive || !unit->IsMagazineEmpty() || unit->action.Reload ||
            unit->action.Dead)
            continue;
        vex::Vec2 point;
        if (!ScreenPointOf(unit->gameObject(), point)) continue;
        Tap(point);
        lastChoice = "reload";
        return true;
    }
    return false;
}

bool AutoPlayer::PlaceUnit() {
    GameplayController* driver = Master::Gameplay.Get();
    LaneController* lanes = Master::Lane.Get();
    vex::World& world = gameObject()->GetWorld();
    if (driver->isBlockUnitSelectByEnemy) return false;

    // What each lane faces and holds: its zombies, weighed by how far they have come (1 at the
    // right edge, 3 at the wall), its units by their price, and whether a wall stands there.
    struct LaneView {
        float threat = 0;
        float defence = 0;
        int units = 0;
        bool wall = false;
        float nearestZombieX = std::numeric_limits<float>::infinity();  // world units
    };
    std::map<int, LaneView> view;
    bool anyZombie = false;
    for (const auto& [lane, list] : lanes->listLanes) {
        LaneView& v = view[lane];
        for (vex::GameObject* zombie : lanes->GetCharactersInLaneByTag(lane, "Enemy")) {
            float x = zombie->transform.Position().x;
            v.threat += 1 + 2 * std::clamp((1.8f - x) / 3.6f, 0.0f, 1.0f);
            v.nearestZombieX = std::min(v.nearestZombieX, x);
            anyZombie = true;
        }
        for (vex::GameObject* unit : lanes->GetCharactersInLaneByTag(lane, "Unit")) {
            ++v.units;
            if (auto* actor = unit->GetComponent<UnitController>(); actor && actor->data) {
                v.defence += actor->data->Price / 50.0f;
                v.wall = v.wall || actor->data->UnitID == "02";
            }
        }
    }

    // A lane nobody guards comes first (the most threatened of them), covered as cheaply as
    // possible so every lane gets a shooter; then the lane under the most pressure. Before the
    // first zombie nothing but that first line is built.
    std::map<int, std::vector<vex::GameObject*>> freePlates;
    for (const auto& [position, holder] : lanes->listUnitAtPosition)
        if (vex::GameObject* plate = position.Get(); plate && holder == nullptr)
            freePlates[LaneOf(plate)].push_back(plate);
    bool unguarded = false;
    for (const auto& [lane, v] : view)
        unguarded = unguarded || (v.units == 0 && !freePlates[lane].empty());
    int target = 0;
    float best = -std::numeric_limits<float>::infinity();
    for (const auto& [lane, v] : view) {
        if (freePlates[lane].empty()) continue;
        if ((unguarded || !anyZombie) && v.units > 0) continue;
        float pressure = v.threat - 0.6f * v.defence;
        if (pressure > best) {
            best = pressure;
            target = lane;
        }
    }
    if (target == 0) return false;
    const LaneView& lane = view[target];

    // The unit: a wall for a lane whose zombies are past the middle and that has none, else the
    // dearest shooter the bar lets a player take (the tutorial's bar takes any press).
    bool tutorial = FirstBattleTutorialRuns();
    bool wantWall = !lane.wall && lane.nearestZombieX < 0;
    UnitSelect* choice = nullptr;
    UnitSelect* wall = nullptr;
    UnitSelect* cheapest = nullptr;  // the cheapest unlocked shooter, selectable or not
    for (UnitSelect* button : world.FindObjectsOfType<UnitSelect>()) {
        if (button->isLock || !button->unitData) continue;
        bool selectable = tutorial || button->IsCanSelect();
        if (button->unitData->UnitID == "02") {
            if (selectable) wall = button;
            continue;
        }
        if (!cheapest || button->unitData->Price < cheapest->unitData->Price) cheapest = button;
        if (selectable && (!choice || button->unitData->Price > choice->unitData->Price))
            choice = button;
    }
    // While a lane is unguarded the gold goes to covering it with the cheapest shooter: waiting
    // for that one beats spending it all on a dear one.
    if (unguarded && cheapest) choice = tutorial || cheapest->IsCanSelect() ? cheapest : nullptr;
    if ((wantWall && wall) || (!unguarded && !choice && wall && anyZombie)) choice = wall;
    if (!choice) return false;

    // The wall on the front plate, a shooter on the rear one.
    const auto& plates = freePlates[target];
    bool isWall = choice == wall;
    vex::GameObject* plate = *std::max_element(
        plates.begin(), plates.end(), [isWall](vex::GameObject* a, vex::GameObject* b) {
            float ax = a->transform.Position().x, bx = b->transform.Position().x;
            return isWall ? ax < bx : ax > bx;
        });

    vex::Vec2 from, to;
    if (!ScreenPointOf(choice->gameObject(), from) || !ScreenPoint(plate->transform.Position(), to))
        return false;
    gesture.push_back({Step::Kind::Down, from, 0});
    gesture.push_back({Step::Kind::Wait, from, 0.05f});
    gesture.push_back({Step::Kind::Move, to, kDragSeconds});
    gesture.push_back({Step::Kind::Wait, to, 0.05f});
    gesture.push_back({Step::Kind::Up, to, 0});
    lastChoice = "place " + choice->unitData->UnitID + " on lane " + std::to_string(target);
    return true;
}

bool AutoPlayer::UpgradeUnit() {
    if (!Master::isGameStart) return false;
    GameplayController* driver = Master::Gameplay.Get();
    // No upgrade while a lane with zombies has nobody in it: that gold covers the lane first.
    LaneController* lanes = Master::Lane.Get();
    for (const auto& [lane, list] : lanes->listLanes)
        if (lanes->isExistCharacterByTagInLane(lane, "Enemy") &&
            !lanes->isExistCharacterByTagInLane(lane, "Unit"))
            return false;
    for (UnitController* unit : gameObject()->GetWorld().FindObjectsOfType<UnitController>()) {
        if (!unit->status.IsActive || !unit->status.IsCanUpgrade || unit->status.IsUpgraded ||
            unit->action.Dead || !unit->data)
            continue;
        if (static_cast<float>(driver->gold) < unit->data->Price * 1.5f) continue;
        vex::Vec2 point;
        if (!ScreenPointOf(unit->gameObject(), point)) continue;
        gesture.push_back({Step::Kind::Down, point, 0});
        gesture.push_back({Step::Kind::Wait, point, kHoldSeconds});
        gesture.push_back({Step::Kind::Up, point, 0});
        lastChoice = "upgrade " + unit->data->UnitID;
        return true;
    }
    return false;
}
