#include "battle/bot/AutoPlayer.h"
#include "battle/bot/SkillPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "battle/match/GameplayController.h"
#include "battle/zombies/EnemyController.h"
#include "battle/zombies/GoldDrop.h"
#include "battle/match/LaneController.h"
#include "battle/match/LevelController.h"
#include "foundation/tutorial/TutorialController.h"
#include "battle/units/UnitController.h"
#include "battle/units/UnitSelect.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/DialogController.h"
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
    if (!Master::Gameplay || !Master::Lane) return;
    if (CloseBattleDialog()) return;
    if (DialogOpen() || vex::Time::TimeScale() == 0) return;
    if (!Master::isGameStart && !FirstBattleTutorialRuns()) return;
    if (TapCoin() || TapEmptyUnit() || SkillPlanner::Plan(gesture, lastChoice)) return;
    bool saving = false;
    if (PlaceUnit(saving)) return;
    if (!saving) UpgradeUnit(false);
}

bool AutoPlayer::CloseBattleDialog() {
    // Only a running match: the result dialog and what it opens are the player's to read.
    if (!Master::isGameStart || Master::isLevelComplete) return false;
    for (const auto& handle : UIController::DialogStack::openDialogs) {
        vex::GameObject* dialog = handle.Get();
        if (!dialog) continue;
        const char* button = nullptr;
        if (dialog->name == UIController::DialogStack::DialogName::PauseGame)
            button = "Buttons/ResumeButton";
        else if (dialog->name == UIController::DialogStack::DialogName::EnemyInfoDialog)
            button = "Button_Close";
        if (!button) continue;
        // Tapped already and flying out: wait for it to go rather than tap it again.
        if (auto* controller = dialog->GetComponent<DialogController>();
            controller && controller->IsClosing())
            return true;
        vex::GameObject* target = gameObject()->GetWorld().Find(dialog->Path() + "/" + button);
        vex::Vec2 point;
        if (!target || !ScreenPointOf(target, point)) return true;  // still moving in
        Tap(point);
        lastChoice = std::string("close ") + dialog->name;
        vex::Log::Info("The bot closes " + dialog->name);
        return true;
    }
    return false;
}

std::map<std::string, int>& AutoPlayer::PlacedTally() {
    static std::map<std::string, int> tally;
    return tally;
}

const std::map<std::string, int>& AutoPlayer::Placed() { return PlacedTally(); }

void AutoPlayer::ResetPlaced() { PlacedTally().clear(); }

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

namespace {

// How much more than its health a zombie of a kind weighs: the fast, the far-reaching and the
// ones that blow up or block the bar cost more than their hit points say.
float KindWeight(const std::string& id) {
    if (id == "02") return 1.4f;  // runner
    if (id == "05") return 1.6f;  // rock thrower
    if (id == "06") return 2.0f;  // bomber
    if (id == "07") return 1.3f;  // bloater
    if (id == "09") return 1.8f;  // jammer
    return 1.0f;
}

// Walkers' worth of threat one rifleman's worth of defence holds off.
constexpr float kDefenceWorth = 2.0f;
// World x of the field's middle; zombies walk in from the right.
constexpr float kMiddleX = 0.0f;
constexpr const char* kWall = "02";

bool IsShortReach(const std::string& id) { return id == "02" || id == "06" || id == "08"; }

}  // namespace

