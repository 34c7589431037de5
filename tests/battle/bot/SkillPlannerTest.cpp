/*
 * Checks where the bot would drop each of the three skills, and when it holds them back. Each test
 * builds the skill field, adds a button and zombies at given x positions, and plans without
 * playing the gesture. The release point is compared with a plate or field point in screen space,
 * and the choice text with the expected skill and lane.
 */
#include <deque>
#include <optional>
#include <string>

#include "battle/bot/SkillPlanner.h"
#include "battle/match/LaneController.h"
#include "battle/skills/SkillFixture.h"
#include "engine/ui/UIEventSystem.h"
#include "foundation/hub/Master.h"

namespace vex::test {
namespace {

class Planner : public SkillFieldTest {
protected:
    Planner() { UIEventSystem::Install(engine); }

    // Plans once; the release point of the queued drag, or none.
    std::optional<Vec2> Plan() {
        // Both outputs are emptied first, since a test plans several times and must not read the
        // steps or text of an earlier plan.
        gesture.clear();
        choice.clear();
        if (!SkillPlanner::Plan(gesture, choice)) return std::nullopt;
        EXPECT_EQ(gesture.front().kind, AutoPlayer::Step::Kind::Down);
        EXPECT_EQ(gesture.back().kind, AutoPlayer::Step::Kind::Up);
        return gesture.back().point;
    }
    std::deque<AutoPlayer::Step> gesture;
    std::string choice;
};

TEST_F(Planner, DropsTheMineOnTheFrontFreePlateAheadOfTheLanesZombie) {
    BuildSkills();
    Button(0);
    EXPECT_FALSE(Plan()) << "nothing on the field";
    Target(700);
    std::optional<Vec2> to = Plan();
    ASSERT_TRUE(to);
    EXPECT_EQ(choice, "skill 01 on lane 1");
    const Vec2 plate = gameplay->camera->WorldToScreenPoint(Positions()[2]->transform.Position());
    EXPECT_NEAR(to->x, plate.x, 0.5f);
    EXPECT_NEAR(to->y, plate.y, 0.5f);

    // The zombie at 700 is still there, so the plate must follow the foremost one.
    Target(350);  // now past the front plate: the mine goes in front of it
    to = Plan();
    ASSERT_TRUE(to);
    const Vec2 middle = gameplay->camera->WorldToScreenPoint(Positions()[1]->transform.Position());
    EXPECT_NEAR(to->x, middle.x, 0.5f);
}

TEST_F(Planner, NeverTakesALanesLastFreePlateForAMine) {
    // The lane's last free plate is the one a wall or an answer may need.
    BuildSkills();
    Button(0);
    Target(700);
    GameObject* holder = world().CreateObject("Holder");
    // Holding plates 0 and 1 leaves only plate 2 free; releasing plate 1 below makes two, and the
    // mine then takes plate 2, the front one.
    Master::Lane->SetUnitAtPosition(Positions()[0], holder);
    Master::Lane->SetUnitAtPosition(Positions()[1], holder);
    EXPECT_FALSE(Plan()) << "one plate left";
    Master::Lane->SetUnitAtPosition(Positions()[1], nullptr);
    std::optional<Vec2> to = Plan();
    ASSERT_TRUE(to) << "two plates left";
    const Vec2 plate = gameplay->camera->WorldToScreenPoint(Positions()[2]->transform.Position());
    EXPECT_NEAR(to->x, plate.x, 0.5f);
}

TEST_F(Planner, FreezesTheDensestGroupOnceItHoldsTwo) {
    BuildSkills();
    Button(1);
    Target(1100);
    EXPECT_FALSE(Plan()) << "one zombie far off is not worth the freeze";
    // Together with 1100 there are now three zombies, but only 800 and 830 count as caught. The
    // aim is x 800, a zombie's own place, not the midpoint 815.
    Target(800);
    Target(830);
    std::optional<Vec2> to = Plan();
    ASSERT_TRUE(to);
    EXPECT_EQ(choice, "skill 02 on lane 1 catching 2");
    EXPECT_NEAR(to->x, FieldPoint(800, 412).x, 0.5f);
}

TEST_F(Planner, StrikesTheMiddleOfTheMostCrowdedLane) {
    BuildSkills();
    Button(2);
    Target(900);
    Target(1000);
    EXPECT_FALSE(Plan()) << "two far off are not worth the strike";
    // The third zombie tips the decision: 900, 1000 and 1100 average 1000, the expected aim.
    Target(1100);
    std::optional<Vec2> to = Plan();
    ASSERT_TRUE(to);
    EXPECT_EQ(choice, "skill 03 on lane 1");
    EXPECT_NEAR(to->x, FieldPoint(1000, 412).x, 0.5f);
}

TEST_F(Planner, LeavesTheBarAloneWhilePausedOrWhileTheButtonRests) {
    BuildSkills();
    SkillSelect* freeze = Button(1);
    Target(700);
    Target(720);
    Time::SetTimeScale(0);
    EXPECT_FALSE(Plan());
    // Time runs again, so the next refusal can only come from the button's countdown.
    Time::SetTimeScale(1);
    DragTo(freeze, FieldPoint(700, 412));
    // Without a countdown actually started by the drag, the last check would prove nothing.
    ASSERT_TRUE(freeze->IsCountingDown());
    EXPECT_FALSE(Plan());
}

}  // namespace
}  // namespace vex::test
