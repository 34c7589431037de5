/*
 * Plays the battle by feeding pointer input, as a player's finger would. LateUpdate works through
 * `gesture`, a queue of pointer steps; while it is empty, Think runs at intervals and tries coin,
 * reload, placement and upgrade in that order, stopping at the first that queues something. The
 * choosers only read the game and fill the queue, so what they decide happens over later frames.
 * Command adds or removes the component.
 */
#include "battle/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "battle/GameplayController.h"
#include "battle/GoldDrop.h"
#include "battle/LaneController.h"
#include "battle/LevelController.h"
#include "battle/TutorialController.h"
#include "battle/UnitController.h"
#include "battle/UnitSelect.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/UIController.h"

namespace {

using Step = AutoPlayer::Step;

// While this holds, Think acts even before isGameStart, and PlaceUnit takes buttons without asking
// IsCanSelect.
bool FirstBattleTutorialRuns() {
    TutorialController* tutorial = Master::Tutorial.Get();
    return tutorial && tutorial->isDoingTutorial &&
           tutorial->currentTutorialIndex == TutorialController::TutorialID::FirstBattle;
}

bool DialogOpen() {
    // Entries may be null, so a list that is not empty does not by itself mean an open dialog.
    for (const auto& dialog : UIController::DialogStack::openDialogs)
        if (dialog != nullptr) return true;
    return false;
}

// The lane number of a build position, read from its lane's name as the unit bar reads it.
int LaneOf(const vex::GameObject* position) {
    const vex::GameObject* lane = position->Parent();
    if (!lane) return 0;
    const std::string& name = lane->name;
    // The digits after the last underscore count: "Lane_3" gives 3. No parent, no underscore or no
    // digits gives 0.
    size_t cut = name.rfind('_');
    return cut == std::string::npos ? 0 : std::atoi(name.c_str() + cut + 1);
}

}  // namespace

// The bot's object outlives scene loads, so one "autoplay on" carries over from scene to scene.
void AutoPlayer::Awake() { gameObject()->GetWorld().DontDestroyOnLoad(gameObject()); }

void AutoPlayer::OnDestroy() {
    // Removed in the middle of a drag or hold, the bot still lifts the pointer; otherwise its
    // press would never be ended.
    if (pressed) vex::Input::FeedPointerUp(pointer);
}

bool AutoPlayer::IsOn() {
    vex::World* world = vex::World::Current();
    return world && world->FindObjectOfType<AutoPlayer>() != nullptr;
}

bool AutoPlayer::Command(vex::Engine& engine, const std::vector<std::string>& args,
                         std::string& failure) {
    if (args.empty() || args[0] != "autoplay") return false;
    // True means the command was recognised, even when its arguments are bad; false is kept for
    // other commands, so the caller can try its next handler.
    if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) {
        failure = "usage: autoplay on|off";
        return true;
    }
    vex::World& world = engine.world;
    AutoPlayer* running = world.FindObjectOfType<AutoPlayer>();
    // Repeating "on" while a bot is found, or "off" while none is, changes nothing and still
    // succeeds.
    if (args[1] == "on" && !running) world.CreateObject(kObjectName)->AddComponent<AutoPlayer>();
    if (args[1] == "off" && running) world.Destroy(running->gameObject());
    return true;
}

void AutoPlayer::LateUpdate() {
    // Unscaled time lets a begun gesture finish while the game is slowed or stopped; Think only
    // refuses to start one at time scale 0.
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
    // At most one step ends per frame, so the Down and Up of a tap reach the input in different
    // frames.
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
            // A 0.4 s move that is 0.1 s old gives 0.25, a quarter of the way from moveFrom. The
            // cap at 1 stops a long frame from overshooting, and a step without duration jumps to
            // its end instead of dividing by zero.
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
    // Time left over from the ended step is dropped, and a following Move starts from where the
    // pointer now is.
    stepElapsed = 0;
    moveFrom = pointer;
}

void AutoPlayer::Think() {
    lastChoice.clear();
    // The choosers use the gameplay and lane controllers without checking them all again, so this
    // test has to come before them.
    if (!Master::Gameplay || !Master::Lane || DialogOpen() || vex::Time::TimeScale() == 0) return;
    if (!Master::isGameStart && !FirstBattleTutorialRuns()) return;
    // Each chooser returns true only once a whole gesture is queued. A placement that fails, even
    // just for want of a screen point, therefore leaves the turn to the upgrade.
    if (TapCoin() || TapEmptyUnit() || PlaceUnit() || UpgradeUnit()) return;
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
    // `out` is already written when a point off the screen is refused, so callers must go by the
    // result.
    return out.x >= 0 && out.x <= vex::Screen::DesignWidth && out.y >= 0 &&
           out.y <= vex::Screen::DesignHeight;
}

