#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DrawFloor.h"
#include "PhysicsFloor.h"

#include "battle/bot/AutoPlayer.h"
#include "battle/match/BattleLaunchOptions.h"
#include "battle/match/ContactRoles.h"
#include "battle/units/bullets/BulletController.h"
#include "battle/zombies/EnemyController.h"
#include "battle/match/GameplayController.h"
#include "battle/zombies/GoldDrop.h"
#include "battle/match/LaneController.h"
#include "battle/match/LevelController.h"
#include "battle/RegisterBattleComponents.h"
#include "battle/skills/SkillController.h"
#include "battle/skills/Skill_01.h"
#include "battle/skills/Skill_03_Rocket.h"
#include "battle/units/UnitController.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/Launcher.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/UITools.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/services/Language.h"
#include "foundation/shell/UIController.h"
#include "menus/MenusComponents.h"

// The real battle, headless: the game launched in-process as `vexmoor --headless` launches it,
// driven by a short driver script whose bench-only commands (below) reach the engine to set a
// moment up and to time frames. The game's own code runs untouched.

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDt = 1.0 / 60.0;
// The heaviest shipped level: the last of the table, five lanes of six build positions.
constexpr int kHeaviestLevel = 40;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool ResultShown() {
    for (const auto& dialog : UIController::DialogStack::openDialogs)
        if (dialog != nullptr) return true;
    return false;
}

// Runs the game headless on `script` (its lines), with `command` taking the bench's own
// commands; every other command goes to the game as in the shipped binary.
// A level of 0 starts in the main menu instead of a battle.
int RunGame(int level, const std::vector<std::string>& script,
            std::function<bool(vex::Engine&, const std::vector<std::string>&)> command) {
    static int runs = 0;
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("vexmoor-battle-bench-" + std::to_string(++runs)))
                                .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir + "/script.vxs");
        for (const auto& line : script) out << line << "\n";
    }
    vex::LaunchOptions options;
    options.headless = true;
    options.fixedDt = kDt;
    options.scene = level > 0 ? "Play" : "Menu";
    options.script = dir + "/script.vxs";
    options.dataDir = dir;
    options.seed = 1;
    options.seedSet = true;
    options.clock = "2026-06-01 09:00:00";
    options.language = "en";
    if (level > 0) options.gameOptions.push_back({"level", std::to_string(level)});

    vex::GameHooks hooks;
    hooks.title = "Vexmoor";
    hooks.name = "vexmoor";
    hooks.fonts = GameFonts();
    hooks.defaultFont = kFontEN;
    hooks.firstScene = "FirstMenu";
    hooks.registerComponents = [] {
        RegisterFoundationComponents();
        RegisterBattleComponents();
        RegisterMenusComponents();
    };
    hooks.resetState = ResetFoundationState;
    hooks.acceptOption = BattleLaunchOptions::Accept;
    hooks.onFirstSceneLoaded = BattleLaunchOptions::Apply;
    hooks.gameCommand = [command](vex::Engine& engine, const std::vector<std::string>& args,
                                  std::string& failure) {
        if (AutoPlayer::Command(engine, args, failure)) return true;
        return command(engine, args);
    };
    int code = vex::Launch(options, hooks);
    std::filesystem::remove_all(dir);
    return code;
}

