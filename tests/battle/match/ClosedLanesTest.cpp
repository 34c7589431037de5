#include <string>

#include "battle/match/ClosedLanes.h"
#include "battle/match/MatchFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace vex::test {
namespace {

// The ground lanes a level does not play are marked closed, each where its strip lies; a level
// with every lane marks none, and the marks are made once.
class ClosedLaneMarks : public MatchTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClosedLaneMarks, TheLanesALevelDoesNotPlayAreMarkedClosed) {
    {
        const int lanes = GetParam();
        WriteLevels({LevelPlan{.lanes = lanes}});
        StartBattle();
        GameObject* holder = world().CreateObject("ClosedLanes", world().Find("Gameplay Root"));
        auto* closed = holder->AddComponent<ClosedLanes>();
        Frames(2);
        ASSERT_TRUE(closed->IsBuilt());
        EXPECT_EQ(int(holder->Children().size()), ClosedLanes::kGroundLanes - lanes);
        for (int k = 1; k <= ClosedLanes::kGroundLanes; ++k) {
            GameObject* mark = Master::GetChildByName(holder, "ClosedLane_" + std::to_string(k));
            EXPECT_EQ(mark != nullptr, k > lanes) << "lane " << k;
            if (!mark) continue;
            EXPECT_FLOAT_EQ(mark->transform.LocalPosition().y, 504 - 101.0f * float(k - 1));
            ASSERT_NE(mark->GetComponent<SpriteRenderer>(), nullptr);
            EXPECT_EQ(mark->GetComponent<SpriteRenderer>()->sprite().name, "lane_closed");
        }
        // The lanes the battle plays are all there is to the lanes' map.
        EXPECT_EQ(int(Lanes().positionOfLane.size()), lanes);
        Frames(2);
        EXPECT_EQ(int(holder->Children().size()), ClosedLanes::kGroundLanes - lanes);
    }
}

INSTANTIATE_TEST_SUITE_P(Lanes, ClosedLaneMarks, ::testing::Values(1, 3, 5));

}  // namespace
}  // namespace vex::test
