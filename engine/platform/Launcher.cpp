#include "engine/platform/Launcher.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Random.h"
#include "engine/device/WallClock.h"
#include "engine/driver/Driver.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/MemoryReport.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/tween/TweenModule.h"

namespace vex {

std::string LaunchUsage(const std::string& program) {
    std::string indent(program.size() + 8, ' ');
    return "usage: " + program + " [--headless] [--script FILE] [--data-dir DIR]\n" + indent +
           "[--language en|zh-Hans|zh-Hant] [--clock \"YYYY-MM-DD HH:MM:SS\"]\n" + indent +
           "[--seed N] [--fixed-dt SECONDS] [--scene NAME] [--frames-limit N]\n" + indent +
           "[--resources DIR] [--show-template PATH]\n" + indent +
           "[--renderer auto|software|accelerated] [--fps N] [--reference-dir DIR]\n" + indent +
           "[--KEY VALUE]...\n"
           "  --fps N: the window's frames a second (0: uncapped); by default the display's\n"
           "  --reference-dir DIR: where the script's expect-pixels finds its shots\n"
           "  --KEY VALUE: a flag of the game's own (the game says which it takes)\n";
}

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") o.headless = true;
        else if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--script") { if (!value(o.script)) return false; }
        else if (arg == "--reference-dir") { if (!value(o.referenceDir)) return false; }
        else if (arg == "--data-dir") { if (!value(o.dataDir)) return false; }
        else if (arg == "--resources") { if (!value(o.resources)) return false; }
        else if (arg == "--scene") { if (!value(o.scene)) return false; }
        else if (arg == "--show-template") { if (!value(o.showTemplate)) return false; }
        else if (arg == "--language") {
            if (!value(o.language)) return false;
            if (!ParseLanguage(o.language)) {
                error = "--language takes en, zh-Hans or zh-Hant, not " + o.language;
                return false;
            }
        } else if (arg == "--renderer") {
            if (!value(o.renderer)) return false;
            if (!RendererChoice::Parse(o.renderer)) {
                error = "--renderer takes auto, software or accelerated, not " + o.renderer;
                return false;
            }
        } else if (arg == "--clock") {
            if (!value(o.clock)) return false;
            if (!WallClock::Parse(o.clock)) {
                error = "--clock takes \"YYYY-MM-DD HH:MM:SS\", not " + o.clock;
                return false;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.seed = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end) {
                error = "--seed takes a whole number, not " + v;
                return false;
            }
            o.seedSet = true;
        } else if (arg == "--fixed-dt") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.fixedDt = std::strtod(v.c_str(), &end);
            if (v.empty() || *end || !(o.fixedDt > 0 && o.fixedDt <= 1)) {
                error = "--fixed-dt takes seconds between 0 and 1, not " + v;
                return false;
            }
        } else if (arg == "--frames-limit") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.framesLimit = std::strtoll(v.c_str(), &end, 10);
            if (v.empty() || *end || o.framesLimit < 0) {
                error = "--frames-limit takes a whole number, not " + v;
                return false;
            }
        } else if (arg == "--fps") {
            if (!value(v)) return false;
            char* end = nullptr;
            long fps = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || fps < 0 || fps > 1000) {
                error = "--fps takes a whole number from 0 to 1000, not " + v;
                return false;
            }
            o.fps = int(fps);
        } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0 && i + 1 < argc &&
                   std::string(argv[i + 1]).compare(0, 2, "--") != 0) {
            o.gameOptions.emplace_back(arg.substr(2), argv[++i]);
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}

void InstallEngineModules(Engine& engine) {
    PhysicsModule::Install(engine);
    // After physics: clicks test colliders where this frame's transforms put them.
    UIEventSystem::Install(engine);
    AudioModule::Install(engine);
    RenderModule::Install(engine);
    TweenModule::Install(engine);
    AnimationModule::Install(engine);
    MemoryReport::Install(engine);
    // The templates of the scenes before the one that went are parsed again if ever needed;
    // the render module's settle hands their pages back.
    engine.onSceneLoaded.push_back([] { Template::ReleaseUnusedSinceLastCall(); });
    // Ties in physics queries go to what is drawn on top. A widget ranks by its panel's depth,
    // then its own, exactly while those stay within ±214748 and 0..9999; beyond, the rank
    // saturates rather than overflows.
    PhysicsModule::Current()->drawOrderOf = [](GameObject& object) {
        const Drawable* d = object.GetComponent<Drawable>();
        if (!d) return 0;
        DrawOrder order = d->Order();
        if (order.kind == DrawKind::Sprite) return order.sortingOrder;
        const int64_t rank = int64_t(order.panelDepth) * 10000 + order.widgetDepth;
        return int(std::clamp<int64_t>(rank, INT32_MIN, INT32_MAX));
    };
}

