/*
 * Checks the per-tag sub-lists that a map of lane lists hands out: their order, their exact tag
 * match, and that they follow each write to a lane. A sub-list is built by the first query and
 * reused, so the tests query, change something and query again. Entries can outlive their objects,
 * which is why the tests compare only the live ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/match/LaneLists.h"
#include "engine/scene/World.h"

namespace vex::test {
namespace {

class LaneListsTest : public ::testing::Test {
protected:
    GameObject* Make(const char* name, const char* tag) {
        GameObject* o = world.CreateObject(name);
        o->tag = tag;
        return o;
    }
    // The live entries of the sub-list, as the lane queries hand them out.
    static std::vector<GameObject*> Live(const LaneLists& of, int lane, const std::string& tag) {
        // An entry whose object is gone yields null and is skipped, so results may be shorter than
        // the stored sub-list.
        std::vector<GameObject*> live;
        for (const auto& entry : of.Tagged(lane, tag))
            if (GameObject* o = entry.Get()) live.push_back(o);
        return live;
    }
    std::vector<GameObject*> Live(int lane, const std::string& tag) const {
        return Live(lists, lane, tag);
    }

    // Declared before the lists, so it is destroyed after them and outlives the entries that refer
    // to its objects.
    World world;
    LaneLists lists;
};

TEST_F(LaneListsTest, TheSubListKeepsListOrderAndExactTags) {
    lists.emplace(1, {});
    lists.emplace(2, {});
    GameObject* a = Make("A", "Unit");
    GameObject* z = Make("Z", "Enemy");
    GameObject* b = Make("B", "Unit");
    // The list order differs from the creation order, so getting b before a shows that the order
    // comes from the list.
    lists[1] = {b, z, a};
    lists[2] = {Make("C", "unit")};
    EXPECT_EQ(Live(1, "Unit"), (std::vector<GameObject*>{b, a}));
    EXPECT_EQ(Live(1, "Enemy"), std::vector<GameObject*>{z});
    EXPECT_TRUE(Live(2, "Unit").empty());  // case matters
    EXPECT_FALSE(lists.emplace(1, {a}));   // a lane is built once
    EXPECT_EQ(Live(1, "Unit"), (std::vector<GameObject*>{b, a}));
    // Lane 3 was never emplaced, and asking for it throws instead of adding it.
    EXPECT_THROW(lists.Tagged(3, "Unit"), std::out_of_range);
}

// Every way the map's users (the lanes, the bench, the tests' fixtures) write a lane, each done
// after the sub-list was built: the next query must see the write.
TEST_F(LaneListsTest, EveryWriteThroughTheMapIsSeenAtTheNextQuery) {
    struct Case {
        const char* name;
        std::function<void(LaneLists&, GameObject* unit, GameObject* other)> write;
        // Indices of the live "Unit" objects in list order after the write: {1, 0} means `other`
        // comes before `unit`.
        std::vector<int> expected;  // 0 for `unit`, 1 for `other`
    };
    const std::vector<Case> cases = {
        {"append through operator[]", [](LaneLists& l, GameObject*, GameObject* o) {
             l[1].emplace_back(o);
         }, {0, 1}},
        {"append through at", [](LaneLists& l, GameObject*, GameObject* o) {
             l.at(1).emplace_back(o);
         }, {0, 1}},
        // Same length, same storage: only the count of writes tells the lists apart.
        {"replace in place", [](LaneLists& l, GameObject*, GameObject* o) {
             l[1].front() = o;
         }, {1}},
        {"empty then refill to the same length", [](LaneLists& l, GameObject*, GameObject* o) {
             // The length goes from 1 to 0 and back to 1, so comparing lengths alone would miss
             // the change.
             l[1] = {};
             l[1].emplace_back(o);
         }, {1}},
        {"clear", [](LaneLists& l, GameObject*, GameObject*) { l[1].clear(); }, {}},
        {"through a loop over the map", [](LaneLists& l, GameObject*, GameObject* o) {
             // The loop must bind by reference, as a copy would leave the map unwritten.
             for (auto& [lane, list] : l) list.emplace_back(o);
         }, {0, 1}},
        {"through a reference taken before", [](LaneLists& l, GameObject*, GameObject* o) {
             // The reference is taken after the first query but before the insertion, and the new
             // entry goes to the front, giving {1, 0}.
             auto& list = l.at(1);
             list.insert(list.begin(), o);
         }, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaneLists lanes;
        GameObject* objects[] = {Make("U", "Unit"), Make("V", "Unit")};
        lanes.emplace(1, {objects[0]});
        // This query builds the sub-list before the write; without it there would be no older
        // result to go stale.
        ASSERT_EQ(Live(lanes, 1, "Unit"), std::vector<GameObject*>{objects[0]});
        c.write(lanes, objects[0], objects[1]);
        std::vector<GameObject*> expected;
        for (int i : c.expected) expected.push_back(objects[i]);
        EXPECT_EQ(Live(lanes, 1, "Unit"), expected);
    }
}

TEST_F(LaneListsTest, AnObjectDestroyedWhileListedDropsOutWithoutAWrite) {
    lists.emplace(1, {});
    GameObject* a = Make("A", "Unit");
    GameObject* b = Make("B", "Unit");
    lists[1] = {a, b};
    ASSERT_EQ(Live(1, "Unit").size(), 2u);
    const uint64_t version = lists.Version();
    world.Destroy(a);
    EXPECT_EQ(Live(1, "Unit").size(), 2u);  // alive until the end of its frame
    // No frames run in this fixture, so the pending destruction is carried out by hand.
    world.ProcessDestroys();
    EXPECT_EQ(Live(1, "Unit"), std::vector<GameObject*>{b});
    // Destruction is not a write: the version stays the same, and the entry drops out only because
    // it now reads as null.
    EXPECT_EQ(lists.Version(), version);
    EXPECT_EQ(lists.at(1).size(), 2u);  // still listed, as the lanes keep it
}

TEST_F(LaneListsTest, BuildingOneSubListMovesNoOther) {
    for (int lane = 1; lane <= 5; ++lane) lists.emplace(lane, {Make("U", "Unit")});
    // Kept as a reference across all later queries, so it must stay valid while other sub-lists
    // are added.
    const LaneLists::List& first = lists.Tagged(1, "Unit");
    const GameObject* held = first.front().Get();
    // Five lanes with four tags make 20 queries; 19 build a new sub-list, as lane 1 with "Unit"
    // already has one.
    for (int lane = 1; lane <= 5; ++lane)
        for (const char* tag : {"Unit", "Enemy", "Bullet", "Skill"}) lists.Tagged(lane, tag);
    // Checked first because reading the front of an empty list would be undefined.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front().Get(), held);
}

}  // namespace
}  // namespace vex::test
