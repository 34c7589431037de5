/*
 * Runs an EffectController through camera shakes, widget fills, placed effects and hand-advanced
 * particles, and checks the result frame by frame. Each test starts in a world that already holds
 * a Master and an EffectController, asks for an effect, steps the engine with a fixed frame time
 * and then reads camera positions, fill amounts, object handles or particle ages. Shakes find
 * their cameras through static sources, which the tests fill in and the fixture's destructor
 * empties again. Expected frame counts follow from the step length, so changing the fixture's 1/64
 * s or the 0.02 s of the fills changes the numbers in the cases.
 */
#include "engine/EngineFixture.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/device/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "foundation/shell/BackgroundController.h"
#include "foundation/shell/EffectController.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/TouchController.h"
#include "foundation/shell/UIController.h"

namespace vex::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Sources = TouchController::CameraSources;

class Effects : public EngineTest {
protected:
    // A power-of-two step, so frame times add up exactly.
    Effects() : EngineTest(1.0 / 64) {
        RegisterEngineComponents();
        RegisterFoundationComponents();
        // A fixed seed gives the shakes the same offsets on every run. Checks that a camera has
        // left its rest position depend on this: a random offset that happened to be zero would
        // otherwise make them fail now and then.
        Random::Seed(11);
        ResetSlots();
        world().CreateObject("Master")->AddComponent<Master>();
        effect = world().CreateObject("Effect")->AddComponent<EffectController>();
    }
    // The sources and the dialog camera are static and outlive the fixture. Left set, they would
    // hand the next test cameras of a world that no longer exists.
    ~Effects() override {
        ResetSlots();
        Sources::gameplay = Sources::uiGameplay = Sources::uiMenu = nullptr;
        UIController::DialogStack::dialogCamera = nullptr;
    }
    static void ResetSlots() { Master::ResetRun(); }
    // Places a camera at its rest position and, if a source is given, makes that source return it.
    // The dialog camera has no source function, so it is made with nullptr and assigned to the
    // dialog stack by the test.
    Camera* MakeCamera(const std::string& name, Vec3 rest, std::function<Camera*()>* source) {
        GameObject* o = world().CreateObject(name);
        o->transform.SetLocalPosition(rest);
        Camera* camera = o->AddComponent<Camera>();
        Handle<Camera> handle(camera);
        // Capturing the handle instead of the raw pointer lets the source give null once the
        // camera is destroyed.
        if (source) *source = [handle] { return handle.Get(); };
        return camera;
    }
    // Frames until the camera stays at its rest position; returns how many frames it was off.
    int ShakenFrames(Camera* camera, Vec3 rest, int limit = 200) {
        int shaken = 0;
        for (int i = 0; i < limit; ++i) {
            engine.Frame();
            // The frame that finds the camera back at rest ends the count without being counted,
            // so 16 means sixteen offset frames and then one at rest. A shake that does not end
            // returns the limit, which fails the comparison instead of hanging the test.
            if (camera->transform().LocalPosition() == rest) break;
            ++shaken;
        }
        return shaken;
    }

    // Belongs to the world. After a test destroys its object this pointer must not be used again.
    EffectController* effect = nullptr;
};