namespace {

// Taken while the program's statics are made, before main runs: as near to the launch as the
// program itself can see.
const std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();

// glibc serves a block of 128 KiB or more (a picture's pixels, a text surface, the software
// renderer's scratch surfaces) from pages of its own and returns them when it is freed; but
// after the first such free it raises that bound to the freed size, so later pictures land in
// the heap and their pages stay resident after the scene that used them. A fixed bound keeps
// them apart for the whole run. Other C libraries (the phones') decide for themselves.
void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void LogStartup() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now() - launched)
                  .count();
    std::string line = "Start-up: first frame " + std::to_string(ms) + " ms after launch";
    if (double mib = MemoryReport::ResidentMiB(); mib >= 0)
        line += ", " + std::to_string(int(std::lround(mib))) + " MiB resident";
    Log::Info(line);
}

std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return "";
}

std::unique_ptr<Engine> MakeEngine(const LaunchOptions& o, const GameHooks& hooks,
                                   const std::string& dataDir, int& exitCode) {
    if (hooks.resetState) hooks.resetState();
    std::unique_ptr<Backend> backend;
    if (o.headless) {
        backend = std::make_unique<HeadlessBackend>(o.fixedDt);
    } else {
        auto sdl = std::make_unique<SdlBackend>(o.script.empty() ? 0.0 : o.fixedDt,
                                                *RendererChoice::Parse(o.renderer), o.fps);
        std::string error;
        if (!sdl->Open(hooks.title, error)) {
            std::fprintf(stderr, "%s: no display available (%s); run with --headless\n",
                         hooks.name.c_str(), error.c_str());
            exitCode = 1;
            return nullptr;
        }
        backend = std::move(sdl);
    }
    auto engine = std::make_unique<Engine>(std::move(backend));
    if (!engine->prefs.Open(dataDir + "/prefs.db"))
        Log::Error("Could not open the preference store in " + dataDir);
    engine->language = o.language.empty() ? LanguageFromLocale(SystemLocale())
                                          : *ParseLanguage(o.language);
    engine->world.sceneBuilder = BuildSceneFromFile;
    InstallEngineModules(*engine);
    if (hooks.onEngineCreated) hooks.onEngineCreated(*engine);
    return engine;
}

// The empty screen a template is shown on: a field camera and a UI root with its camera.
constexpr const char* kShowcaseStage = R"(<Scene>
  <Object name="Field Camera">
    <Camera orthographicSize="3.6" cullingMask="Default;Gameplay" clearFlags="1" backgroundColor="#39443a"/>
  </Object>
  <Object name="UI Root" layer="UI">
    <UIRoot/>
    <Object name="Camera"><Camera orthographicSize="1" depth="10" cullingMask="UI" clearFlags="3"/></Object>
  </Object>
</Scene>)";

void StartFirstScene(Engine& engine, const LaunchOptions& o, const GameHooks& hooks) {
    if (!o.showTemplate.empty()) {
        auto tmpl = Template::Load(o.showTemplate);
        if (!tmpl) throw LoadError("no template at " + o.showTemplate);
        Template::Parse(kShowcaseStage, "show-template stage")->InstantiateAll(engine.world);
        GameObject* shown = Instantiate(engine.world, tmpl);
        // A widget tree goes under the UI root, where design pixels are its units, unless it
        // is a root with its own camera.
        if (shown->layer == Layers::UI && !shown->GetComponent<UIRoot>())
            shown->SetParent(engine.world.Find("UI Root"));
        return;
    }
    // A later scene that fails to load is logged and the game goes on; the first one failing
    // would leave an empty window, so it ends the run with its error.
    std::string error;
    auto builder = engine.world.sceneBuilder;
    engine.world.sceneBuilder = [&error, builder](World& world, const std::string& name) {
        try {
            builder(world, name);
        } catch (const std::exception& e) {
            error = e.what();
            throw;
        }
    };
    engine.world.LoadScene(o.scene.empty() ? hooks.firstScene : o.scene);
    engine.world.ProcessSceneLoad();
    engine.world.sceneBuilder = builder;
    if (!error.empty()) throw LoadError(error);
    if (hooks.onFirstSceneLoaded) hooks.onFirstSceneLoaded(engine);
}