// The worst moment of a level: every build position holds a unit (set down as a drop sets
// it: the heaviest level is not one the bot holds long enough to fill the field), `zombies` of the level's kinds walk the
// lanes from the right edge to the middle, and the units' shots and the coins fly.
void BuildWorstMoment(vex::Engine& engine, int zombies) {
    GameplayController* driver = Master::Gameplay.Get();
    LaneController* lanes = Master::Lane.Get();
    LevelController* level = Master::Level.Get();
    if (!driver || !lanes || !level || !level->currentLevelData) return;
    std::set<std::string> kinds;
    for (const auto& wave : level->currentLevelData->ListWaves)
        for (const auto& sequence : wave.ListSequences)
            for (const auto& spawn : sequence.ListEnemyAtSequence) kinds.insert(spawn.EnemyID);
    std::vector<std::string> ids(kinds.begin(), kinds.end());
    std::vector<int> laneIds;
    for (const auto& [lane, object] : lanes->positionOfLane) laneIds.push_back(lane);
    vex::GameObject* rightEdge = driver->outOfScreenPos[GameplayController::OutOfScreenRight].Get();
    if (ids.empty() || laneIds.empty() || !rightEdge) return;
    const float right = rightEdge->transform.LocalPosition().x;
    // Every free build position gets a unit, the kinds in turn, set down as a drop sets it.
    static const char* const unitIds[] = {"01", "02", "03", "04", "05", "06", "07", "08"};
    int placed = 0;
    std::vector<vex::GameObject*> free;
    for (const auto& [position, holder] : lanes->listUnitAtPosition)
        if (position.Get() && holder == nullptr) free.push_back(position.Get());
    for (vex::GameObject* position : free) {
        const std::string& laneName = position->Parent() ? position->Parent()->name : "";
        const size_t cut = laneName.rfind('_');
        const int lane = cut == std::string::npos ? 0 : std::atoi(laneName.c_str() + cut + 1);
        auto tmpl = Master::GetUnitPrefabByID(unitIds[placed++ % 8]);
        if (!tmpl || lane <= 0) continue;
        vex::GameObject* unit = vex::UITools::AddChild(driver->unitsRoot.Get(), tmpl);
        unit->transform.SetPosition(position->transform.Position());
        lanes->SetUnitAtPosition(position, unit);
        lanes->SetCharacterAtLane(unit, lane);
        if (UnitController* controller = unit->GetComponent<UnitController>()) {
            controller->status.CurrentLane = lane;
            controller->SetActive(true);
        }
    }
    for (int i = 0; i < zombies; ++i) {
        auto tmpl = Master::GetEnemyPrefabByID(ids[size_t(i) % ids.size()]);
        const int lane = laneIds[size_t(i) % laneIds.size()];
        vex::GameObject* laneObject = lanes->positionOfLane.at(lane).Get();
        if (!tmpl || !laneObject) continue;
        vex::GameObject* zombie = vex::UITools::AddChild(driver->enemiesRoot.Get(), tmpl);
        // Spread from the right edge over half the field, as a long wave stands.
        const float x = right * (1.0f - 0.5f * float(i * 7919 % 1000) / 1000.0f);
        zombie->transform.SetLocalPosition(
            {x, laneObject->transform.LocalPosition().y - LevelController::kSpawnBelowLane, 0});
        if (auto* enemy = zombie->GetComponent<EnemyController>()) enemy->status.CurrentLane = lane;
        lanes->SetCharacterAtLane(zombie, lane);
    }
    for (int i = 0; i < 30; ++i) engine.Frame();  // shots and coins under way
}

// The measured engine frame, under its own name so that a profiler can collect it alone
// (`valgrind --tool=callgrind --toggle-collect='*MeasuredEngineFrame*'`).
[[gnu::noinline]] void MeasuredEngineFrame(vex::Engine& engine) { engine.Frame(); }

int CountOf(vex::World& world, auto* tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    return int(world.FindObjectsOfType<T>().size());
}

// The Box2D floor of the moment: every collider the engine's world holds, as a sensor of its
// world size, shrunk and scaled as the world hands it to Box2D (4 Box2D units a world unit, no
// polygon skin) and with the contact filter its collider carries, the zombies moving left at a
// walker's pace. So Box2D alone tests exactly the pairs the engine's world tests.
std::vector<PhysicsFloor::Mover> MoversOf(vex::World& world, bool filtered) {
    std::vector<PhysicsFloor::Mover> movers;
    const float shrink = vex::PhysicsWorld::kTouchTolerance;
    for (vex::Collider2D* collider : world.FindObjectsOfType<vex::Collider2D>()) {
        if (!collider->Id()) continue;
        vex::GameObject* o = collider->gameObject();
        const bool zombie = o->GetComponent<EnemyController>() != nullptr;
        const vex::Vec2 centre = collider->WorldCenter();
        const vex::Vec3 scale = collider->transform().LossyScale();
        PhysicsFloor::Mover m{centre.x, centre.y, zombie ? 0.4f : 0.0f, 0, 0};
        if (auto* box = dynamic_cast<vex::BoxCollider2D*>(collider)) {
            m.halfWidth = std::max(0.01f, std::abs(box->size.x * scale.x) / 2 - shrink);
            m.halfHeight = std::max(0.01f, std::abs(box->size.y * scale.y) / 2 - shrink);
        } else if (auto* circle = dynamic_cast<vex::CircleCollider2D*>(collider)) {
            m.radius = std::max(0.01f, circle->radius * std::max(std::abs(scale.x),
                                                                  std::abs(scale.y)) - shrink);
        }
        if (filtered) {
            const auto bits = ContactRoles::Of(*o);
            m.category = bits.category;
            m.mask = bits.mask;
        }
        movers.push_back(m);
    }
    return movers;
}