TEST_F(Effects, ShakeRunsForItsDurationAndPutsTheCameraBack) {
    // The remaining time drops by frame time times factor: 0.25 / (2/64) gives 8 frames. At time
    // scale 0 a fixed 0.02 stands in for the frame time, so with factor 2 it is 0.3 / 0.04 = 7.5,
    // and the eighth frame uses up the rest.
    struct Case {
        double timeScale;
        float duration, factor;
        int frames;
    } cases[] = {
        {1, 0.25f, 1, 16},  // 16 frames of 1/64 s
        {1, 0.25f, 2, 8},   // a factor of 2 runs down twice as fast
        {0, 0.3f, 1, 16},   // 0.02 a frame; 15 of them leave a little in single precision
        {0, 0.3f, 2, 8},
    };
    const Vec3 rest{5, -2, -10};
    Camera* battle = MakeCamera("Battle Camera", rest, &Sources::gameplay);
    for (const Case& c : cases) {
        Time::SetTimeScale(float(c.timeScale));
        effect->ShakeCamera(EffectController::ShakeBattle, c.duration, 3, c.factor);
        EXPECT_EQ(ShakenFrames(battle, rest), c.frames) << c.timeScale << " " << c.duration;
        EXPECT_EQ(effect->ShakeDuration(), 0);
        // A few frames more show that a finished shake leaves the camera alone and does not start
        // over.
        Frames(3);
        EXPECT_EQ(battle->transform().LocalPosition(), rest);
    }
    // The last two cases leave the time scale at 0, so normal speed is put back before the test
    // ends.
    Time::SetTimeScale(1);
}

TEST_F(Effects, ShakeOffsetsStayWithinTheAmount) {
    const Vec3 rest{1, 1, 0};
    Camera* battle = MakeCamera("Battle Camera", rest, &Sources::gameplay);
    effect->ShakeCamera(EffectController::ShakeBattle, 1, 3, 1);
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        Vec3 d = battle->transform().LocalPosition() - rest;
        // Compares squared lengths: an amount of 3 allows 9, plus a little for rounding. The 40
        // frames checked lie within the 64 frames of the one second shake, so the camera is
        // sampled while it is still being moved.
        EXPECT_LE(d.x * d.x + d.y * d.y + d.z * d.z, 9.0001f);
    }
}

TEST_F(Effects, ATargetWithoutCamerasMovesNothingButRunsDown) {
    Camera* battle = MakeCamera("Battle Camera", {}, &Sources::gameplay);
    // Target 0 has no cameras, yet the time still counts down: 8 frames of 1/64 s take 0.125 from
    // 0.25 and leave 0.125.
    effect->ShakeCamera(0, 0.25f, 3, 1);
    Frames(8);
    EXPECT_FLOAT_EQ(effect->ShakeDuration(), 0.125f);
    EXPECT_EQ(battle->transform().LocalPosition(), Vec3{});
    // Eight frames use up the rest and the ninth goes past the end. The duration must then read
    // exactly 0, not a negative remainder.
    Frames(9);
    EXPECT_EQ(effect->ShakeDuration(), 0);
}

TEST_F(Effects, EachTargetMovesItsCamerasInOrder) {
    Camera* battle = MakeCamera("Battle", {}, &Sources::gameplay);
    Camera* menu = MakeCamera("Menu", {}, &Sources::uiMenu);
    // The main menu alone: target 2 is the menu's camera.
    EXPECT_THAT(EffectController::CamerasOf(2), ElementsAre(menu));
    Camera* screen = MakeCamera("Screen", {}, &Sources::uiGameplay);
    // No source is set for this camera. Target 3 is expected to yield it from the objects built
    // here together with the BackgroundController.
    GameObject* bgRoot = world().CreateObject("Background Root");
    GameObject* bgCam = world().CreateObject("Camera", bgRoot);
    Camera* background = bgCam->AddComponent<Camera>();
    world().CreateObject("Background")->AddComponent<BackgroundController>();
    Camera* dialog = MakeCamera("Dialog", {}, nullptr);
    UIController::DialogStack::dialogCamera = Handle<Camera>(dialog);

    EXPECT_THAT(EffectController::CamerasOf(1), ElementsAre(battle));
    EXPECT_THAT(EffectController::CamerasOf(2), ElementsAre(screen, menu));
    EXPECT_THAT(EffectController::CamerasOf(3), ElementsAre(background));
    EXPECT_THAT(EffectController::CamerasOf(4), ElementsAre(dialog));
    // Target 5 joins the cameras of the other four, but not in their numeric order: the two of
    // target 2 come before the battle camera. ElementsAre compares the order too, so rearranging
    // the list breaks this check.
    EXPECT_THAT(EffectController::CamerasOf(5),
                ElementsAre(screen, menu, battle, background, dialog));
    // 0 and 6 lie just outside the targets 1 to 5 and must give an empty list.
    EXPECT_THAT(EffectController::CamerasOf(0), IsEmpty());
    EXPECT_THAT(EffectController::CamerasOf(6), IsEmpty());
}

