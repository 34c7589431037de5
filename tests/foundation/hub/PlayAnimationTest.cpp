/*
 * Plays numbered sprites from a temporary folder and records which one is on screen after each
 * engine frame. Most tests start an animation, step a known number of frames and compare the
 * recorded names with the times at which they are due. They also pin down when an animation ends:
 * by completing, by a newer one of the same owner, or with its renderer.
 */
#include "engine/EngineFixture.h"
#include "engine/anim/TempResources.h"
#include "foundation/hub/Master.h"

namespace vex::test {
namespace {

// A step of 0.015 s puts every frame time of 0.045 s on a frame boundary.
class Animation : public EngineTest {
protected:
    Animation() : EngineTest(0.015) {
        // The old slot is emptied first so that this hub can take it; animations without an owner
        // rely on it.
        Master::instance.Reset();
        world().CreateObject("Master")->AddComponent<Master>();
        files.Pngs("Textures/Anim", {"0", "1", "2", "3", "4", "5"});
        renderer = world().CreateObject("Actor")->AddComponent<SpriteRenderer>();
        // One test destroys the renderer, after which the raw pointer must not be used. Watch goes
        // through this handle instead.
        watched = Handle<SpriteRenderer>(renderer);
    }
    ~Animation() override { Master::instance.Reset(); }
    // The name of the frame on screen after each of `frames` frames ("" for none).
    std::vector<std::string> Watch(int frames) {
        // Entry i is the state after (i + 1) * 0.015 s, so index 2 stands for 0.045 s. A destroyed
        // renderer also reads as an empty name.
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            engine.Frame();
            SpriteRenderer* r = watched.Get();
            shown.push_back(r && r->sprite() ? r->sprite().name : "");
        }
        return shown;
    }
    TempResources files;
    SpriteRenderer* renderer = nullptr;
    Handle<SpriteRenderer> watched;
};

TEST_F(Animation, ShowsOneFramePerFrameTimeThenCompletes) {
    for (int endFrame : {5, 9}) {  // an end past the folder is cut short by it
        // Clears the sprite left by the previous pass, or the check for an empty screen would see
        // "5".
        renderer->SetSprite(Sprite{});
        double doneAt = -1;
        // Sprite n appears at (n + 1) * 0.045 s, which is index 3n + 2: 5 for "1" and 17 for "5".
        // The last sprite also gets its full time, so completion comes at 7 * 0.045 = 0.315 s.
        Master::PlayAnimation(renderer, "Textures/Anim", 0, endFrame, 0.045f, false,
                              [&] { doneAt = Time::ScaledSinceStart(); }, nullptr);
        auto shown = Watch(22);  // 0.33 s
        EXPECT_EQ(shown[1], "");   // 0.030 s: nothing yet
        EXPECT_EQ(shown[2], "0");  // 0.045 s
        EXPECT_EQ(shown[5], "1");
        EXPECT_EQ(shown[17], "5");  // 0.27 s
        // The 22 frames took 0.33 s, so subtracting that from the current time gives the start of
        // this pass.
        EXPECT_NEAR(doneAt - (Time::ScaledSinceStart() - 0.33), 0.315, 1e-6) << endFrame;
    }
}

TEST_F(Animation, ALoopShowsTheFirstFrameAgainAndNeverCompletes) {
    bool done = false;
    Master::PlayAnimation(renderer, "Textures/Anim", 0, 5, 0.045f, true, [&] { done = true; }, nullptr);
    auto shown = Watch(30);
    EXPECT_EQ(shown[17], "5");
    // The first sprite follows the last after one normal frame time, with no gap between rounds.
    EXPECT_EQ(shown[20], "0");  // 0.315 s
    EXPECT_FALSE(done);
}

TEST_F(Animation, TheOwnersNextAnimationEndsTheLoopAndStartsFromItsOwnFirstFrame) {
    Component* owner = renderer;
    Master::PlayAnimation(renderer, "Textures/Anim", 0, 5, 0.045f, true, nullptr, owner);
    Watch(10);
    // Passing the same owner is what stops the first loop; left running, it would keep writing its
    // own sprites. The new loop wraps to its start at 3, not to 0.
    Master::PlayAnimation(renderer, "Textures/Anim", 3, 4, 0.045f, true, nullptr, owner);
    auto shown = Watch(9);
    EXPECT_EQ(shown[2], "3");
    EXPECT_EQ(shown[5], "4");
    EXPECT_EQ(shown[8], "3");
}

TEST_F(Animation, ALoopStartingPastTheFramesShowsNothingAndReadsNothing) {
    Master::PlayAnimation(renderer, "Textures/Anim", 8, 12, 0.045f, true, nullptr, nullptr);
    for (const auto& name : Watch(30)) EXPECT_EQ(name, "");
}

TEST_F(Animation, StopsSilentlyWhenTheRendererIsGone) {
    bool done = false;
    Master::PlayAnimation(renderer, "Textures/Anim", 0, 5, 0.045f, false, [&] { done = true; }, nullptr);
    // After 0.06 s the first sprite is showing. The 30 frames that follow go well past the 0.315 s
    // at which the animation would have completed.
    Watch(4);
    world().Destroy(renderer->gameObject());
    Watch(30);
    EXPECT_FALSE(done);
}

TEST_F(Animation, ASpriteThatIsNotANumberFailsBeforeAnythingIsScheduled) {
    files.Png("Textures/Bad/frame3");
    bool done = false;
    // The name must be a number to give the sprite its place. The exception leaves the call
    // itself, and ten frames, 0.15 s, would be enough for a scheduled two-sprite animation to
    // finish at 0.135 s.
    EXPECT_THROW(Master::PlayAnimation(renderer, "Textures/Bad", 0, 1, 0.045f, false,
                                       [&] { done = true; }, nullptr),
                 std::exception);
    Watch(10);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace vex::test
