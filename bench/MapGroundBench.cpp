#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <optional>
#include <string>

#include "AgainstFloor.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"

namespace {

// One strip of the level map's ground coming near the screen while the map scrolls: decoded
// from its file and uploaded to a software renderer (the window under Xvfb), then let go of.
// It runs inside a frame, so it must stay within a few milliseconds. The floor is SDL_image
// decoding the same file and SDL uploading it, with nothing of the engine between.
void BM_MapStripComesIntoView(benchmark::State& state) {
    vex::Resources::SetRoots(vex::Resources::DefaultRoots(""));
    const std::string path = "Textures/UI/Menu/map_ground_3";
    const std::optional<std::string> file = vex::Resources::Resolve(path, {".png"});
    if (!file) {
        state.SkipWithError("the map's ground strips were not generated");
        return;
    }
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        vex::Canvas canvas(renderer);
        canvas.ReleasePixelsAfterUpload(true);
        AgainstFloor(
            state,
            [&] {
                std::shared_ptr<vex::Texture> strip = vex::TextureCache::DecodeAgain(path);
                if (strip) canvas.Prepare(*strip);
                benchmark::DoNotOptimize(strip);
                strip.reset();
                canvas.BeginFrame();  // the copy goes with its picture at the frame's end
                canvas.EndFrame();
            },
            [&] {
                SDL_Surface* pixels = IMG_Load(file->c_str());
                SDL_Texture* copy =
                    pixels ? SDL_CreateTextureFromSurface(renderer, pixels) : nullptr;
                benchmark::DoNotOptimize(copy);
                if (copy) SDL_DestroyTexture(copy);
                if (pixels) SDL_FreeSurface(pixels);
                SDL_RenderClear(renderer);  // as the engine's frame start does
            });
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_MapStripComesIntoView)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
