/*
 * Drives the dialog stack, the door transition and the level-to-stage mapping, checking timing in
 * frames of 0.05 s. The Shell fixture builds one demo screen, and the tests then open dialogs or
 * transitions, let a span of frames pass and look at depths, active flags, positions and recorded
 * callbacks. The dialog stack and the Master::UI slot are static state shared by the whole
 * process, so the fixture resets them before and after each test. Expected values depend on the
 * durations passed in, so a changed duration needs its waits changed too.
 */
#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UITexture.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UIPanel.h"
#include "foundation/shell/BackgroundController.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/Transition.h"
#include "demo/DemoComponents.h"
#include "demo/UIControllerShellDemo.h"
#include "engine/resources/Resources.h"

namespace vex::test {
namespace {

using Stack = UIController::DialogStack;

// Used twice: instantiated directly for the first screen, and again by the scene builder whenever
// a test loads a scene.
const char* kScreen = R"(<Scene>
  <Object name="UI Root" layer="UI">
    <UIRoot/>
    <UIControllerShellDemo/>
    <Object name="Camera"><Camera orthographicSize="1" depth="10" cullingMask="UI"/></Object>
  </Object>
</Scene>)";

// One screen of the demo on a 0.05 s step; every dialog is the demo dialog ("ShellDemoDialog",
// panel depth 60 in its template).
class Shell : public EngineTest {
protected:
    // savedRoots is filled in the initializer list, before the roots change, so the destructor can
    // put them back. The demo root goes in front of the saved ones, and the template cache is
    // emptied so that nothing parsed under the old roots is reused. The static stack and UI slot
    // are reset before the screen is built, because the new controller fills them.
    Shell() : EngineTest(0.05), savedRoots(Resources::Roots()) {
        std::vector<std::string> roots{DemoResourceRoot()};
        roots.insert(roots.end(), savedRoots.begin(), savedRoots.end());
        Resources::SetRoots(roots);
        Template::ClearCache();
        TweenModule::Install(engine);
        RegisterEngineComponents();
        RegisterFoundationComponents();
        RegisterDemoComponents();
        UIController::ResetDialogStack();
        Master::UI.Reset();
        // The scene name is ignored, so LoadScene with any name rebuilds this same screen.
        world().sceneBuilder = [](World& w, const std::string&) {
            Template::Parse(kScreen, "screen")->InstantiateAll(w);
        };
        Template::Parse(kScreen, "screen")->InstantiateAll(world());
        Frames(1);
        ui = Master::UI.Get();
    }
    // Runs even when an ASSERT ends a test early, so a zero time scale never leaks into the next
    // test. It also runs before the EngineTest destructor, while the base fixture's engine still
    // exists.
    ~Shell() override {
        Time::SetTimeScale(1);
        UIController::ResetDialogStack();
        Master::UI.Reset();
        Resources::SetRoots(savedRoots);
        Template::ClearCache();
    }
    std::vector<std::string> savedRoots;

    // The 0.4 s is why the tests wait 0.5 s after opening: the dialog has then arrived, with two
    // frames to spare.
    DialogController* Open(std::function<void()> onClose = nullptr) {
        return ui->ShowDialog("ShellDemoDialog", 0.4f, {.onClose = std::move(onClose)});
    }
    // Listed in stack order, oldest first, so the last number belongs to the top dialog. Each
    // entry must still be alive, since its handle is dereferenced unchecked.
    static std::vector<int> Depths() {
        std::vector<int> out;
        for (const auto& d : Stack::openDialogs) out.push_back(d->GetComponent<UIPanel>()->depth);
        return out;
    }
    // A handle whose object is gone counts as off. Only the object's own flag is read, not those
    // of its parents.
    static bool On(const Handle<GameObject>& o) { return o.Get() && o->ActiveSelf(); }
    // Seconds of the fixed step.
    void Wait(double seconds) { Frames(static_cast<int>(seconds / 0.05 + 0.5)); }

