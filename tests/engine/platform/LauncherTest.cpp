#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/WallClock.h"
#include "engine/platform/Launcher.h"
#include "engine/resources/Resources.h"

namespace vex::test {
namespace {

namespace fs = std::filesystem;

// A headless game on a scene of one empty object, driven by a script.
class Launching : public ::testing::Test {
protected:
    Launching() : savedRoots(Resources::Roots()) {
        dir = fs::temp_directory_path() / ("vex-launch-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "resources" / "Scenes");
        std::ofstream(dir / "resources" / "Scenes" / "Stage.xml")
            << "<Scene><Object name=\"Stage\"/></Scene>\n";
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.resources = (dir / "resources").string();
        options.clock = "2026-12-30 08:00:00";
        hooks.firstScene = "Stage";
    }
    ~Launching() override {
        Log::CloseFile();
        WallClock::UseRealTime();
        Resources::SetRoots(savedRoots);
        fs::remove_all(dir);
    }
    int Run(const std::string& script) {
        options.script = (dir / "t.vxs").string();
        std::ofstream(options.script) << script;
        return Launch(options, hooks);
    }
    fs::path dir;
    std::vector<std::string> savedRoots;
    LaunchOptions options;
    GameHooks hooks;
};

TEST_F(Launching, TheLogFileIsNamedByTheGame) {
    hooks.name = "mygame";
    EXPECT_EQ(Run("frames 1\n"), 0);
    EXPECT_TRUE(fs::exists(dir / "data" / "mygame.log"));
}

TEST_F(Launching, TheGameResetsItsStateBeforeEveryEngineARestartIncluded) {
    std::vector<std::string> order;
    hooks.resetState = [&] { order.push_back("reset"); };
    hooks.onEngineCreated = [&](Engine&) { order.push_back("engine"); };
    EXPECT_EQ(Run("expect Stage\nrestart\nexpect Stage\nrestart\n"), 0);
    EXPECT_EQ(order,
              (std::vector<std::string>{"reset", "engine", "reset", "engine", "reset", "engine"}));
}

// A display server may start over when its last client leaves (Xvfb does, and refuses new
// windows while it resets), so a restart in a window must never let go of the display: the
// video subsystem stays up from the old window to the new one, and is let go at the end.
TEST_F(Launching, ARestartInAWindowKeepsTheDisplayOpenInBetween) {
    ASSERT_STREQ(SDL_getenv("SDL_VIDEODRIVER"), "dummy") << "the tests run on SDL's dummy display";
    options.headless = false;
    std::vector<bool> displayUp;
    hooks.resetState = [&] { displayUp.push_back(SDL_WasInit(SDL_INIT_VIDEO) != 0); };
    EXPECT_EQ(Run("expect Stage\nrestart\nexpect Stage\nrestart\nexpect Stage\n"), 0);
    // Before the first window nothing holds the display; before each new one the hold does.
    EXPECT_EQ(displayUp, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
}  // namespace vex::test
