/*
 * Turns the state of the battlefield into one queued pointer drag for a skill button. Plan offers
 * each usable button to the planner for its skill id, and the first one that accepts ends the
 * search. Each planner takes a fresh snapshot of the living zombies, picks a target in world
 * units, converts it to a screen point and hands it to Drag, which appends the steps. The choice
 * text is written only after the drag is queued, so a refusal at any stage leaves both outputs as
 * they were. No state is kept between calls.
 */
#include "battle/bot/SkillPlanner.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include "battle/match/GameplayController.h"
#include "battle/match/LaneController.h"
#include "battle/skills/SkillSelect.h"
#include "battle/skills/Skill_02.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/hub/Master.h"

namespace {

using Step = AutoPlayer::Step;

// A zombie as the planner weighs it: where its body is (world units) and its lane.
struct Zombie {
    vex::Vec2 body;
    int lane = 0;
};

// The middle of the field in world units: the battle root's x 640.
float FieldMiddleX() {
    // Falls back to 0 when there is no gameplay controller or battle root, so callers get a usable
    // number and not an error.
    const GameplayController* driver = Master::Gameplay.Get();
    const vex::GameObject* root = driver ? driver->gameplayRoot.Get() : nullptr;
    return root ? root->transform.TransformPoint({640, 0, 0}).x : 0;
}

// Copies positions out of the lanes, so the planners work on values and hold no pointers to
// zombies.
std::vector<Zombie> Zombies() {
    std::vector<Zombie> out;
    LaneController* lanes = Master::Lane.Get();
    if (!lanes) return out;
    for (const auto& [lane, list] : lanes->listLanes)
        for (vex::GameObject* z : lanes->GetCharactersInLaneByTag(lane, "Enemy")) {
            const auto* box = z->GetComponent<vex::BoxCollider2D>();
            if (!box || !box->enabled()) continue;  // dead: its box goes at death
            out.push_back({box->WorldCenter(), lane});
        }
    return out;
}

// False without a camera or when the point lies outside the design-size screen, since the pointer
// could not release there. In the second case `out` has already been written, so use it only on
// true.
bool ScreenPoint(vex::Vec3 world, vex::Vec2& out) {
    const GameplayController* driver = Master::Gameplay.Get();
    const vex::Camera* camera = driver ? driver->camera.Get() : nullptr;
    if (!camera) return false;
    out = camera->WorldToScreenPoint(world);
    return out.x >= 0 && out.x <= vex::Screen::DesignWidth && out.y >= 0 &&
           out.y <= vex::Screen::DesignHeight;
}

// The lane number of a build position, read from its lane's name ("Lane_2").
int LaneOf(const vex::GameObject* position) {
    // Takes the digits after the last underscore: "Lane_2" gives 2. No parent, no underscore or no
    // digits gives 0, which the planners' results use for no lane.
    const vex::GameObject* lane = position->Parent();
    if (!lane) return 0;
    const size_t cut = lane->name.rfind('_');
    return cut == std::string::npos ? 0 : std::atoi(lane->name.c_str() + cut + 1);
}

}  // namespace

// Buttons are tried in the order the world returns them, not by which skill would do most. A
// planner that declines lets the loop go on to the next button.
bool SkillPlanner::Plan(std::deque<Step>& gesture, std::string& choice) {
    if (!Master::Gameplay || !Master::Lane || !SkillSelect::IsBattleRunning()) return false;
    vex::World* world = vex::World::Current();
    if (!world) return false;
    for (SkillSelect* button : world->FindObjectsOfType<SkillSelect>()) {
        if (!button->IsAvailable() || !button->skillData) continue;
        const std::string& id = button->skillData->SkillID;
        if ((id == "01" && PlanMine(button, gesture, choice)) ||
            (id == "02" && PlanFreeze(button, gesture, choice)) ||
            (id == "03" && PlanAirStrike(button, gesture, choice)))
            return true;
    }
    return false;
}

// Both ways to fail come before the first push, so the queue never holds half a drag. The short
// waits hold the pointer still after the press and again before the release.
bool SkillPlanner::Drag(SkillSelect* button, vex::Vec2 to, std::deque<Step>& gesture) {
    vex::Engine* engine = vex::Engine::Current();
    if (!engine || !engine->screenPointOf) return false;
    std::optional<vex::Vec2> from = engine->screenPointOf(*button->gameObject());
    if (!from) return false;
    gesture.push_back({Step::Kind::Down, *from, 0});
    gesture.push_back({Step::Kind::Wait, *from, 0.05f});
    gesture.push_back({Step::Kind::Move, to, kDragSeconds});
    gesture.push_back({Step::Kind::Wait, to, 0.05f});
    gesture.push_back({Step::Kind::Up, to, 0});
    return true;
}