    // A plain pointer to the first screen's controller. It dangles once a scene load destroys that
    // screen, so a test that loads must go through a Handle or Master::UI.
    UIController* ui = nullptr;
};

TEST_F(Shell, TheWakeFindsRootCameraAnchorsAndASwitchedOffDialogRoot) {
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui->camera, nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_NE(ui->Anchor(i), nullptr) << i;
    EXPECT_EQ(ui->Anchor(UIController::PosTop)->name, "Pos_Top");
    ASSERT_NE(Stack::dialogRoot, nullptr);
    EXPECT_FALSE(Stack::dialogRoot->ActiveSelf());
    EXPECT_NE(Stack::blockTouch, nullptr);
    EXPECT_NE(Stack::blackPanel, nullptr);
    EXPECT_NE(Stack::dialogCamera, nullptr);
    EXPECT_TRUE(ui->transitionTemplate != nullptr);
}

// A new dialog keeps its template depth of 60 and the one it covers drops below it. On a close,
// the dialog that becomes the top is raised to 100, not back to 60.
TEST_F(Shell, OlderDialogsAreLoweredAndTheOneBelowIsRaisedWhenTheTopCloses) {
    DialogController* a = Open();
    Wait(0.5);
    EXPECT_EQ(Depths(), (std::vector<int>{60}));
    DialogController* b = Open();
    EXPECT_EQ(Depths(), (std::vector<int>{48, 60}));
    Wait(0.5);
    DialogController* c = Open();
    // Only the dialog just covered moves, from 60 to 47, while the oldest stays at 48. Covered
    // dialogs are therefore not ordered by age.
    EXPECT_EQ(Depths(), (std::vector<int>{48, 47, 60}));
    Wait(0.5);

    c->Close();
    Wait(0.5);
    EXPECT_EQ(Depths(), (std::vector<int>{48, 100}));
    EXPECT_TRUE(On(Stack::dialogRoot) && On(Stack::blockTouch) && On(Stack::blackPanel));
    b->Close();
    Wait(0.5);
    EXPECT_EQ(Depths(), (std::vector<int>{100}));
    EXPECT_TRUE(On(Stack::dialogRoot));
    a->Close();
    Wait(0.5);
    EXPECT_TRUE(Stack::openDialogs.empty());
    // Root, touch blocker and dim panel stay on as long as one dialog is left and go off together
    // with the last.
    EXPECT_FALSE(On(Stack::dialogRoot) || On(Stack::blockTouch) || On(Stack::blackPanel));
}

TEST_F(Shell, TheCloseActionRunsWhileTheDialogIsStillInTheStack) {
    // Both start at values the action must overwrite, so an action that never ran fails the checks
    // too.
    size_t seenCount = 99;
    bool rootWasOn = true;
    DialogController* a = Open([&] {
        seenCount = Stack::openDialogs.size();
        rootWasOn = On(Stack::dialogRoot);
    });
    Wait(0.5);
    a->Close();
    Wait(0.2);
    EXPECT_EQ(Stack::openDialogs.size(), 1u) << "still there during the fly-out";
    Wait(0.3);
    EXPECT_EQ(seenCount, 1u);
    EXPECT_FALSE(rootWasOn) << "the last dialog switches the root off before its action";
    EXPECT_TRUE(Stack::openDialogs.empty());
}

// The action runs after the root was switched off but before the closing dialog leaves the stack.
// Opening from inside it must turn the root on again, and the removal that follows must neither
// take the new dialog nor switch the root off.
TEST_F(Shell, ACloseActionThatOpensTheNextDialogSwitchesTheRootBackOn) {
    DialogController* next = nullptr;
    std::vector<int> depthsInAction;
    DialogController* a = Open([&] {
        next = Open();
        depthsInAction = Depths();
    });
    Wait(0.5);
    a->Close();
    Wait(0.5);
    ASSERT_NE(next, nullptr);
    // The closing dialog is still entry 0 and is lowered to 48 like any covered one.
    EXPECT_EQ(depthsInAction, (std::vector<int>{48, 60}));
    EXPECT_EQ(Stack::openDialogs.size(), 1u);
    EXPECT_EQ(Stack::openDialogs[0].Get(), next->gameObject());
    EXPECT_TRUE(On(Stack::dialogRoot) && On(Stack::blockTouch) && On(Stack::blackPanel));
}

TEST_F(Shell, CloseWithNoActionRunsTheOpenersActionAndAGivenOneReplacesIt) {
    int opener = 0, given = 0;
    DialogController* a = Open([&] { ++opener; });
    DialogController* b = Open([&] { ++opener; });
    Wait(0.5);
    b->Close([&] { ++given; });
    Wait(0.5);
    // Both openers share this counter, so 0 here proves that b's own action was replaced, not run
    // in addition.
    EXPECT_EQ(opener, 0);
    EXPECT_EQ(given, 1);
    a->Close();
    Wait(0.5);
    EXPECT_EQ(opener, 1);
}

TEST_F(Shell, ADoubleTapOnCloseRunsTheActionOnceAndTakesOneDialog) {
    int closed = 0;
    DialogController* a = Open();
    DialogController* b = Open([&] { ++closed; });
    Wait(0.5);
    b->Close();
    Wait(0.2);
    b->Close();
    // The third attempt goes straight to the controller with its own action, so the guard has to
    // hold there and not just in DialogController::Close.
    ui->CloseDialog(b->gameObject(), 0.4f, [&] { ++closed; }, DialogController::HideTo::ToTop);
    // Reaches 0.8 s after the first close, long enough for a fly-out wrongly begun at 0.2 s to
    // finish and show up in the counts.
    Wait(0.6);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(Stack::openDialogs.size(), 1u);
    EXPECT_EQ(Stack::openDialogs[0].Get(), a->gameObject());
    EXPECT_EQ(Depths(), (std::vector<int>{100}));
    EXPECT_TRUE(On(Stack::dialogRoot));
    EXPECT_TRUE(Log::Contains("already closing"));
}

TEST_F(Shell, AMissingTemplateLeavesStackAndBlockerAsTheyWere) {
    EXPECT_EQ(ui->ShowDialog("NoSuchDialog", 0.3f), nullptr);
    EXPECT_TRUE(Log::Contains("no template Prefabs/UI/Dialogs/NoSuchDialog"));
    EXPECT_FALSE(On(Stack::dialogRoot));
    EXPECT_TRUE(Stack::openDialogs.empty());

    Open();
    Wait(0.5);
    // Opened this time without blocker and dim panel: the failed call must not switch them.
    Stack::blockTouch->SetActive(false);
    EXPECT_EQ(ui->ShowDialog("NoSuchDialog", 0.3f), nullptr);
    // A depth of 48 here would mean the open dialog was lowered before the template was found to
    // be missing.
    EXPECT_EQ(Depths(), (std::vector<int>{60}));
    EXPECT_FALSE(On(Stack::blockTouch));
    EXPECT_TRUE(On(Stack::dialogRoot));
}

TEST_F(Shell, DialogsMoveAtFullSpeedWhileTheTimeScaleIsZero) {
    Time::SetTimeScale(0);
    bool shown = false;
    ui->ShowDialog("ShellDemoDialog", 0.4f, {.onShown = [&] { shown = true; }});
    GameObject* dialog = Stack::openDialogs.back().Get();
    // Checked before any frame runs, because the first one may already move the dialog away from
    // the top anchor.
    EXPECT_NEAR(dialog->transform.Position().y, ui->Anchor(UIController::PosTop)->transform.Position().y, 1e-4);
    Wait(0.5);
    EXPECT_TRUE(shown);
    EXPECT_NEAR(dialog->transform.Position().y, 0, 1e-4);
    EXPECT_FLOAT_EQ(dialog->GetComponent<UIPanel>()->alpha, 1);
}

TEST_F(Shell, ACenterDialogStartsInTheMiddleAndCompletesAfterItsTime) {
    bool shown = false;
    ui->ShowDialog("ShellDemoDialog", 0.4f,
                   {.onShown = [&] { shown = true; }, .from = DialogController::ShowFrom::Center});
    EXPECT_NEAR(Stack::openDialogs.back()->transform.Position().x, 0, 1e-4);
    // Six frames fall short of the 0.4 s, and the four after them pass it.
    Wait(0.3);
    EXPECT_FALSE(shown);
    Wait(0.2);
    EXPECT_TRUE(shown);
}

// --- Door transition ---

TEST_F(Shell, TheTimelineRunsOnRealTimeAndTheTransitionRemovesItself) {
    Time::SetTimeScale(0);
    std::vector<std::string> events;
    // The nominal timeline is 0.6 s closing, 0.2 s pause and 0.6 s opening, 1.4 s in all. Steps
    // resume a frame late, so the checks keep clear of the exact borders.
    Transition* t = ui->Transition([&] { events.push_back("half"); },
                                   [&] { events.push_back("end"); }, 0.6f, 0.2f);
    ASSERT_NE(t, nullptr);
    // The transition destroys itself at the end, so only the handle can be asked about it then; t
    // is valid only until that moment.
    Handle<Transition> handle(t);
    GameObject* left = Master::GetChildByName(t->gameObject(), "LeftDoor");
    GameObject* label = Master::GetChildByName(t->gameObject(), "LoadingLabel");
    const float startX = left->transform.Position().x;
    EXPECT_LT(startX, 0);
    EXPECT_FALSE(label->ActiveSelf());

    Wait(0.3);
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(left->transform.Position().x, startX * 0.5f, 0.02f) << "half-way at 0.3 s";
    Wait(0.35);  // 0.65 s: doors shut, half-way action ran, label on
    EXPECT_EQ(events, (std::vector<std::string>{"half"}));
    EXPECT_NEAR(left->transform.Position().x, 0, 1e-4);
    EXPECT_TRUE(label->ActiveSelf());
    Wait(0.1);  // 0.75 s: still the pause with closed doors
    EXPECT_NEAR(left->transform.Position().x, 0, 1e-4);
    Wait(0.2);  // 0.95 s: opening, label off
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_LT(left->transform.Position().x, 0);
    EXPECT_EQ(t->GetPhase(), Transition::Phase::Opening);
    Wait(0.35);  // 1.3 s: still opening
    EXPECT_EQ(events.size(), 1u);
    Wait(0.25);  // 1.55 s: opened (each step resumes on the frame after its end), end action, gone
    EXPECT_EQ(events, (std::vector<std::string>{"half", "end"}));
    EXPECT_EQ(handle, nullptr);
}

// The door halves are held in the window only while a transition runs: the first frame after
// the doors have opened lets go of their copies, and the next transition shows them again,
// decoded anew, the shut doors the same picture as before.
TEST_F(Shell, TheDoorPicturesLeaveTheWindowOnceTheDoorsHaveOpened) {
    // Drawing in software into a plain surface lets the test read the finished picture back from
    // memory.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    auto window = std::make_unique<Canvas>(renderer);
    window->ReleasePixelsAfterUpload(true);
    auto frame = [&] {
        Frames(1);
        Renderer::Render(world(), *window);
    };
    std::vector<Uint32> shut[2];
    // Shared ownership keeps the texture objects alive after the transition is gone, so the window
    // can still be asked about them.
    std::shared_ptr<Texture> doors[2];
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Transition* t = ui->Transition(nullptr, nullptr, 0.6f, 0.2f);
        ASSERT_NE(t, nullptr);
        Handle<Transition> handle(t);
        const char* names[2] = {"LeftDoor", "RightDoor"};
        for (int i = 0; i < 2; ++i) {
            doors[i] = Master::GetChildByName(t->gameObject(), names[i])
                           ->GetComponent<UITexture>()
                           ->GetTexture();
            ASSERT_NE(doors[i], nullptr);
        }
        frame();
        for (const auto& door : doors) EXPECT_TRUE(window->HoldsCopyOf(*door));
        // The limit of 100 frames, 5 s, ends the loop if the transition gets stuck.
        for (int i = 0; i < 100 && handle && handle->GetPhase() != Transition::Phase::Closed; ++i)
            frame();
        frame();
        const auto* pixels = static_cast<const Uint32*>(surface->pixels);
        // The pitch is in bytes, so a quarter of it is the row length in 32-bit pixels: 5120 / 4 *
        // 720 = 921600 for an unpadded surface.
        shut[run].assign(pixels, pixels + surface->pitch / 4 * surface->h);
        for (int i = 0; i < 100 && handle; ++i) {
            frame();
            if (!handle) break;
            for (const auto& door : doors) EXPECT_TRUE(window->HoldsCopyOf(*door));
        }
        ASSERT_EQ(handle, nullptr);
        frame();
        for (const auto& door : doors) {
            EXPECT_FALSE(window->HoldsCopyOf(*door));
            // With neither window copy nor decoded pixels left, the second run has to decode the
            // pictures again.
            EXPECT_FALSE(door->HoldsPixels());
        }
    }
    EXPECT_TRUE(shut[0] == shut[1]);
    // The canvas uses the renderer and the renderer draws into the surface, so they are released
    // in that order.
    window.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST_F(Shell, TheLoadedScenesTempOnCompleteReplacesTheEndActionAcrossTheLoad) {
    std::vector<std::string> events;
    Handle<UIController> before(ui);
    Transition* t = ui->Transition([this] { world().LoadScene("Screen"); },
                                   [&] { events.push_back("caller's end"); }, 0.6f, 0.2f);
    Handle<Transition> handle(t);
    Wait(0.7);  // the load ran behind the doors
    EXPECT_EQ(before, nullptr) << "the old screen went with its scene";
    ASSERT_NE(handle, nullptr) << "the transition survived the load";
    ASSERT_NE(Master::UI, nullptr);
    // Set after the load at half-way and before the doors finish opening; the caller's end action
    // must then not run at all.
    handle->tempOnComplete = [&] { events.push_back("new scene's end"); };
    Wait(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"new scene's end"}));
    EXPECT_EQ(handle, nullptr);
}