std::map<int, AutoPlayer::LaneView> AutoPlayer::ReadLanes(bool& anyZombie) const {
    LaneController* lanes = Master::Lane.Get();
    std::map<int, LaneView> view;
    anyZombie = false;
    for (const auto& [lane, list] : lanes->listLanes) {
        LaneView& v = view[lane];
        for (vex::GameObject* zombie : lanes->GetCharactersInLaneByTag(lane, "Enemy")) {
            auto* actor = zombie->GetComponent<EnemyController>();
            if (!actor || actor->action.Dead) continue;
            float x = zombie->transform.Position().x;
            float health = std::max(actor->status.CurrentHealth, 0.0f);
            // 1 at the right edge, 2.5 at the wall.
            float nearness = 1 + 1.5f * std::clamp((1.8f - x) / 3.6f, 0.0f, 1.0f);
            v.threat += health / 60.0f * KindWeight(actor->enemyID) * nearness;
            v.nearestZombieX = std::min(v.nearestZombieX, x);
            ++v.kinds[actor->enemyID];
            ++v.zombies;
            anyZombie = true;
        }
        for (vex::GameObject* unit : lanes->GetCharactersInLaneByTag(lane, "Unit")) {
            auto* actor = unit->GetComponent<UnitController>();
            if (!actor || !actor->data || actor->action.Dead) continue;
            ++v.units;
            float worth = actor->data->Price / 50.0f * (actor->status.IsUpgraded ? 1.3f : 1.0f);
            if (actor->data->Health > 0)
                worth *= std::clamp(0.4f + 0.6f * actor->status.CurrentHealth / actor->data->Health,
                                    0.4f, 1.0f);
            v.defence += worth;
            v.wall = v.wall || actor->data->UnitID == kWall;
            v.held.insert(actor->data->UnitID);
        }
    }
    return view;
}

std::string AutoPlayer::MissingAnswer(const std::map<std::string, int>& kinds,
                                      const std::set<std::string>& held,
                                      const std::set<std::string>& open) {
    // Kinds in the order their answer matters most: what hits the line first.
    static const std::pair<const char*, std::vector<std::string>> kAnswer[] = {
        {"06", {kWall}},
        {"04", {kWall}},
        {"09", {"07", "05", "03"}},
        {"07", {"07", "03", "05"}},
        {"05", {"03", "05", "07"}},
        {"03", {"03", "05"}},
        {"04", {"05", "03", "07"}},  // and a heavy hit behind the brute's wall
    };
    for (const auto& [kind, answers] : kAnswer) {
        if (!kinds.count(kind)) continue;
        bool holds = false;
        for (const std::string& id : answers) holds = holds || held.count(id) > 0;
        if (holds) continue;
        for (const std::string& id : answers)
            if (open.count(id)) return id;
    }
    return "";
}

std::vector<std::string> AutoPlayer::Answers(const LaneView& lane) {
    auto has = [&](const char* id) { return lane.kinds.count(id) > 0; };
    // A wall in front of what hits hard up close: it soaks a brute's blows and a bomber's blast.
    if ((has("04") || has("06")) && !lane.wall) return {kWall, "08"};
    // Reach for what stops short or must die far from the units.
    if (has("05") || has("09") || has("07")) return {"07", "03", "05"};
    if (has("04")) return {"05", "03", "07"};
    // A heavy hit for what the freeze does not stop, then splash for a crowd.
    if (has("03")) return {"03", "05", "04"};
    if (lane.zombies >= 3) return {"04", "06", "08"};
    return {};
}