TEST_F(Effects, ANewShakeOfAnotherTargetPutsTheOldCamerasBackAtOnce) {
    const Vec3 battleRest{0, 0, -10}, dialogRest{3, 4, 0};
    Camera* battle = MakeCamera("Battle", battleRest, &Sources::gameplay);
    Camera* dialog = MakeCamera("Dialog", dialogRest, nullptr);
    UIController::DialogStack::dialogCamera = Handle<Camera>(dialog);
    effect->ShakeCamera(EffectController::ShakeBattle, 1, 3, 1);
    Frames(5);
    EXPECT_NE(battle->transform().LocalPosition(), battleRest);
    // Replaces the battle shake after 5 of its 64 frames, while its camera is still displaced.
    effect->ShakeCamera(EffectController::ShakeDialog, 0.25f, 3, 1);
    Frames(1);
    // The old camera has to be back within this one frame. From here on the shake moves the dialog
    // camera, so an offset left on the battle camera would have nothing to undo it.
    EXPECT_EQ(battle->transform().LocalPosition(), battleRest);
    EXPECT_NE(dialog->transform().LocalPosition(), dialogRest);
    // The new shake lasts 0.25 s, or 16 frames. With the frame already run, 21 have passed, well
    // beyond its end.
    Frames(20);
    EXPECT_EQ(dialog->transform().LocalPosition(), dialogRest);
}

// --- Fill ---

class Fills : public Effects {
protected:
    // Makes a new object on each call, so a test that loops over cases gets a widget untouched by
    // the case before.
    UISprite* Widget() { return world().CreateObject("Overlay")->AddComponent<UISprite>(); }
    // Runs 0.02 s frames until `done` or `limit`; returns every fill amount a frame left.
    std::vector<float> Run(UISprite* w, const bool& done, int limit = 200) {
        std::vector<float> amounts;
        // The completion callback sets `done` during a frame and the loop looks at it before the
        // next one. The last amount returned is therefore the one of the completing step, and the
        // vector's size is the number of steps.
        for (int i = 0; i < limit && !done; ++i) {
            engine.Frame(0.02);
            amounts.push_back(w->FillAmount());
        }
        return amounts;
    }
};

TEST_F(Fills, AFullFillOf06SecondsTakesSixteenStepsOfTwentyMilliseconds) {
    UISprite* w = Widget();
    bool done = false;
    effect->Fill(w, 0.6f, 0, 1, [&] { done = true; });
    // The start amount has to be in place as soon as Fill returns, before a frame has run.
    EXPECT_EQ(w->FillAmount(), 0);
    std::vector<float> amounts = Run(w, done);
    ASSERT_EQ(amounts.size(), 16u);
    // A step covers 1/15 of the range, about 0.0667. Fifteen steps end just below 1 in single
    // precision, so it takes a sixteenth to arrive, and that one lands on exactly 1.
    EXPECT_NEAR(amounts[0], 0.0667f, 1e-4);
    EXPECT_LT(amounts[14], 1.0f);
    EXPECT_EQ(amounts[15], 1.0f);
    for (size_t i = 1; i < amounts.size(); ++i) EXPECT_GT(amounts[i], amounts[i - 1]);

    // Filling down (a cooldown overlay) paces the same way.
    done = false;
    // `done` has to be false again by now, or Run would return without running a frame.
    effect->Fill(w, 0.6f, 1, 0, [&] { done = true; });
    amounts = Run(w, done);
    ASSERT_EQ(amounts.size(), 16u);
    EXPECT_EQ(amounts.back(), 0.0f);
}