bool SkillPlanner::PlanMine(SkillSelect* button, std::deque<Step>& gesture, std::string& choice) {
    LaneController* lanes = Master::Lane.Get();
    // Pressure per lane: each zombie weighs 1 at the right edge up to 3 at the wall.
    std::map<int, float> pressure;
    std::map<int, float> nearestX;
    const float middle = FieldMiddleX();
    for (const Zombie& z : Zombies()) {
        // With the middle at 0, a zombie at x 1.8 or beyond adds 1, one at 0 adds 2 and one at
        // -1.8 or beyond adds 3. The clamp keeps zombies outside that span within those limits.
        pressure[z.lane] += 1 + 2 * std::clamp((middle + 1.8f - z.body.x) / 3.6f, 0.0f, 1.0f);
        auto [it, fresh] = nearestX.try_emplace(z.lane, z.body.x);
        if (!fresh) it->second = std::min(it->second, z.body.x);
    }
    int bestLane = 0;
    float bestPressure = 0;
    vex::GameObject* bestPlate = nullptr;
    for (const auto& [lane, weight] : pressure) {
        // The best values change only once a plate is found, so a crowded lane with no usable
        // plate does not shut out a calmer one. On equal pressure the lower lane number stays.
        if (weight <= bestPressure) continue;
        // The front free plate the lane's nearest zombie has not reached yet, and never the
        // lane's last free plate: a mine holds its plate, which the wall or the answer to what
        // comes next may need.
        vex::GameObject* plate = nullptr;
        int free = 0;
        for (const auto& [position, holder] : lanes->listUnitAtPosition) {
            vex::GameObject* p = position.Get();
            if (!p || holder != nullptr || LaneOf(p) != lane) continue;
            // Counted before the position test, so plates the zombie has already passed count as
            // free too. With free plates at -1 and 1 and the nearest zombie at 0, the count is 2
            // and the plate at -1 is taken.
            ++free;
            const float x = p->transform.Position().x;
            if (x >= nearestX[lane]) continue;
            if (!plate || x > plate->transform.Position().x) plate = p;
        }
        if (!plate || free < 2) continue;
        bestLane = lane;
        bestPressure = weight;
        bestPlate = plate;
    }
    vex::Vec2 to;
    if (!bestPlate || !ScreenPoint(bestPlate->transform.Position(), to)) return false;
    if (!Drag(button, to, gesture)) return false;
    choice = "skill 01 on lane " + std::to_string(bestLane);
    return true;
}

bool SkillPlanner::PlanFreeze(SkillSelect* button, std::deque<Step>& gesture, std::string& choice) {
    const SkillDataController* table = Master::SkillData.Get();
    const float radius = Skill_02::OverlapRadius(table ? table->skill_02_data.Raridus : 25);
    const std::vector<Zombie> zombies = Zombies();
    const float middle = FieldMiddleX();
    // Points into `zombies`, which must stay unchanged until the target has been read.
    const Zombie* best = nullptr;
    int bestCount = 0;
    bool pastMiddle = false;
    for (const Zombie& a : zombies) {
        pastMiddle = pastMiddle || a.body.x < middle;
        // Bodies within the circle's radius and half a body (about 0.1 world units) of a's.
        int count = 0;
        for (const Zombie& b : zombies) {
            const vex::Vec2 d = b.body - a.body;
            // Compares squared distances, which avoids a square root. Each zombie also matches
            // itself, so a count of 2 means the centre zombie and one other.
            if (d.x * d.x + d.y * d.y <= (radius + 0.1f) * (radius + 0.1f)) ++count;
        }
        if (count > bestCount) {
            bestCount = count;
            best = &a;
        }
    }
    // One zombie past the middle lowers the bar to a catch of 1, but the circle still goes where
    // it catches the most, which may be elsewhere.
    if (!best || (bestCount < 2 && !pastMiddle)) return false;
    vex::Vec2 to;
    if (!ScreenPoint({best->body.x, best->body.y, 0}, to) || !Drag(button, to, gesture))
        return false;
    choice =
        "skill 02 on lane " + std::to_string(best->lane) + " catching " + std::to_string(bestCount);
    return true;
}

bool SkillPlanner::PlanAirStrike(SkillSelect* button, std::deque<Step>& gesture,
                                 std::string& choice) {
    std::map<int, std::vector<Zombie>> byLane;
    for (const Zombie& z : Zombies()) byLane[z.lane].push_back(z);
    const float middle = FieldMiddleX();
    int bestLane = 0;
    size_t bestCount = 0;
    bool pastMiddle = false;
    for (const auto& [lane, list] : byLane) {
        if (list.size() > bestCount) {
            bestCount = list.size();
            bestLane = lane;
        }
        for (const Zombie& z : list) pastMiddle = pastMiddle || z.body.x < middle;
    }
    // Lane 0 here means that no zombies were found.
    if (bestLane == 0 || (bestCount < 3 && !pastMiddle)) return false;
    // The middle of the lane's zombies, at their bodies' height: the rockets land across the
    // marker.
    std::vector<Zombie>& list = byLane[bestLane];
    // The infinite starting bounds give way to the first zombie. The target x is halfway between
    // the outermost bodies, not their average: 0, 0.2 and 1.0 give 0.5. The list has at least one
    // entry here, so the division for y has a nonzero count.
    float minX = std::numeric_limits<float>::infinity(), maxX = -minX, y = 0;
    for (const Zombie& z : list) {
        minX = std::min(minX, z.body.x);
        maxX = std::max(maxX, z.body.x);
        y += z.body.y;
    }
    y /= static_cast<float>(list.size());
    vex::Vec2 to;
    if (!ScreenPoint({(minX + maxX) / 2, y, 0}, to) || !Drag(button, to, gesture)) return false;
    choice = "skill 03 on lane " + std::to_string(bestLane);
    return true;
}