bool AutoPlayer::ScreenPointOf(vex::GameObject* object, vex::Vec2& out) {
    vex::Engine* engine = vex::Engine::Current();
    // The engine's hook may be unset; every chooser aims through it, so the bot then queues
    // nothing.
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
        // An empty unit that is already reloading is passed over, so it is not tapped again while
        // the reload lasts.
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

    // The dearest unit the bar lets a player take now (the tutorial's bar takes any press).
    UnitSelect* choice = nullptr;
    bool tutorial = FirstBattleTutorialRuns();
    for (UnitSelect* button : world.FindObjectsOfType<UnitSelect>()) {
        if (button->isLock || !button->unitData || driver->isBlockUnitSelectByEnemy) continue;
        if (!tutorial && !button->IsCanSelect()) continue;
        if (!choice || button->unitData->Price > choice->unitData->Price) choice = button;
    }
    if (!choice) return false;

    // Pressure of a lane: its zombies, the nearer the left edge the heavier, less what already
    // guards it.
    std::map<int, float> pressure;
    std::map<int, int> guards;
    for (const auto& [lane, list] : lanes->listLanes) {
        float p = 0;
        // Each zombie adds 1 to 5 by its x: 1 at 1.8 or further right, 3 at 0, and 5 at -1.8 or
        // further left.
        for (vex::GameObject* zombie : lanes->GetCharactersInLaneByTag(lane, "Enemy"))
            p += 1 + 2 * std::clamp(1 - zombie->transform.Position().x / 1.8f, 0.0f, 2.0f);
        int units = static_cast<int>(lanes->GetCharactersInLaneByTag(lane, "Unit").size());
        // One zombie at x 0 against two units gives 3 - 1.6 = 1.4. A quiet lane scores 0 without
        // units and -0.8 with one, so unguarded lanes are filled first.
        pressure[lane] = p - 0.8f * units;
        guards[lane] = units;
    }
    vex::GameObject* best = nullptr;
    float bestPressure = -std::numeric_limits<float>::infinity();
    bool wall = choice->unitData->UnitID == "02";
    for (const auto& [position, holder] : lanes->listUnitAtPosition) {
        vex::GameObject* plate = position.Get();
        if (!plate || holder != nullptr) continue;
        int lane = LaneOf(plate);
        // Skips plates whose lane number is not in listLanes; reading pressure[lane] would quietly
        // add it with 0.
        if (!pressure.count(lane)) continue;
        // The hundredth per guard settles near ties in favour of the lane with fewer units.
        float p = pressure[lane] - 0.01f * guards[lane];
        // Within a lane: the wall goes in front, the shooters behind.
        float x = plate->transform.Position().x;
        // Plates of one lane share the same p, so x decides among them; lanes within 0.0001 of
        // each other are also settled by x.
        bool better = p > bestPressure + 1e-4f ||
                      (std::abs(p - bestPressure) <= 1e-4f && best &&
                       (wall ? x > best->transform.Position().x : x < best->transform.Position().x));
        if (!best || better) {
            best = plate;
            bestPressure = p;
        }
    }
    if (!best) return false;

    vex::Vec2 from, to;
    // Both ends are found before anything is queued, so a failure cannot leave half a drag behind.
    if (!ScreenPointOf(choice->gameObject(), from) || !ScreenPoint(best->transform.Position(), to))
        return false;
    gesture.push_back({Step::Kind::Down, from, 0});
    gesture.push_back({Step::Kind::Wait, from, 0.05f});
    gesture.push_back({Step::Kind::Move, to, kDragSeconds});
    gesture.push_back({Step::Kind::Wait, to, 0.05f});
    gesture.push_back({Step::Kind::Up, to, 0});
    lastChoice = "place " + choice->unitData->UnitID + " on lane " + std::to_string(LaneOf(best));
    return true;
}

// Takes the first unit that fits, in the order the world lists them, without weighing lanes.
bool AutoPlayer::UpgradeUnit() {
    if (!Master::isGameStart) return false;
    GameplayController* driver = Master::Gameplay.Get();
    for (UnitController* unit : gameObject()->GetWorld().FindObjectsOfType<UnitController>()) {
        if (!unit->status.IsActive || !unit->status.IsCanUpgrade || unit->status.IsUpgraded ||
            unit->action.Dead || !unit->data)
            continue;
        // A unit priced 100 is passed over until the gold reaches 150.
        if (static_cast<float>(driver->gold) < unit->data->Price * 1.5f) continue;
        vex::Vec2 point;
        if (!ScreenPointOf(unit->gameObject(), point)) continue;
        gesture.push_back({Step::Kind::Down, point, 0});
        // The press lands where a reload tap would; only the hold before the release tells the two
        // gestures apart.
        gesture.push_back({Step::Kind::Wait, point, kHoldSeconds});
        gesture.push_back({Step::Kind::Up, point, 0});
        lastChoice = "upgrade " + unit->data->UnitID;
        return true;
    }
    return false;
}