TEST_F(Shell, ASecondTransitionWhileOneRunsIsRefusedAndLoadsNothingTwice) {
    int loads = 0;
    EXPECT_NE(ui->Transition([&] { ++loads; }, nullptr, 0.6f, 0.2f), nullptr);
    Wait(0.3);
    EXPECT_EQ(ui->Transition([&] { ++loads; }, nullptr, 0.6f, 0.2f), nullptr);
    Wait(0.4);
    // At 0.7 s the first half-way action has already run, yet the refusal must last until the
    // transition is gone.
    EXPECT_EQ(ui->Transition([&] { ++loads; }, nullptr, 0.6f, 0.2f), nullptr);
    Wait(1.0);
    EXPECT_EQ(loads, 1);
    // Once it is gone a new one may run.
    EXPECT_NE(ui->Transition([&] { ++loads; }, nullptr, 0.6f, 0.2f), nullptr);
}

TEST(BackgroundStage, LevelsMapToTheirStage) {
    // The rows sit on both sides of each border: stage 2 begins at 16 and stage 3 at 30.
    struct Case {
        int level, stage;
    } cases[] = {{1, 1}, {15, 1}, {16, 2}, {29, 2}, {30, 3}, {60, 3}};
    for (const Case& c : cases) EXPECT_EQ(BackgroundController::StageOfLevel(c.level), c.stage) << c.level;
}

}  // namespace
}  // namespace vex::test