bool AutoPlayer::PlaceUnit(bool& saving) {
    saving = false;
    GameplayController* driver = Master::Gameplay.Get();
    LaneController* lanes = Master::Lane.Get();
    vex::World& world = gameObject()->GetWorld();
    if (driver->isBlockUnitSelectByEnemy) return false;

    bool anyZombie = false;
    std::map<int, LaneView> view = ReadLanes(anyZombie);
    // Units shoot rightwards: a plate a zombie of its lane has already walked past is no use.
    std::map<int, std::vector<vex::GameObject*>> freePlates;
    for (const auto& [position, holder] : lanes->listUnitAtPosition)
        if (vex::GameObject* plate = position.Get(); plate && holder == nullptr) {
            int lane = LaneOf(plate);
            if (plate->transform.Position().x < view[lane].nearestZombieX)
                freePlates[lane].push_back(plate);
        }

    // The bar as a player sees it: which kinds are open, which can be taken now.
    bool tutorial = FirstBattleTutorialRuns();
    std::map<std::string, UnitSelect*> open;
    std::set<std::string> openKinds;
    UnitSelect* cheapest = nullptr;     // the cheapest open shooter, takeable or not
    UnitSelect* cheapestNow = nullptr;  // the cheapest shooter takeable now
    UnitSelect* dearestNow = nullptr;   // the dearest shooter takeable now
    auto takeable = [&](UnitSelect* b) { return b && (tutorial || b->IsCanSelect()); };
    for (UnitSelect* button : world.FindObjectsOfType<UnitSelect>()) {
        if (button->isLock || !button->unitData) continue;
        const std::string& id = button->unitData->UnitID;
        open[id] = button;
        openKinds.insert(id);
        // Short-reach kinds only as an answer, where the zombies come close.
        if (id == kWall || IsShortReach(id)) continue;
        int price = button->unitData->Price;
        if (!cheapest || price < cheapest->unitData->Price) cheapest = button;
        if (!takeable(button)) continue;
        if (!cheapestNow || price < cheapestNow->unitData->Price) cheapestNow = button;
        if (!dearestNow || price > dearestNow->unitData->Price) dearestNow = button;
    }

    // The lane to serve: a lane nobody holds comes first (the one with the nearest zombie
    // first), as a zombie may come down any of them; then a held lane that lacks the answer to
    // what walks in it (a wall before the rest); then the lane under the most pressure.
    int target = 0;
    bool urgent = false;
    std::string missing;
    float best = -std::numeric_limits<float>::infinity();
    for (const auto& [lane, v] : view) {
        if (freePlates[lane].empty()) continue;
        float score;
        // A lane nobody holds gets a shooter first: the answer when that is one, else the
        // cheapest.
        std::string lacks = MissingAnswer(v.kinds, v.held, openKinds);
        if (v.units == 0 && (lacks == kWall || IsShortReach(lacks))) lacks.clear();
        if (v.units == 0) {
            score = 1000 + (v.zombies > 0 ? 500 - v.nearestZombieX : 0);
        } else if (!lacks.empty()) {
            // Reach or a heavy hit for a kind that wants it comes even before a lane where no
            // zombie walks yet; a wall once the lanes are held.
            score = (lacks == kWall ? 850 : 1200) - v.nearestZombieX;
        } else {
            if (!anyZombie) continue;
            // A held lane keeps its last free plate for an answer, unless a zombie there is
            // past the middle.
            if (freePlates[lane].size() == 1 && !(v.zombies > 0 && v.nearestZombieX < kMiddleX))
                continue;
            score = v.threat - kDefenceWorth * v.defence;
            if (score <= 0) continue;
        }
        if (score > best) {
            best = score;
            target = lane;
            missing = lacks;
            urgent = v.units == 0 || (v.zombies > 0 && v.nearestZombieX < kMiddleX);
        }
    }
    if (target == 0) return false;
    const LaneView& lane = view[target];

    UnitSelect* choice = nullptr;
    std::string wanted = missing;
    for (const std::string& id : Answers(lane))
        if (wanted.empty() && open.count(id) && !(lane.units == 0 && id == kWall)) {
            wanted = id;
            break;
        }
    if (!wanted.empty()) {
        if (takeable(open[wanted])) choice = open[wanted];
        else if (!urgent) {
            // Worth the wait: the gold goes to this one.
            saving = true;
            lastChoice = "save for " + wanted + " on lane " + std::to_string(target);
            return false;
        }
    }
    if (!choice) {
        // A lane nobody holds: the cheapest shooter, waiting out its button unless a zombie
        // is on its way there, so every lane gets one soon; otherwise the best shooter the
        // gold buys now, or a wall when nothing else.
        if (lane.units == 0)
            choice = takeable(cheapest) ? cheapest
                     : lane.zombies > 0 && lane.nearestZombieX < 0.9f ? cheapestNow
                                                                      : nullptr;
        else
            choice = dearestNow;
        if (!choice && urgent && lane.units > 0 && takeable(open[kWall])) choice = open[kWall];
        if (!choice) {
            // Nothing takeable yet: wait for it rather than spend elsewhere.
            saving = lane.units == 0 || urgent;
            return false;
        }
    }

    // A wall or a short-reach unit on the front plate, a shooter on the rear one.
    const auto& plates = freePlates[target];
    bool front = IsShortReach(choice->unitData->UnitID);
    vex::GameObject* plate = *std::max_element(
        plates.begin(), plates.end(), [front](vex::GameObject* a, vex::GameObject* b) {
            float ax = a->transform.Position().x, bx = b->transform.Position().x;
            return front ? ax < bx : ax > bx;
        });
    return Drag(choice, plate, target);
}

