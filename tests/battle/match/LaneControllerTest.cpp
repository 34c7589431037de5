/*
 * Builds a one-level battle with chosen lane and position counts, then drives the lane controller
 * directly and checks its lane lists, position holders and plate colours. Lanes are numbered from
 * 1, while positions within a lane and child objects count from 0. Each test calls Build first,
 * because the lookups go through the controller that the started battle provides. Destruction
 * takes effect with the frame, so the tests run one before looking at its result.
 */
#include <string>
#include <vector>

#include "battle/match/MatchFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/shell/TouchController.h"

namespace vex::test {
namespace {

class Field : public MatchTest {
protected:
    // The level table has to be written before the battle starts, since the lanes are built from
    // it during the start.
    void Build(int lanes, int positions) {
        WriteLevels({LevelPlan{.lanes = lanes, .positions = positions}});
        StartBattle();
    }
    // The lane lookup throws for a lane that was not built, so a wrong number fails here.
    // Position(2, 0) is the leftmost plate of the second lane.
    GameObject* Position(int lane, int index) const {
        return Lanes().positionOfLane.at(lane)->Child(static_cast<size_t>(index));
    }
    // The colour is read from the "Icon" child, not from the position object itself.
    static Color IconColor(GameObject* position) {
        return Master::GetChildByName(position, "Icon")->GetComponent<SpriteRenderer>()->color;
    }
    GameObject* Make(const char* name, const char* tag) {
        GameObject* o = world().CreateObject(name);
        o->tag = tag;
        return o;
    }
    // Replaces the pointer list through a reference to the controller's own list, so nothing from
    // an earlier call remains. The order given is kept, and the last entry is the one that counts.
    void PointerOver(std::vector<GameObject*> objects) {
        auto& list = Master::Touch->listGameObjectsAtMousePosition;
        list.clear();
        for (GameObject* o : objects) list.emplace_back(o);
    }
    bool Shown(GameObject* position) const { return position->ActiveSelf(); }
};

TEST_F(Field, EachLaneIsANamedObjectWithItsHiddenFreePositions) {
    Build(3, 7);
    GameObject* root = world().Find("Gameplay Root/UnitsPosition");
    ASSERT_EQ(root->ChildCount(), 3u);
    for (int k = 1; k <= 3; ++k) {
        GameObject* lane = root->Child(static_cast<size_t>(k - 1));
        EXPECT_EQ(lane->name, "Lane_" + std::to_string(k));
        EXPECT_EQ(Lanes().positionOfLane.at(k).Get(), lane);
        // The grid puts the lanes 101 px apart, downwards.
        EXPECT_FLOAT_EQ(lane->transform.LocalPosition().y, -101.0f * (k - 1));
        EXPECT_EQ(lane->ChildCount(), 7u);
        for (const auto& position : lane->Children()) {
            EXPECT_FALSE(position->ActiveSelf());
            EXPECT_EQ(position->tag, "UnitPosition");
        }
        // A lane's list exists from the start and is empty; a missing entry would make this lookup
        // throw.
        EXPECT_TRUE(Lanes().listLanes.at(k).empty());
    }
    ASSERT_EQ(Lanes().listUnitAtPosition.size(), 21u);
    // Positions are listed lane after lane: with 7 in each, lane 1 takes entries 0 to 6, so entry
    // 7 is the first position of lane 2.
    EXPECT_EQ(Lanes().listUnitAtPosition[7].first.Get(), Position(2, 0));
    for (const auto& [position, holder] : Lanes().listUnitAtPosition) EXPECT_EQ(holder, nullptr);
    // The lane lays its positions out itself, left to right.
    Frames(1);
    EXPECT_GT(Position(1, 1)->transform.LocalPosition().x,
              Position(1, 0)->transform.LocalPosition().x);
}

TEST_F(Field, NoLanesBuildNothingAndFindNobody) {
    Build(0, 3);
    EXPECT_TRUE(Lanes().listLanes.empty());
    EXPECT_TRUE(Lanes().listUnitAtPosition.empty());
    EXPECT_FALSE(Lanes().isExistCharacterByTagInAllLane("Enemy"));
    // With zero lanes even lane 1 is unknown, and adding to it throws instead of creating it.
    EXPECT_THROW(Lanes().SetCharacterAtLane(Make("Z", "Enemy"), 1), std::out_of_range);
}

TEST_F(Field, LaneQueriesSkipTheDestroyedAndMatchTagsExactly) {
    Build(2, 3);
    GameObject* unit = Make("Unit", "Unit");
    GameObject* zombie = Make("Zombie", "Enemy");
    GameObject* other = Make("Other", "Enemy");
    Lanes().SetCharacterAtLane(unit, 1);
    Lanes().SetCharacterAtLane(zombie, 1);
    Lanes().SetCharacterAtLane(other, 2);
    EXPECT_EQ(Lanes().GetCharactersInLaneByTag(1, "Enemy"), std::vector<GameObject*>{zombie});
    EXPECT_TRUE(Lanes().GetCharactersInLaneByTag(1, "enemy").empty());
    EXPECT_TRUE(Lanes().isExistCharacterByTagInLane(1, "Unit"));
    EXPECT_FALSE(Lanes().isExistCharacterByTagInLane(2, "Unit"));
    EXPECT_TRUE(Lanes().isExistCharacterByTagInAllLane("Enemy"));

    world().Destroy(zombie);
    world().Destroy(other);
    // The frame carries out both destructions; until then the zombies would still be counted.
    Frames(1);
    EXPECT_EQ(Lanes().listLanes.at(1).size(), 2u);  // still listed, no longer counted
    EXPECT_FALSE(Lanes().isExistCharacterByTagInAllLane("Enemy"));
    // An unknown lane throws, unlike a known lane without a match, which gives an empty result.
    EXPECT_THROW(Lanes().GetCharactersInLaneByTag(3, "Enemy"), std::out_of_range);
}

TEST_F(Field, RemovingTakesTheFirstOccurrenceOnly) {
    Build(1, 3);
    GameObject* zombie = Make("Zombie", "Enemy");
    Lanes().SetCharacterAtLane(zombie, 1);
    Lanes().SetCharacterAtLane(zombie, 1);
    // Removing an object that is not in the lane leaves both entries alone, even though its tag
    // matches theirs.
    Lanes().RemoveCharacterAtLane(1, Make("Stranger", "Enemy"));
    EXPECT_EQ(Lanes().listLanes.at(1).size(), 2u);
    // Two entries of the same zombie become one, so the query still returns it once.
    Lanes().RemoveCharacterAtLane(1, zombie);
    EXPECT_EQ(Lanes().GetCharactersInLaneByTag(1, "Enemy"), std::vector<GameObject*>{zombie});
}

TEST_F(Field, APositionComesFreeOnlyWhenItsHolderIsGone) {
    Build(1, 3);
    GameObject* unit = Make("Unit", "Unit");
    // Holding a position and being listed in a lane are separate records, so a placed unit needs
    // both calls.
    Lanes().SetUnitAtPosition(Position(1, 1), unit);
    Lanes().SetCharacterAtLane(unit, 1);
    Lanes().ShowUnitPositionsAvailable();
    EXPECT_TRUE(Shown(Position(1, 0)));
    EXPECT_FALSE(Shown(Position(1, 1)));
    EXPECT_TRUE(Shown(Position(1, 2)));
    Lanes().HideUnitPosition();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(Position(1, i)));

