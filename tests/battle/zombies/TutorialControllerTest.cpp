/*
 * Drives a TutorialController through starting, stepping, finishing, scene changes, a restart and
 * a quit, using a small overlay template that the fixture writes itself. A start makes the overlay
 * and shows its first step; a finish destroys the overlay and stores isTutorialDone_ plus the id
 * as 1, after which that tutorial refuses to start again. Within a test the order of calls
 * therefore matters, and a second start needs another id. Objects expected to vanish are watched
 * through handles, which read as null once the object is gone.
 */
#include <string>

#include "battle/BattleFixture.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/tutorial/TutorialController.h"

namespace vex::test {
namespace {

using ID = TutorialController::TutorialID;

// Eight tutorials; the first battle's has five steps (step 3 with its arrow and target), the
// others one or two, each first step with an arrow that callers may place.
std::string Overlay() {
    // This literal leaves the "Overlay" and "Tutorials" objects open for the loop to add to. The
    // arrow at x = -1 and its target at x = 1 give the arrow test a movement towards larger x.
    std::string text = R"(<Object name="Overlay"><DontDestroyOnLoad/><Object name="Tutorials">
      <Object name="Tutorial_0">
        <Object name="Step_0"/><Object name="Step_1"/><Object name="Step_2"/>
        <Object name="Step_3">
          <Object name="Arrows"><Transform position="-1 0 0"/></Object>
          <Object name="ToUnitBuildPos"><Transform position="1 0.5 0"/></Object>
        </Object>
        <Object name="Step_4"/>
      </Object>)";
    // Ids 1 to 7 join Tutorial_0 to make the eight that the first test counts.
    for (int id = 1; id <= 7; ++id)
        text += "<Object name=\"Tutorial_" + std::to_string(id) +
                "\"><Object name=\"Step_0\"><Object name=\"Arrows\"/></Object><Object "
                "name=\"Step_1\"/></Object>";
    // Closes "Tutorials" and then "Overlay", both still open from the first literal.
    return text + "</Object></Object>";
}

// Gives each test a controller and the overlay template it loads, written before the controller is
// made so that it is in place for the first start.
class Tutorials : public BattleTest {
protected:
    Tutorials() {
        Write("Prefabs/Tutorials/Tutorial Root.xml", Overlay());
        tutorial = MakeController();
    }
    // The holder is kept across scene loads, so the tutorial pointer stays usable after
    // LeaveScene. The restart test calls this again for its second run.
    TutorialController* MakeController() {
        GameObject* holder = world().CreateObject("Tutorial");
        holder->AddComponent<DontDestroyOnLoad>();
        return holder->AddComponent<TutorialController>();
    }
    // A key that was never stored reads as 0, the same as not done.
    static int Flag(int id) {
        return PrefStore::Current().GetInt("isTutorialDone_" + std::to_string(id), 0);
    }
    // The names of the steps shown now.
    std::vector<std::string> ShownSteps() const {
        std::vector<std::string> shown;
        // ActiveInHierarchy also needs every parent to be active, so a step under a hidden
        // tutorial does not count. Empty handles are skipped.
        for (const auto& s : tutorial->steps)
            if (s && s->ActiveInHierarchy()) shown.push_back(s->name);
        return shown;
    }
    void LeaveScene() {
        world().LoadScene("Menu");
        Frames(1);
    }