PhysicsFloor FloorOf(vex::World& world, bool filtered) {
    return PhysicsFloor(MoversOf(world, filtered), -8.0f, 8.0f, 4.0f, false);
}

const std::vector<std::string> kFillScript = {
    "wait 6",  // the level title sweeps across and the match starts
    "bench-run",
    "quit",
};

// The worst moment with the skills at work on top: a placed mine in front of a zombie, a
// freeze over the densest lane, and two air strikes over two other lanes, all released at
// once, as the skill bar's release does it (the skills' own Set).
void SetOffSkills(vex::Engine& engine) {
    GameplayController* driver = Master::Gameplay.Get();
    LaneController* lanes = Master::Lane.Get();
    if (!driver || !lanes) return;
    std::vector<vex::GameObject*> targets;  // the first zombie of each lane, in lane order
    for (const auto& [lane, list] : lanes->listLanes) {
        auto zombies = lanes->GetCharactersInLaneByTag(lane, "Enemy");
        if (!zombies.empty()) targets.push_back(zombies.front());
    }
    if (targets.size() < 4) return;
    auto make = [&](const char* id, vex::Vec3 at) {
        vex::GameObject* skill =
            vex::UITools::AddChild(driver->skillsRoot.Get(), Master::GetSkillPrefabByID(id));
        skill->transform.SetPosition(at);
        SkillController* controller = skill->GetComponentInChildren<SkillController>();
        controller->EnsureStarted();
        return controller;
    };
    // The mine armed where the first lane's zombie walks into it.
    auto* mine = static_cast<Skill_01*>(make("01", targets[0]->transform.Position()));
    mine->isPlaced = true;
    if (vex::BoxCollider2D* box = mine->boxCollider.Get()) box->SetEnabled(true);
    mine->transform().SetLocalPosition({-40, 86, 0});
    make("02", targets[1]->transform.Position())->Set();
    make("03", targets[2]->transform.Position())->Set();
    make("03", targets[3]->transform.Position())->Set();
    engine.Frame();
}

// The worst moment of a variant: its size, whether the battle's contact filter is on, and
// whether the skills go off at the first measured frame (SetOffSkills, below).
struct Moment {
    int zombies = 17;
    bool filtered = true;
    bool skills = false;
};

// (a) Update and physics of a headless frame at the heaviest level's worst moment, by the
// number of zombies on the field; median of the frames, beside the Box2D floor for the same
// colliders, stepped in the same iteration. `filtered` 0 lets every pair of colliders meet, in
// the engine and in the floor alike, as before the battle kept apart what it never reacts to.
// (a') With the skills set off at the first measured frame: 180 frames (3 s) cover the
// airplanes' crossing, the rockets' fall and their blasts, the mine's blast and the freeze.
void WorstMomentFrame(benchmark::State& state, Moment moment) {
    RunGame(kHeaviestLevel, kFillScript, [&](vex::Engine& engine, const auto& args) {
        if (args[0] != "bench-run") return false;
        if (!moment.filtered) ContactRoles::Uninstall();
        BuildWorstMoment(engine, moment.zombies);
        vex::World& world = engine.world;
        PhysicsFloor floor = FloorOf(world, moment.filtered);
        const int before = CountOf(world, (EnemyController*)nullptr);
        state.counters["units"] = CountOf(world, (UnitController*)nullptr);
        state.counters["colliders"] = double(vex::PhysicsModule::Current()->world.ColliderCount());
        state.counters["floor_bodies"] = double(MoversOf(world, moment.filtered).size());
        if (moment.skills) SetOffSkills(engine);
        // Physics is the frame's first phase and this runs right after the engine's own part
        // of it: the time from the frame's start to here is the physics layer's.
        // The phase stays for the rest of the launch, so it owns what it writes.
        auto physicsDone = std::make_shared<Clock::time_point>();
        engine.AddPhase(vex::Engine::Phase::Physics, [physicsDone] { *physicsDone = Clock::now(); });
        std::vector<double> frames, floors, physics;
        int rocketsMost = 0;
        for (auto _ : state) {
            auto t0 = Clock::now();
            floor.Frame(float(kDt));
            auto t1 = Clock::now();
            MeasuredEngineFrame(engine);
            auto t2 = Clock::now();
            floors.push_back(Seconds(t0, t1));
            frames.push_back(Seconds(t1, t2));
            physics.push_back(Seconds(t1, *physicsDone));
            state.SetIterationTime(frames.back());
            if (moment.skills)
                rocketsMost = std::max(rocketsMost, CountOf(world, (Skill_03_Rocket*)nullptr));
        }
        if (moment.skills) state.counters["rockets_most"] = rocketsMost;
        state.counters["physics_us"] = Median(physics) * 1e6;
        state.counters["physics_x_floor"] =
            Median(floors) > 0 ? Median(physics) / Median(floors) : 0;
        state.counters["zombies_start"] = before;
        state.counters["zombies_end"] = CountOf(world, (EnemyController*)nullptr);
        state.counters["coins_end"] = CountOf(world, (GoldDrop*)nullptr);
        state.counters["median_us"] = Median(frames) * 1e6;
        state.counters["floor_us"] = Median(floors) * 1e6;
        state.counters["x_floor"] = Median(floors) > 0 ? Median(frames) / Median(floors) : 0;
        state.counters["us_per_zombie"] = Median(frames) * 1e6 / std::max(1, before);
        // What the engine and the game add on top of Box2D, per zombie on the field.
        state.counters["engine_us_per_zombie"] =
            (Median(frames) - Median(floors)) * 1e6 / std::max(1, before);
        return true;
    });
}