    // A dead unit leaves its lane at once but holds its position through its fall.
    Lanes().RemoveCharacterAtLane(1, unit);
    Lanes().ShowUnitPositionsAvailable();
    EXPECT_FALSE(Shown(Position(1, 1)));
    // Only the object's destruction frees the position; no call clears the holder.
    world().Destroy(unit);
    Frames(1);
    Lanes().ShowUnitPositionsAvailable();
    EXPECT_TRUE(Shown(Position(1, 1)));
    EXPECT_EQ(Lanes().HolderOf(Position(1, 1)), nullptr);
}

TEST_F(Field, TheLastObjectUnderThePointerDecidesWhichPlateLightsUp) {
    Build(2, 2);
    const Color cyan{0, 1, 1, 1}, white{1, 1, 1, 1};
    GameObject* target = Position(2, 1);
    GameObject* unit = Make("Dragged", "Unit");
    struct Case {
        const char* what;
        std::vector<GameObject*> under;
        bool targetLit;
    } cases[] = {
        {"the plate alone", {target}, true},
        {"the plate, then something else", {target, unit}, false},
        {"something else, then the plate", {unit, target}, true},
    };
    // The cases share one field, so each also checks that the previous colours are undone: the
    // second must turn the plate lit by the first back to white.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointerOver(c.under);
        Lanes().ChangeColorPosition();
        for (const auto& [position, holder] : Lanes().listUnitAtPosition) {
            // Of the four plates at most one is cyan: one in the first and third cases, none in
            // the second.
            bool lit = c.targetLit && position.Get() == target;
            EXPECT_EQ(IconColor(position.Get()), lit ? cyan : white) << position->Path();
        }
    }
    // An empty pointer list changes nothing.
    PointerOver({target});
    Lanes().ChangeColorPosition();
    PointerOver({});
    Lanes().ChangeColorPosition();
    EXPECT_EQ(IconColor(target), cyan);
}

}  // namespace
}  // namespace vex::test