TEST_F(Fills, EndsExactlyAtTheTargetAndCompletesOnce) {
    // The duration stands for a full run from 0 to 1, not for the distance given: half the range
    // at 0.6 s needs 0.5 / 0.0667 = 7.5, so 8 steps. With equal start and target there is nothing
    // to cover, but one step is still taken to complete.
    struct Case {
        float duration, from, to;
        size_t steps;
        float end;
    } cases[] = {
        {0, 0, 1, 1, 1},           // no duration: the first step completes
        {-1, 1, 0, 1, 0},          // nor a negative one
        {0.6f, 0, 0.5f, 8, 0.5f},  // never past the target
        {0.6f, 1, 0.5f, 8, 0.5f},
        {0.6f, 0, 2, 16, 1},  // a target the widget cannot show ends at its limit
        {0.6f, 0.5f, 0.5f, 1, 0.5f},
    };
    for (const Case& c : cases) {
        UISprite* w = Widget();
        int completions = 0;
        bool done = false;
        // The callback refers to locals of this loop pass, so the fill must be over before the
        // pass ends.
        effect->Fill(w, c.duration, c.from, c.to, [&] {
            ++completions;
            done = true;
        });
        std::vector<float> amounts = Run(w, done);
        EXPECT_EQ(amounts.size(), c.steps) << c.duration << " " << c.from << " " << c.to;
        EXPECT_EQ(w->FillAmount(), c.end);
        // Extra frames would expose a fill that goes on running and reports its completion a
        // second time.
        Frames(5);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Fills, StandsStillAtTimeScaleZero) {
    UISprite* w = Widget();
    bool done = false;
    effect->Fill(w, 0.6f, 0, 1, [&] { done = true; });
    engine.Frame(0.02);
    const float first = w->FillAmount();
    Time::SetTimeScale(0);
    for (int i = 0; i < 50; ++i) engine.Frame(0.02);
    EXPECT_EQ(w->FillAmount(), first);
    Time::SetTimeScale(1);
    // One of the sixteen steps ran before the pause. Fifteen remaining ones show that the 50
    // paused frames neither advanced the fill nor were made up for afterwards.
    EXPECT_EQ(Run(w, done).size(), 15u);
}

TEST_F(Fills, AWidgetDestroyedMidwayStopsTheFillWithoutCompletion) {
    UISprite* w = Widget();
    bool done = false;
    effect->Fill(w, 0.6f, 0, 1, [&] { done = true; });
    engine.Frame(0.02);
    world().Destroy(w->gameObject());
    // Forty frames are far more than the sixteen a whole fill takes, so a completion that was
    // merely late would show up here.
    for (int i = 0; i < 40; ++i) engine.Frame(0.02);
    EXPECT_FALSE(done);
    effect->Fill(nullptr, 0.6f, 0, 1, [&] { done = true; });  // no widget: nothing
    for (int i = 0; i < 40; ++i) engine.Frame(0.02);
    EXPECT_FALSE(done);
}

TEST_F(Fills, AlsoFillsTextureWidgetsAndGoesOnWithoutTheController) {
    UITexture* w = world().CreateObject("Freeze")->AddComponent<UITexture>();
    bool done = false;
    effect->Fill(w, 0.04f, 1, 0, [&] { done = true; });
    // The fill has been started but has taken no step yet. It must reach the end and call back
    // with its controller gone; five frames give 0.1 s for a duration of 0.04 s.
    world().Destroy(effect->gameObject());  // the steps belong to the hub
    for (int i = 0; i < 5; ++i) engine.Frame(0.02);
    EXPECT_TRUE(done);
    EXPECT_EQ(w->FillAmount(), 0);
}

// --- Placed effects ---

TEST_F(Effects, CreateEffectMakesTheRootOnceAndRemovesTheEffectAfterItsLife) {
    GameObject* star = effect->CreateEffect("Effect_Star", {10, 20, 0}, 2);
    ASSERT_NE(star, nullptr);
    GameObject* root = world().Find(EffectController::EffectRootName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(star->Parent(), root);
    EXPECT_EQ(star->layer, root->layer);
    EXPECT_EQ(star->transform.LocalPosition(), (Vec3{10, 20, 0}));
    ASSERT_NE(star->GetComponent<ParticleSystem>(), nullptr);
    EXPECT_EQ(star->GetComponent<ParticleSystem>()->sortingOrder,
              EffectController::EffectSortingOrder);

    // Asks for a second effect with a shorter life, to show both that the root is used again and
    // that each effect is removed on its own time.
    GameObject* second = effect->CreateEffect("Effect_Star", {}, 1);
    EXPECT_EQ(second->Parent(), root);
    size_t roots = 0;
    // Adds up the comparisons, so `roots` counts the top-level objects with the root's name. A
    // root made anew for each effect would give 2.
    for (const auto& r : world().Roots()) roots += r->name == EffectController::EffectRootName;
    EXPECT_EQ(roots, 1u);

    // The effects will be removed by the engine, so from here on they are watched through handles,
    // which turn to null; the raw pointers would dangle.
    Handle<GameObject> first(star), other(second);
    for (int i = 0; i < 62; ++i) Frames(1);  // 62/64 s
    EXPECT_NE(other.Get(), nullptr);
    // 66/64 s is past the second effect's life of 1 s but not the first one's 2 s. The 64 frames
    // after that reach 130/64 s, just past 2.
    Frames(4);
    EXPECT_EQ(other.Get(), nullptr);
    EXPECT_NE(first.Get(), nullptr);
    Frames(64);
    EXPECT_EQ(first.Get(), nullptr);
}

TEST_F(Effects, AMissingEffectTemplateIsLoggedAndPlacesNothing) {
    EXPECT_EQ(effect->CreateEffect("Effect_Nothing", {}, 1), nullptr);
    // Looks for the path alone, so the rest of the message can be reworded freely.
    EXPECT_TRUE(Log::Contains("Prefabs/Effects/Effect_Nothing"));
}

// --- Particles at time scale 0 ---

TEST_F(Effects, ParticlesAreAdvancedByHandOnlyWhileTheTimeScaleIsZero) {
    // The systems join the animation module when enabled; the controller finds them there.
    AnimationModule::Install(engine);
    GameObject* parent = world().CreateObject("Burst");
    auto* outer = parent->AddComponent<ParticleSystem>();
    auto* inner = world().CreateObject("Sparks", parent)->AddComponent<ParticleSystem>();
    auto* hidden = world().CreateObject("Hidden")->AddComponent<ParticleSystem>();
    // Stop keeps the systems from emitting by themselves, the long lifetime keeps the particle
    // alive throughout, and Emit(1) makes sure that Particles()[0] exists and starts at age 0.
    for (ParticleSystem* p : {outer, inner, hidden}) {
        p->Stop();
        p->lifetime = 100;
        p->Emit(1);
    }
    hidden->gameObject()->SetActive(false);
    Time::SetTimeScale(0);
    Frames(32);
    // Once per frame each, children included exactly once: half a second of age.
    EXPECT_DOUBLE_EQ(outer->Particles()[0].age, 0.5);
    // The inner system is reachable both by itself and as a child of the outer one. Advancing it
    // both ways would make its age 1.0 here.
    EXPECT_DOUBLE_EQ(inner->Particles()[0].age, 0.5);
    EXPECT_DOUBLE_EQ(hidden->Particles()[0].age, 0);
    Time::SetTimeScale(1);
    // Another 32 frames add half a second. If the controller still advanced the systems as well,
    // the ages would be 1.5.
    Frames(32);  // the engine's animation phase alone advances them now
    EXPECT_DOUBLE_EQ(outer->Particles()[0].age, 1.0);
    EXPECT_DOUBLE_EQ(inner->Particles()[0].age, 1.0);
}

}  // namespace
}  // namespace vex::test