void BM_BattleWorstMomentFrame(benchmark::State& state) {
    WorstMomentFrame(state, {.zombies = int(state.range(0)), .filtered = state.range(1) != 0});
}
// 17: level 40's largest wave, all of it on the field at once; then the growth from 50 to 500.
BENCHMARK(BM_BattleWorstMomentFrame)
    ->ArgNames({"zombies", "filtered"})
    ->ArgsProduct({{17, 50, 100, 200, 500}, {1, 0}})
    ->Iterations(120)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3);

void BM_BattleWorstMomentSkillsFrame(benchmark::State& state) {
    WorstMomentFrame(state, {.skills = true});
}
BENCHMARK(BM_BattleWorstMomentSkillsFrame)
    ->Iterations(180)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3);

// (c) The same moment drawn by the software renderer at 1280×720, beside the raw SDL floor
// for the same pictures at the same places (DrawFloor), on the same surface.
// (c') With the skills: drawn 1.2 s after they went off (rockets falling and bursting, the
// mine's blast, the frozen zombies).
// Both frames can be saved and compared, the floor must draw what the engine draws: the plain
// moment's to VEX_BENCH_SAVE_FRAME and VEX_BENCH_SAVE_FLOOR, the skills' to
// VEX_BENCH_SAVE_SKILLS_FRAME and VEX_BENCH_SAVE_SKILLS_FLOOR.
void WorstMomentDraw(benchmark::State& state, Moment moment) {
    RunGame(kHeaviestLevel, kFillScript, [&](vex::Engine& engine, const auto& args) {
        if (args[0] != "bench-run") return false;
        BuildWorstMoment(engine, moment.zombies);
        if (moment.skills) {
            SetOffSkills(engine);
            for (int i = 0; i < 72; ++i) engine.Frame();
        }
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        {
            vex::Canvas canvas(renderer);
            DrawFloor floor(renderer, engine.world);
            floor.Frame();
            const char* floorPath =
                std::getenv(moment.skills ? "VEX_BENCH_SAVE_SKILLS_FLOOR" : "VEX_BENCH_SAVE_FLOOR");
            if (floorPath) IMG_SavePNG(surface, floorPath);
            vex::Renderer::Render(engine.world, canvas);
            const char* framePath =
                std::getenv(moment.skills ? "VEX_BENCH_SAVE_SKILLS_FRAME" : "VEX_BENCH_SAVE_FRAME");
            if (framePath) IMG_SavePNG(surface, framePath);
            std::vector<double> draws, floors;
            for (auto _ : state) {
                auto t0 = Clock::now();
                floor.Frame();
                benchmark::DoNotOptimize(surface->pixels);
                auto t1 = Clock::now();
                vex::Renderer::Render(engine.world, canvas);
                benchmark::DoNotOptimize(surface->pixels);
                auto t2 = Clock::now();
                floors.push_back(Seconds(t0, t1));
                draws.push_back(Seconds(t1, t2));
                state.SetIterationTime(draws.back());
            }
            if (moment.skills)
                state.counters["rockets"] = CountOf(engine.world, (Skill_03_Rocket*)nullptr);
            state.counters["median_ms"] = Median(draws) * 1e3;
            state.counters["floor_ms"] = Median(floors) * 1e3;
            state.counters["floor_us"] = Median(floors) * 1e6;
            state.counters["x_floor"] = Median(floors) > 0 ? Median(draws) / Median(floors) : 0;
            state.counters["quads"] = double(canvas.DrawCount());
            state.counters["floor_quads"] = double(floor.CopyCount());
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return true;
    });
}

void BM_BattleWorstMomentDraw(benchmark::State& state) {
    WorstMomentDraw(state, {.zombies = int(state.range(0))});
}
BENCHMARK(BM_BattleWorstMomentDraw)
    ->ArgName("zombies")
    ->Arg(17)
    ->Arg(200)
    ->Arg(200)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);