bool AutoPlayer::Drag(UnitSelect* button, vex::GameObject* plate, int lane) {
    vex::Vec2 from, to;
    if (!ScreenPointOf(button->gameObject(), from) || !ScreenPoint(plate->transform.Position(), to))
        return false;
    gesture.push_back({Step::Kind::Down, from, 0});
    gesture.push_back({Step::Kind::Wait, from, 0.05f});
    gesture.push_back({Step::Kind::Move, to, kDragSeconds});
    gesture.push_back({Step::Kind::Wait, to, 0.05f});
    gesture.push_back({Step::Kind::Up, to, 0});
    const std::string& id = button->unitData->UnitID;
    ++PlacedTally()[id];
    lastChoice = "place " + id + " on lane " + std::to_string(lane);
    vex::Log::Info("The bot places " + id + " on lane " + std::to_string(lane));
    return true;
}

bool AutoPlayer::UpgradeUnit(bool anyWanted) {
    if (!Master::isGameStart) return false;
    GameplayController* driver = Master::Gameplay.Get();
    LaneController* lanes = Master::Lane.Get();
    bool anyZombie = false;
    std::map<int, LaneView> view = ReadLanes(anyZombie);
    std::map<int, int> freePlates;
    for (const auto& [position, holder] : lanes->listUnitAtPosition)
        if (vex::GameObject* plate = position.Get(); plate && holder == nullptr)
            ++freePlates[LaneOf(plate)];
    // No upgrade while a lane with zombies has nobody in it: that gold covers the lane first.
    for (const auto& [lane, v] : view)
        if (v.zombies > 0 && v.units == 0) return false;

    // The unit of the most pressed lane that pays: its lane full, or nothing else wanted and
    // some gold kept back for the next lane that needs a unit: a rifleman's worth, or a wall's
    // or a sniper's once they are on the bar, as the next zombie may want one.
    float keep = 50.0f;
    for (UnitSelect* button : gameObject()->GetWorld().FindObjectsOfType<UnitSelect>())
        if (!button->isLock && button->unitData &&
            (button->unitData->UnitID == kWall || button->unitData->UnitID == "03"))
            keep = std::max(keep, static_cast<float>(button->unitData->Price));
    UnitController* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (UnitController* unit : gameObject()->GetWorld().FindObjectsOfType<UnitController>()) {
        if (!unit->status.IsActive || !unit->status.IsCanUpgrade || unit->status.IsUpgraded ||
            unit->status.IsUpgrading || unit->action.Dead || !unit->data)
            continue;
        float price = unit->data->Price * 1.5f;
        int lane = unit->status.CurrentLane;
        bool full = freePlates[lane] == 0;
        float reserve = full ? 0.0f : anyWanted ? 1e9f : keep;
        if (static_cast<float>(driver->gold) < price + reserve) continue;
        const LaneView& v = view[lane];
        float score = v.threat - kDefenceWorth * v.defence + unit->data->Price / 100.0f;
        if (score > bestScore) {
            bestScore = score;
            best = unit;
        }
    }
    if (!best) return false;
    vex::Vec2 point;
    if (!ScreenPointOf(best->gameObject(), point)) return false;
    gesture.push_back({Step::Kind::Down, point, 0});
    gesture.push_back({Step::Kind::Wait, point, kHoldSeconds});
    gesture.push_back({Step::Kind::Up, point, 0});
    lastChoice = "upgrade " + best->data->UnitID;
    return true;
}
