#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AgainstFloor.h"
#include "DrawFloor.h"
#include "PhysicsFloor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"

namespace {

// Walks left along its lane like a zombie, wrapping at the edge.
class Walker : public vex::Component {
public:
    float speed = 0.5f;
    VEX_COMPONENT(Walker)
    void Update() override {
        vex::Vec3 p = transform().LocalPosition();
        p.x -= speed * vex::Time::DeltaTime();
        if (p.x < -6.5f) p.x = 6.5f;
        transform().SetLocalPosition(p);
    }
};

// A battle-sized frame: 500 sprites, 100 widgets under a UI root, 300 moving colliders in five
// lanes (or all in one, `crowded`: Box2D's pair count grows fastest there), with every engine
// module installed. Of the sprites, 60 are characters on their full 240×150 frame canvas (a
// crowded battle) and the rest effect-sized (bullets, coins, sparks); the software
// renderer's cost follows the pixels drawn far more than the sprite count.
struct BattleFrame {
    static constexpr float kMinX = -6.5f, kMaxX = 6.5f;  // the walkers' wrap
    vex::Engine engine{std::make_unique<vex::HeadlessBackend>(1.0 / 60.0)};
    std::vector<PhysicsFloor::Mover> movers;  // the colliders, for the physics floor

    explicit BattleFrame(int characters = 60, int widgets = 100, bool crowded = false) {
        engine.prefs.Open(":memory:");
        vex::InstallEngineModules(engine);
        vex::World& w = engine.world;
        auto* field = w.CreateObject("Field Camera")->AddComponent<vex::Camera>();
        field->orthographicSize = 3.6f;
        field->cullingMask = 1u << vex::Layers::Default;
        const char* art[] = {"Textures/Characters/Enemies/Enemy_01/Walk/0",
                             "Textures/Characters/Units/Unit_01/Normal/Idle/0",
                             "Textures/Effects/star"};
        for (int i = 0; i < 500; ++i) {
            vex::GameObject* o = w.CreateObject("Sprite " + std::to_string(i));
            auto* s = o->AddComponent<vex::SpriteRenderer>();
            s->SetSprite(i < characters ? art[i % 2] : art[2]);
            s->sortingOrder = -1000 - i % 5;
            const float x = -6.0f + float(i * 37 % 1200) / 100;
            const float y = crowded && i < 300 ? -1.0f : -3.0f + float(i % 5);
            o->transform.SetLocalPosition({x, y, 0});
            if (i < 300) {
                o->AddComponent<vex::BoxCollider2D>()->SetSize({0.6f, 1.0f});
                const float speed = 0.3f + float(i % 7) * 0.1f;
                o->AddComponent<Walker>()->speed = speed;
                movers.push_back({x, y, speed, 0.3f, 0.5f});
            }
        }
        vex::GameObject* root = w.CreateObject("UI Root");
        root->layer = vex::Layers::UI;
        root->AddComponent<vex::UIRoot>();
        vex::GameObject* camObject = w.CreateObject("Camera", root);
        camObject->layer = vex::Layers::UI;
        auto* ui = camObject->AddComponent<vex::Camera>();
        ui->orthographicSize = 1;
        ui->depth = 10;
        ui->cullingMask = 1u << vex::Layers::UI;
        ui->clearFlags = vex::CameraClear::Depth;  // the HUD over the field, as in the game
        vex::GameObject* panel = w.CreateObject("HUD", root);
        panel->layer = vex::Layers::UI;
        panel->AddComponent<vex::UIPanel>();
        for (int i = 0; i < widgets; ++i) {
            vex::GameObject* o = w.CreateObject("Widget " + std::to_string(i), panel);
            o->layer = vex::Layers::UI;
            o->transform.SetLocalPosition(
                {-600.0f + float(i % 20) * 60, 320.0f - float(i / 20) * 40, 0});
            if (i % 2 == 0) {
                auto* t = o->AddComponent<vex::UITexture>();
                t->SetTexture("Textures/UI/gem_icon");
                t->size = {36, 36};
            } else {
                o->AddComponent<vex::UILabel>()->SetText(std::to_string(i * 15));
            }
        }
        engine.Frame();
    }
};

// Update plus physics (and the rest of the frame's CPU work); headless, so nothing draws. The
// floor moves the same boxes the same way in Box2D alone. The argument puts every collider in
// one lane.
void BM_BattleFrameUpdateAndPhysics(benchmark::State& state) {
    BattleFrame frame(60, 100, state.range(0) != 0);
    PhysicsFloor floor(frame.movers, BattleFrame::kMinX, BattleFrame::kMaxX);
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 30; ++i) {  // settle both broad phases
        frame.engine.Frame();
        floor.Frame(dt);
    }
    AgainstFloor(
        state, [&] { frame.engine.Frame(); }, [&] { floor.Frame(dt); });
}
BENCHMARK(BM_BattleFrameUpdateAndPhysics)
    ->ArgName("crowdedLane")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same frame drawn by the software renderer at 1280×720; the arguments are the number of
// full-size characters among the sprites and the number of widgets. The floor draws the same
// trimmed textures at the same places through SDL_Renderer alone, on the same surface.
void BM_BattleFrameSoftwareRender(benchmark::State& state) {
    BattleFrame frame(int(state.range(0)), int(state.range(1)));
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        vex::Canvas canvas(renderer);
        DrawFloor floor(renderer, frame.engine.world);
        vex::Renderer::Render(frame.engine.world, canvas);
        if (const char* path = std::getenv("VEX_BENCH_SAVE_FRAME")) IMG_SavePNG(surface, path);
        floor.Frame();
        AgainstFloor(
            state,
            [&] {
                vex::Renderer::Render(frame.engine.world, canvas);
                benchmark::DoNotOptimize(surface->pixels);
            },
            [&] {
                floor.Frame();
                benchmark::DoNotOptimize(surface->pixels);
            });
        state.counters["quads"] = double(canvas.DrawCount());
        state.counters["floor_quads"] = double(floor.CopyCount());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BattleFrameSoftwareRender)
    ->Args({60, 100})
    ->Args({0, 100})
    ->Args({60, 0})
    ->Args({240, 100})
    ->Args({480, 100})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
