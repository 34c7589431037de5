#include <filesystem>
#include <fstream>

#include "engine/EngineFixture.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Template.h"
#include "engine/tween/TweenModule.h"
#include "demo/DemoComponents.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/wallet/StatsController.h"
#include "foundation/shell/UIController.h"

namespace vex::test {
namespace {

namespace fs = std::filesystem;

const char* kScreen = R"(<Scene>
  <Object name="Master"><Master timesLevelCompleteToShowRatingDialog="5"/></Object>
  <Object name="Stats"><StatsController/></Object>
  <Object name="UI Root" layer="UI">
    <UIRoot/>
    <UIControllerShellDemo/>
    <Object name="Camera"><Camera orthographicSize="1" depth="10" cullingMask="UI"/></Object>
  </Object>
</Scene>)";

// A screen with a hub and a wallet; "RatingDialog" is the demo dialog under another name, in a
// resource root of the test's own placed before the game's.
class Rating : public EngineTest {
protected:
    Rating() : EngineTest(0.05), saved(Resources::Roots()) {
        // The process id keeps test processes running side by side from sharing a folder.
        dir = fs::temp_directory_path() / ("vex-rating-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Prefabs/UI/Dialogs");
        std::vector<std::string> roots{dir.string(), DemoResourceRoot()};
        roots.insert(roots.end(), saved.begin(), saved.end());
        // The roots must be in place before the copy below, because the demo dialog is itself read
        // through them.
        Resources::SetRoots(roots);
        std::ofstream(dir / "Prefabs/UI/Dialogs/RatingDialog.xml")
            << *Resources::LoadText("Prefabs/UI/Dialogs/ShellDemoDialog");
        roots = {dir.string(), DemoResourceRoot()};
        roots.insert(roots.end(), saved.begin(), saved.end());
        Resources::SetRoots(roots);
        // Drops templates parsed earlier, so that the dialog is looked up in the new roots.
        Template::ClearCache();
        TweenModule::Install(engine);
        RegisterEngineComponents();
        RegisterFoundationComponents();
        RegisterDemoComponents();
        UIController::ResetDialogStack();
        Master::instance.Reset();
        Master::Stats.Reset();
        Master::UI.Reset();
        Template::Parse(kScreen, "screen")->InstantiateAll(world());
        Frames(1);
    }
    ~Rating() override {
        UIController::ResetDialogStack();
        Master::instance.Reset();
        Master::Stats.Reset();
        Master::UI.Reset();
        Resources::SetRoots(saved);
        Template::ClearCache();
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
    std::vector<std::string> saved;
};

TEST_F(Rating, OpensOnEveryFifthWinUnlessRated) {
    // With the interval of 5 from the scene, 10 wins open the dialog and 11 do not. 0 is a
    // multiple of 5 as well, so it opens too. A rating already clicked suppresses the dialog even
    // at 10.
    struct Case {
        int won;
        bool rated;
        bool opens;
    } cases[] = {{10, false, true}, {11, false, false}, {10, true, false}, {0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won);
        Master::Stats->SetTimesLevelComplete(c.won);
        Master::Stats->isClickedRating = c.rated;
        int done = 0;
        Master::instance->CheckShowRatingDialog([&] { ++done; });
        EXPECT_EQ(UIController::DialogStack::openDialogs.size(), c.opens ? 1u : 0u);
        // A skipped dialog calls back at once. An opened one holds the callback until it is
        // closed, so the count is still 0 here.
        EXPECT_EQ(done, c.opens ? 0 : 1);
        if (!c.opens) continue;
        // 12 frames of 0.05 s give the dialog 0.6 s to finish opening before it is closed, and the
        // same time to leave the stack afterwards.
        Frames(12);
        UIController::DialogStack::openDialogs.back()->GetComponent<DialogController>()->Close(nullptr);
        Frames(12);
        EXPECT_EQ(done, 1);  // the close action given to the dialog
        EXPECT_TRUE(UIController::DialogStack::openDialogs.empty());
    }
}

TEST_F(Rating, ADialogThatCannotOpenDoesNotStallTheChain) {
    fs::remove(dir / "Prefabs/UI/Dialogs/RatingDialog.xml");
    // Without this the parsed template could still come from the cache and the dialog would open
    // although its file is gone.
    Template::ClearCache();
    Master::Stats->SetTimesLevelComplete(5);
    int done = 0;
    Master::instance->CheckShowRatingDialog([&] { ++done; });
    // No frame has run since the call, so the callback must come directly from the failed opening.
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace vex::test
