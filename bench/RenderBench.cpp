/*
 * Compares the engine's sprite rendering with DrawFloor, both given the same world and the same
 * software renderer over one surface. The scene is built from index arithmetic, so it is identical
 * on every run. After one untimed frame each, the two draw in turn inside the loop; only the
 * engine's share becomes the benchmark's time, and the floor's goes into counters.
 */
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <vector>

#include "DrawFloor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A 64×64 picture with a soft alpha edge, like the game's unit art.
std::shared_ptr<vex::Texture> MakeArt(Uint8 hue) {
    std::shared_ptr<SDL_Surface> s(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Alpha is 255 where the squared distance from (32, 32) is below 900 and 0 elsewhere:
            // 29 pixels to the right is opaque, 30 is clear.
            int dx = x - 32, dy = y - 32;
            Uint8 a = dx * dx + dy * dy < 30 * 30 ? 255 : 0;
            // The pitch is in bytes and a pixel takes 4, so with a pitch of 256 row 1 starts at
            // pixel 64.
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, hue, Uint8(x * 4), Uint8(y * 4), a);
        }
    return vex::Texture::FromSurface(s);
}

// One frame of N sprites over a full-screen field camera, drawn by the software renderer into
// a 1280×720 surface (the headless screenshot path). `rotated` turns every sprite a little,
// which takes SDL's slower rotating copy.
void BM_SoftwareSprites(benchmark::State& state) {
    const int count = int(state.range(0));
    const bool rotated = state.range(1) != 0;
    vex::Engine engine(std::make_unique<vex::HeadlessBackend>(1.0 / 60.0));
    auto* cam = engine.world.CreateObject("Camera")->AddComponent<vex::Camera>();
    cam->orthographicSize = 3.6f;
    std::vector<std::shared_ptr<vex::Texture>> art;
    for (int i = 0; i < 8; ++i) art.push_back(MakeArt(Uint8(i * 32)));
    for (int i = 0; i < count; ++i) {
        auto* s = engine.world.CreateObject("Sprite")->AddComponent<vex::SpriteRenderer>();
        s->SetSprite(vex::Sprite::Of(art[size_t(i % 8)]));
        s->sortingOrder = i % 5;
        // Scatters sprites without a random source: x runs from -6 to 5.99 and y from -3.3 to
        // 3.29. Sprite 100 gets 3700 % 1200 = 100 and 5300 % 660 = 20, so it sits at (-5, -3.1).
        s->transform().SetPosition(
            {-6.0f + float(i * 37 % 1200) / 100, -3.3f + float(i * 53 % 660) / 100, 0});
        // Angles run from -15 to 14, so a sprite with i % 30 equal to 15 stays upright.
        if (rotated) s->transform().SetLocalRotation(float(i % 30) - 15);
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends the canvas and the floor before the renderer they were given is
        // destroyed.
        vex::Canvas canvas(renderer);
        DrawFloor floor(renderer, engine.world);
        vex::Renderer::Render(engine.world, canvas);  // uploads
        floor.Frame();
        // The floor and the engine alternately, so both see the same machine.
        using Clock = std::chrono::steady_clock;
        double engineSeconds = 0, floorSeconds = 0;
        for (auto _ : state) {
            auto t0 = Clock::now();
            floor.Frame();
            benchmark::DoNotOptimize(surface->pixels);
            // One reading ends the floor's span and starts the engine's, so no work falls between
            // the two.
            auto t1 = Clock::now();
            vex::Renderer::Render(engine.world, canvas);
            benchmark::DoNotOptimize(surface->pixels);
            auto t2 = Clock::now();
            floorSeconds += std::chrono::duration<double>(t1 - t0).count();
            engineSeconds += std::chrono::duration<double>(t2 - t1).count();
            // UseManualTime makes this the reported time, which keeps the floor's drawing out of
            // it.
            state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
        }
        state.counters["quads"] = double(canvas.DrawCount());
        // Averaged over iterations: 0.5 s in 100 iterations prints as 5000.
        state.counters["floor_us"] =
            benchmark::Counter(floorSeconds * 1e6, benchmark::Counter::kAvgIterations);
        state.counters["x_floor"] = floorSeconds > 0 ? engineSeconds / floorSeconds : 0;
    }
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareSprites)
    ->UseManualTime()
    ->Args({500, 0})
    ->Args({500, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