    TutorialController* tutorial = nullptr;
};

TEST_F(Tutorials, OneRunsAtATimeStepsMoveWithinItAndTheFinishStoresItsFlag) {
    // Making the controller is enough to put it into the hub's slot.
    EXPECT_EQ(Master::Tutorial.Get(), tutorial);
    EXPECT_TRUE(tutorial->CheckAndStartTutorial(ID::FirstBattle));
    ASSERT_NE(tutorial->tutorialRoot, nullptr);
    // The running overlay has to bear this name although its template calls the object "Overlay".
    EXPECT_EQ(tutorial->tutorialRoot->name, "Tutorial Root");
    EXPECT_EQ(tutorial->listTutorialsGO.size(), 8u);
    EXPECT_THAT(ShownSteps(), ::testing::ElementsAre("Step_0"));
    EXPECT_FALSE(tutorial->CheckAndStartTutorial(ID::UpgradeUnit)) << "one at a time";
    EXPECT_FALSE(tutorial->CheckAndFinishTutorial(ID::UpgradeUnit)) << "not the running one";
    EXPECT_FALSE(tutorial->CheckAndContinueNextStepTutorial(ID::UpgradeUnit, 1));
    EXPECT_TRUE(tutorial->CheckAndContinueNextStepTutorial(ID::FirstBattle, 2));
    EXPECT_THAT(ShownSteps(), ::testing::ElementsAre("Step_2"));
    // The result says whether the named tutorial is the running one, not whether the step moved:
    // step 9 gives true and the index stays 2.
    EXPECT_TRUE(tutorial->CheckAndContinueNextStepTutorial(ID::FirstBattle, 9));
    EXPECT_EQ(tutorial->currentStepIndex, 2) << "a step it does not have changes nothing";
    // -1 asks for the neighbouring step, so two calls go from 2 to 4. Step 4 is the last, and a
    // third call stays there.
    tutorial->GoToNextStep(-1);
    tutorial->GoToNextStep(-1);
    EXPECT_THAT(ShownSteps(), ::testing::ElementsAre("Step_4"));
    tutorial->GoToNextStep(-1);
    EXPECT_EQ(tutorial->currentStepIndex, 4);
    tutorial->GoToPreviousStep(-1);
    EXPECT_THAT(ShownSteps(), ::testing::ElementsAre("Step_3"));
    Handle<GameObject> overlay(tutorial->tutorialRoot.Get());
    // Here -1 stands for whichever tutorial runs; with none running the same call returns false,
    // as checked below.
    EXPECT_TRUE(tutorial->CheckAndFinishTutorial(-1));
    Frames(1);
    EXPECT_EQ(overlay, nullptr);
    EXPECT_EQ(Flag(ID::FirstBattle), 1);
    EXPECT_EQ(tutorial->currentTutorialIndex, -1);
    EXPECT_EQ(tutorial->currentStepIndex, 0);
    EXPECT_FALSE(tutorial->isDoingTutorial);
    EXPECT_FALSE(tutorial->CheckAndFinishTutorial(-1)) << "none runs";
    EXPECT_FALSE(tutorial->CheckAndStartTutorial(ID::FirstBattle)) << "done for good";
    tutorial->GoToNextStep(1);
    EXPECT_EQ(tutorial->currentStepIndex, 0) << "no tutorial, no step";
    EXPECT_TRUE(tutorial->CheckAndStartTutorial(ID::UpgradeUnit));
    EXPECT_NE(tutorial->tutorialRoot, nullptr) << "a new overlay";
}

// The drop that ends the first battle's tutorial leaves its last hint up a moment to be read,
// alone (no hand), while the overlay itself is gone at once; later tutorials just end.
TEST_F(Tutorials, TheFirstBattlesLastHintLingersAfterItsFinish) {
    ASSERT_TRUE(tutorial->CheckAndStartTutorial(ID::FirstBattle));
    // A number that is not -1 names the step itself, so this jumps from step 0 straight to step 3.
    tutorial->GoToNextStep(3);
    Handle<GameObject> overlay(tutorial->tutorialRoot.Get());
    ASSERT_TRUE(tutorial->CheckAndFinishTutorial(ID::FirstBattle));
    Frames(1);
    EXPECT_EQ(overlay, nullptr);
    const std::string farewell = TutorialController::kFarewellName;
    EXPECT_TRUE(world().Find(farewell + "/Tutorials/Tutorial_0/Step_3"));
    EXPECT_FALSE(world().Find(farewell + "/Tutorials/Tutorial_0/Step_3/Arrows")) << "no hand";
    EXPECT_FALSE(world().Find(farewell + "/Tutorials/Tutorial_0/Step_2"));
    // Only the branch down to the shown step remains; its sibling steps and the other tutorials
    // are gone.
    EXPECT_FALSE(world().Find(farewell + "/Tutorials/Tutorial_1"));
    // The two waits straddle the end of the farewell: about 0.2 s before it, then about 0.2 s
    // after it.
    Seconds(TutorialController::kFarewellSeconds - 0.2);
    EXPECT_NE(world().Find(farewell), nullptr);
    Seconds(0.4);
    EXPECT_EQ(world().Find(farewell), nullptr);

    ASSERT_TRUE(tutorial->CheckAndStartTutorial(ID::Reload));
    ASSERT_TRUE(tutorial->CheckAndFinishTutorial(ID::Reload));
    Frames(1);
    EXPECT_EQ(world().Find(farewell), nullptr);
}

TEST_F(Tutorials, DoneFlagsSurviveARestart) {
    const std::string file = root_ + "/prefs.db";
    // The file has to be open before the tutorial finishes, or the flag would not reach it.
    ASSERT_TRUE(engine.prefs.Open(file));
    ASSERT_TRUE(tutorial->CheckAndStartTutorial(ID::UpgradeInBattle));
    ASSERT_TRUE(tutorial->CheckAndFinishTutorial(ID::UpgradeInBattle));
    // The game starts again on the same data: a fresh store read from the file, a fresh run.
    world().Clear();
    ResetHub();
    engine.prefs.Close();
    ASSERT_TRUE(engine.prefs.Open(file));
    // The old pointer belongs to the cleared world, so it must be replaced before it is used
    // again. The new controller starts with the reopened store already in place.
    tutorial = MakeController();
    EXPECT_TRUE(TutorialController::IsTutorialDone(ID::UpgradeInBattle));
    EXPECT_FALSE(TutorialController::IsTutorialDone(ID::FirstBattle));
    EXPECT_FALSE(tutorial->CheckAndStartTutorial(ID::UpgradeInBattle));
    EXPECT_TRUE(tutorial->CheckAndStartTutorial(ID::FirstBattle));
}

TEST_F(Tutorials, TheArrowGoesWhereTheCallerSaysUnlessZero) {
    // The vector is the world position wanted for the "Arrows" child of the first step.
    ASSERT_TRUE(tutorial->CheckAndStartTutorial(ID::Reload, {0.4f, -0.13f, 0}, false, 0));
    GameObject* arrow = Master::GetChildByName(tutorial->currentStepGO.Get(), "Arrows");
    EXPECT_EQ(arrow->transform.Position(), (Vec3{0.4f, -0.13f, 0}));
    ASSERT_TRUE(tutorial->CheckAndFinishTutorial(ID::Reload));
    // Empty braces make a zero vector, which asks for no move; the arrow stays at the origin,
    // where the template leaves it.
    ASSERT_TRUE(tutorial->CheckAndStartTutorial(ID::NewEnemy, {}, false, 0));
    arrow = Master::GetChildByName(tutorial->currentStepGO.Get(), "Arrows");
    EXPECT_EQ(arrow->transform.Position(), (Vec3{}));
}

TEST_F(Tutorials, AutoFinishEndsItsOwnTutorialAfterTheDelayOnly) {
    ASSERT_TRUE(tutorial->CheckAndStartTutorial(ID::NewEnemy, {}, true, 10));
    // 9.9 s stays just short of the 10 s delay, and the further 0.2 s crosses it.
    Seconds(9.9);
    EXPECT_EQ(tutorial->currentTutorialIndex, ID::NewEnemy);
    Seconds(0.2);
    EXPECT_FALSE(tutorial->isDoingTutorial);
    EXPECT_EQ(Flag(ID::NewEnemy), 1);
    // Finished early: the pending auto-finish leaves the next tutorial alone.
    ASSERT_TRUE(tutorial->CheckAndStartTutorial(ID::UpgradeInBattle, {}, true, 5));
    Seconds(1);
    ASSERT_TRUE(tutorial->CheckAndFinishTutorial(ID::UpgradeInBattle));
    ASSERT_TRUE(tutorial->CheckAndStartTutorial(ID::Reload));
    // The finish by hand came 1 s into a 5 s delay, so these 5 s run past the moment the old
    // auto-finish was due.
    Seconds(5);
    EXPECT_EQ(tutorial->currentTutorialIndex, ID::Reload);
}

TEST_F(Tutorials, StepThreeOfTheFirstBattleSendsTheArrowToTheBuildPositionAndBack) {
    ASSERT_TRUE(tutorial->CheckAndStartTutorial(ID::FirstBattle));
    tutorial->GoToNextStep(3);
    GameObject* arrow = Master::GetChildByName(tutorial->currentStepGO.Get(), "Arrows");
    // Read before any frame passes, so it is the arrow's resting place.
    const Vec3 start = arrow->transform.Position();
    Seconds(0.4);
    EXPECT_GT(arrow->transform.Position().x, start.x);
    // At 0.85 s in all, the arrow has arrived and stands exactly at its start again, not yet under
    // way a second time.
    Seconds(0.45);
    EXPECT_EQ(arrow->transform.Position(), start) << "back at once when it arrived";
}

// A battle's tutorials end with the battle: leaving its scene (however) finishes the one that
// runs, so no hint from the battle hangs over the menu and none waits for a unit that is gone.
TEST_F(Tutorials, ABattleTutorialEndsWhenItsSceneIsLeft) {
    // FirstBattle is left out because it has to survive a scene change, as the next test shows.
    // Each round ends its tutorial, which frees the controller for the next id.
    for (int id : {ID::Reload, ID::FollowUp, ID::UpgradeInBattle, ID::NewEnemy, ID::ReturnToMenu}) {
        ASSERT_TRUE(tutorial->CheckAndStartTutorial(id)) << id;
        Handle<GameObject> overlay(tutorial->tutorialRoot.Get());
        // A frame passes with the tutorial still running, so it is the scene change that ends it
        // and not time.
        Frames(1);
        EXPECT_TRUE(tutorial->isDoingTutorial) << id;
        LeaveScene();
        EXPECT_FALSE(tutorial->isDoingTutorial) << id;
        EXPECT_EQ(overlay, nullptr) << id;
        EXPECT_EQ(Flag(id), 1) << id;
    }
    EXPECT_EQ(loadedScenes.size(), 5u);
}

TEST_F(Tutorials, TheFirstBattleTutorialRunsOnIntoTheNextSceneWithItsOverlay) {
    ASSERT_TRUE(tutorial->CheckAndStartTutorial(ID::FirstBattle));
    tutorial->GoToNextStep(1);
    Handle<GameObject> overlay(tutorial->tutorialRoot.Get());
    LeaveScene();
    EXPECT_EQ(tutorial->currentTutorialIndex, ID::FirstBattle);
    EXPECT_NE(overlay, nullptr);
    EXPECT_TRUE(tutorial->CheckAndContinueNextStepTutorial(ID::FirstBattle, 2));
    // Still 0: the scene change neither finished the tutorial nor marked it done.
    EXPECT_EQ(Flag(ID::FirstBattle), 0);
}

TEST_F(Tutorials, QuittingTheGameLeavesARunningTutorialUnfinished) {
    ASSERT_TRUE(tutorial->CheckAndStartTutorial(ID::UpgradeInBattle));
    // The quit message goes out before the world is cleared, so the teardown must not count as
    // leaving the battle, which would store the flag.
    world().SendApplicationQuit();
    world().Clear();
    EXPECT_EQ(Flag(ID::UpgradeInBattle), 0);
}

}  // namespace
}  // namespace vex::test