// Holds SDL's video subsystem (and with it the display connection) initialised while it lives;
// SDL counts the holds, so the window's own init and quit inside do not close the connection.
class DisplayHold {
public:
    explicit DisplayHold(bool hold) : held(hold && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~DisplayHold() {
        if (held) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;

private:
    bool held;
};

}  // namespace

int Launch(const LaunchOptions& o, const GameHooks& hooks) {
    KeepLargeBlocksApart();
    for (const auto& [key, value] : o.gameOptions) {
        std::string error;
        if (!hooks.acceptOption || !hooks.acceptOption(key, value, error)) {
            std::fprintf(stderr, "%s: %s\n", hooks.name.c_str(),
                         (error.empty() ? "unknown option --" + key : error).c_str());
            return 2;
        }
    }
    std::string dataDir = DataFolder::Resolve(o.dataDir, hooks.name);
    if (dataDir.empty()) {
        std::fprintf(stderr, "%s: cannot create the data folder\n", hooks.name.c_str());
        return 1;
    }
    Log::OpenFile(dataDir + "/" + hooks.name + ".log");
    if (!hooks.fonts.empty()) FontLibrary::SetSystemFonts(hooks.fonts, hooks.defaultFont);
    Resources::SetRoots(Resources::DefaultRoots(o.resources));
    // With no window only screenshots and pixel tests draw, so a picture is decoded the first
    // time one of them draws it, and most of a headless run's never are.
    TextureCache::DecodeOnFirstDraw(o.headless);
    RegisterEngineComponents();
    if (hooks.registerComponents) hooks.registerComponents();

    if (o.seedSet) Random::Seed(o.seed);
    else Random::Seed(uint64_t(SDL_GetPerformanceCounter()));
    // Headless, the wall clock is simulated: it starts at --clock (or now) and advances with
    // the frames, so timers can be driven through by `wait`.
    if (!o.clock.empty()) WallClock::Set(*WallClock::Parse(o.clock));
    else if (o.headless) WallClock::Set(WallClock::Now());

    int exitCode = 0;
    std::unique_ptr<Engine> engine = MakeEngine(o, hooks, dataDir, exitCode);
    if (!engine) return exitCode;
    try {
        StartFirstScene(*engine, o, hooks);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", hooks.name.c_str(), e.what());
        return 1;
    }

    if (!o.script.empty()) {
        Driver::Host host;
        host.referenceDir = o.referenceDir;
        host.engine = [&]() -> Engine& { return *engine; };
        host.framesLimit = o.framesLimit;
        host.onFirstFrame = LogStartup;
        if (hooks.gameCommand)
            host.gameCommand = [&](const std::vector<std::string>& args, std::string& failure) {
                return hooks.gameCommand(*engine, args, failure);
            };
        host.restart = [&] {
            engine->RequestQuit();
            int64_t clock = WallClock::Now();
            bool simulated = WallClock::IsSimulated();
            int code = 0;
            {
                // The display connection stays open from the old window to the new one: a
                // display server that starts over when its last client leaves (Xvfb does) may
                // refuse the new window while it resets, above all on a busy machine.
                DisplayHold display(!o.headless);
                engine.reset();
                engine = MakeEngine(o, hooks, dataDir, code);
            }
            if (!engine) throw std::runtime_error("the engine could not start again");
            if (simulated) WallClock::Set(clock);
            StartFirstScene(*engine, o, hooks);
        };
        Driver driver(host);
        return driver.Run(o.script);
    }

    int64_t frames = 0;
    while (!engine->QuitRequested() && (o.framesLimit < 0 || frames < o.framesLimit)) {
        engine->Frame();
        if (++frames == 1) LogStartup();
    }
    if (!engine->QuitRequested()) engine->RequestQuit();
    return 0;
}

}  // namespace vex