void BM_BattleWorstMomentSkillsDraw(benchmark::State& state) {
    WorstMomentDraw(state, {.skills = true});
}
BENCHMARK(BM_BattleWorstMomentSkillsDraw)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);

// (b) A whole level played by the bot, headless on the fixed step, from the first frame to
// the result dialog: simulated seconds per wall second (the floor is real time: 1).
void BM_BattleWholeLevelByBot(benchmark::State& state) {
    const int level = int(state.range(0));
    for (auto _ : state) {
        double simulated = 0, wall = 0;
        RunGame(level, {"autoplay on", "bench-play", "quit"},
                [&](vex::Engine& engine, const auto& args) {
                    if (args[0] != "bench-play") return false;
                    int frames = 0;
                    auto t0 = Clock::now();
                    while (!ResultShown() && frames < 60 * 600) {
                        engine.Frame();
                        ++frames;
                    }
                    wall = Seconds(t0, Clock::now());
                    simulated = frames * kDt;
                    return true;
                });
        state.SetIterationTime(wall);
        state.counters["simulated_s"] = simulated;
        state.counters["floor_us"] = simulated * 1e6;  // real time
        state.counters["x_realtime"] = wall > 0 ? simulated / wall : 0;
    }
}
BENCHMARK(BM_BattleWholeLevelByBot)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(5)
    ->Arg(40)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

// The load of the "Play" scene itself from the main menu (World::ProcessSceneLoad, without
// the doors); the menu is loaded back between two, untimed. The floor is pugixml alone
// parsing the scene's file.
void BM_PlaySceneLoad(benchmark::State& state) {
    RunGame(0, {"wait 1", "bench-load", "quit"}, [&](vex::Engine& engine, const auto& args) {
        if (args[0] != "bench-load") return false;
        const std::string path = vex::Resources::Resolve("Scenes/Play", {".xml"}).value_or("");
        std::vector<double> loads, floors, withStarts;
        for (auto _ : state) {
            auto t0 = Clock::now();
            pugi::xml_document doc;
            doc.load_file(path.c_str());
            benchmark::DoNotOptimize(doc.first_child());
            auto t1 = Clock::now();
            engine.world.LoadScene("Play");
            engine.world.ProcessSceneLoad();
            auto t2 = Clock::now();
            floors.push_back(Seconds(t0, t1));
            loads.push_back(Seconds(t1, t2));
            state.SetIterationTime(loads.back());
            engine.Frame();  // the scene's starts: the lanes, the unit bar, the level title
            withStarts.push_back(Seconds(t1, Clock::now()));
            engine.world.LoadScene("Menu");
            engine.world.ProcessSceneLoad();
            engine.Frame();
        }
        // The first load of a launch also reads the battle's templates and pictures.
        state.counters["first_ms"] = loads.empty() ? 0 : loads.front() * 1e3;
        state.counters["median_ms"] = Median(loads) * 1e3;
        state.counters["with_first_frame_ms"] = Median(withStarts) * 1e3;
        state.counters["floor_us"] = Median(floors) * 1e6;
        state.counters["x_floor"] = Median(floors) > 0 ? Median(loads) / Median(floors) : 0;
        return true;
    });
}
BENCHMARK(BM_PlaySceneLoad)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);

}  // namespace
