/*
 * Tests the physics world directly, with no engine or game objects around it: contact events,
 * queries and dynamic bodies. Contact rules are written as small scripts; RunContactScript plays
 * one against a fresh world and returns it with the events that really came back, and a table of
 * cases compares the two texts. The other tests build their worlds by hand. Contacts come out as
 * the result of the Step that found them, while several queries are made right after a change,
 * with no step between. Many lists of hits and events are compared with their order, so sorting is
 * part of what is tested.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace vex {
namespace {

constexpr float kDt = 1.0f / 60.0f;
// Every shape is shrunk by the touch tolerance, so measured distances are off by about that.
constexpr float kNear = 1e-3f;

// A creation order left at 0 is shared by all colliders that don't set one; in the tests below
// such ties come out in the order the colliders were added.
ColliderDesc Box(float w, float h, int layer = 0, uint64_t creationOrder = 0) {
    ColliderDesc d;
    d.size = {w, h};
    d.layer = layer;
    d.creationOrder = creationOrder;
    return d;
}

ColliderDesc Circle(float r) {
    ColliderDesc d;
    d.shape = ColliderDesc::Shape::Circle;
    d.radius = r;
    return d;
}

Pose At(float x, float y) {
    return Pose{{x, y}};
}

// Runs a contact script and returns it rewritten with the events each `step` actually returned,
// so a failing case prints the whole story. Commands, separated by ';':
//   box N x y [w h] [trigger]    a box (1 x 1 by default); creation order follows the script
//   circle N x y r [trigger]
//   box and circle also take "c=BITS" and "m=BITS": the contact category and mask
//   move N x y | scale N sx sy | resize N w h | disable N | enable N | remove N | dynamic N
//   filter N category mask
//   step [events]                events as "A-B" (collision) or "A~B" (trigger), ", "-separated
std::string RunContactScript(const std::string& script) {
    // Commands are copied to the output as they were written, while what follows `step` is
    // replaced by what the world returned. The result therefore equals the script when the steps
    // gave the listed events in the listed order, provided the script separates its commands by a
    // semicolon and one space.
    PhysicsWorld world;
    std::map<std::string, ColliderId> ids;
    std::map<ColliderId, std::string> names;
    std::map<std::string, Pose> poses;
    std::vector<std::string> out;
    std::stringstream commands(script);
    std::string line;
    uint64_t order = 0;
    while (std::getline(commands, line, ';')) {
        std::istringstream in(line);
        std::string op, name;
        in >> op;
        if (op.empty()) continue;
        if (op == "step") {
            std::string text = "step";
            const auto events = world.Step(kDt);
            // The events are written in the order the world gave them, with side a first, so the
            // text also pins the order of the pairs and the order within a pair.
            for (size_t i = 0; i < events.size(); ++i) {
                text += (i == 0 ? " " : ", ") + names[events[i].a] +
                        (events[i].trigger ? "~" : "-") + names[events[i].b];
            }
            out.push_back(text);
            continue;
        }
        in >> name;
        std::ostringstream echo;
        echo << line.substr(line.find_first_not_of(' '));
        out.push_back(echo.str());
        if (op == "box" || op == "circle") {
            float x = 0, y = 0;
            in >> x >> y;
            ColliderDesc d = op == "box" ? Box(1, 1) : Circle(0.5f);
            std::string word;
            // The words after the position may come in any mix. A bare number is the radius of a
            // circle; for a box it is the width, and the height is read straight after it, so `4 1
            // trigger` gives a 4 x 1 trigger.
            while (in >> word) {
                if (word == "trigger") {
                    d.isTrigger = true;
                } else if (word.rfind("c=", 0) == 0) {
                    d.category = uint16_t(std::stoi(word.substr(2)));
                } else if (word.rfind("m=", 0) == 0) {
                    d.mask = uint16_t(std::stoi(word.substr(2)));
                } else if (op == "circle") {
                    d.radius = std::stof(word);
                } else {
                    d.size.x = std::stof(word);
                    in >> d.size.y;
                }
            }
            // Counts from 1 in script order, whatever the name, which is why OrderedByCreation
            // expects C before B before A.
            d.creationOrder = ++order;
            // The last pose is kept by name because SetPose takes a whole pose: `scale` changes
            // just the scale and must pass on the position that `move` set earlier.
            poses[name] = At(x, y);
            ids[name] = world.Add(d, poses[name]);
            names[ids[name]] = name;
        } else if (op == "move") {
            in >> poses[name].position.x >> poses[name].position.y;
            world.SetPose(ids[name], poses[name]);
        } else if (op == "scale") {
            in >> poses[name].scale.x >> poses[name].scale.y;
            world.SetPose(ids[name], poses[name]);
        } else if (op == "resize") {
            Vec2f size;
            in >> size.x >> size.y;
            world.SetBox(ids[name], size, {0, 0});
        } else if (op == "disable" || op == "enable") {
            world.SetEnabled(ids[name], op == "enable");
        } else if (op == "remove") {
            world.Remove(ids[name]);
        } else if (op == "filter") {
            int category = 0, mask = 0;
            in >> category >> mask;
            world.SetContactFilter(ids[name], uint16_t(category), uint16_t(mask));
        } else if (op == "dynamic") {
            world.MakeDynamic(ids[name], 1.0f, 0.0f);  // stays put: no gravity, no force
        } else {
            ADD_FAILURE() << "unknown command: " << line;
        }
    }
    std::string joined;
    for (const std::string& s : out) joined += (joined.empty() ? "" : "; ") + s;
    return joined;
}

struct ContactCase {
    const char* name;
    const char* script;
};

// GoogleTest calls this to print a parameter, so a failure shows the name of the case and not raw
// pointers.
void PrintTo(const ContactCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsContacts : public ::testing::TestWithParam<ContactCase> {};

TEST_P(PhysicsContacts, BeginEventsPerStep) {
    EXPECT_EQ(RunContactScript(GetParam().script), GetParam().script);
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsTable, PhysicsContacts,
    ::testing::Values(
        ContactCase{"MovedInto", "box A 0 0; box B 3 0; step; move B 0.5 0; step A-B; step; step"},
        ContactCase{"CreatedOverlapping", "box A 0 0; box B 0.5 0; step A-B; step"},
        ContactCase{"CreatedInsideAndMovedInside",
                    "box A 0 0 4 4; box B 0.2 0; step A-B; move B 1 1; step; move B -1 0; step"},
        ContactCase{"EnabledWhileOverlapping",
                    "box A 0 0; box B 3 0; disable B; move B 0.5 0; step; enable B; step A-B"},
        ContactCase{"DisableEndsAndReenableBeginsAgain",
                    "box A 0 0; box B 0.5 0; step A-B; disable B; step; enable B; step A-B"},
        ContactCase{"DisableAndEnableBetweenSteps",
                    "box A 0 0; box B 0.5 0; step A-B; disable B; enable B; step A-B; step"},
        ContactCase{"DisabledNeverBegins", "box A 0 0; box B 0.5 0; disable B; step; step"},
        ContactCase{"RemovedBeforeStep", "box A 0 0; box B 0.5 0; remove B; step"},
        ContactCase{"RemovedThenReplaced",
                    "box A 0 0; box B 0.5 0; step A-B; remove B; box C 0.5 0; step A-C; step"},
        ContactCase{"LeaveAndComeBack",
                    "box A 0 0; box B 0.5 0; step A-B; move B 3 0; step; move B 0.5 0; step A-B"},
        ContactCase{"TriggerFirst", "box A 0 0 1 1 trigger; box B 0.5 0; step A~B"},
        ContactCase{"TriggerSecond", "box A 0 0; box B 0.5 0 1 1 trigger; step A~B"},
        ContactCase{"BothTriggers", "box A 0 0 1 1 trigger; box B 0 0 1 1 trigger; step A~B"},
        ContactCase{"EdgeToEdgeIsNoContact", "box A 0 0; box B 1 0; box C 0 1; step"},
        ContactCase{"SlightOverlapIsContact", "box A 0 0; box B 0.999 0; step A-B"},
        ContactCase{"CircleAndBox", "circle A 0 0 0.5; box B 1.1 0; step; move B 0.9 0; step A-B"},
        ContactCase{"OrderedByCreation", "box C 0 0; box B 0.2 0; box A 0.4 0; step C-B, C-A, B-A"},
        ContactCase{"GrowByScale", "box A 0 0; box B 1.5 0; step; scale B 3 1; step A-B; step"},
        ContactCase{"GrowByResize", "box A 0 0; box B 1.5 0; step; resize B 3 1; step A-B"},
        ContactCase{"ResizeWhileOverlappingIsNoNewBegin",
                    "box A 0 0; box B 0.5 0; step A-B; resize B 2 2; step; resize B 0.5 0.5; step"},
        // With a dynamic body in the world a step runs the solver; followers behave the same.
        ContactCase{"WhileADynamicBodyExists",
                    "box D 9 9; dynamic D; box A 0 0; box B 3 0; box C 0.3 0; step A-C; "
                    "move B 0.5 0; step A-B, B-C; step; disable C; step; enable C; step A-C, B-C"},
        ContactCase{"DynamicBodyAtRest", "box D 0 0; dynamic D; box A 0.5 0; step D-A; step"},
        ContactCase{"ShrinkApartThenRegrow",
                    "box A 0 0; box B 0.9 0; step A-B; resize B 0.1 0.1; step; resize B 1 1; "
                    "step A-B"},
        ContactCase{"OneEndsAnotherBeginsInOneStep",
                    "box A 0 0; box B 0.5 0; box C 3 0; step A-B; move B 3 0.5; step B-C; "
                    "move B 0.5 0; step A-B"},
        ContactCase{"ManyEndAtOnceAndBeginAgain",
                    "box A 0 0 4 1; box B -1.5 0; box C 0 0; box D 1.5 0; step A-B, A-C, A-D; "
                    "move A 0 5; step; move A 0 0; step A-B, A-C, A-D; step"},
        ContactCase{"RemovingOneKeepsTheOthersInTouch",
                    "box A 0 0 4 1; box B -1.5 0; box C 0 0; box D 1.5 0; step A-B, A-C, A-D; "
                    "remove C; step; move A 0 0.1; step; move A 0 5; step; move A 0 0; "
                    "step A-B, A-D"},
        // Contact filters: a pair meets only when each side's mask holds the other's category.
        ContactCase{"SameCategoryKeptApart",
                    "box A 0 0 c=2 m=4; box B 0.5 0 c=2 m=4; box C 0.2 0 c=4 m=2; step A-C, B-C"},
        ContactCase{"OneSidedMaskIsNotEnough", "box A 0 0 c=2 m=4; box B 0.5 0 c=4 m=1; step"},
        ContactCase{"FilteredInTouchEndsQuietlyAndMeetsAgainWhenAllowed",
                    "box A 0 0; box B 0.5 0; step A-B; filter B 2 2; step; move B 0.4 0; step; "
                    "filter B 1 65535; step A-B; step"},
        ContactCase{"AllowedWhileOverlappingBeginsAtTheNextStep",
                    "box A 0 0 c=2 m=2; box B 3 0; step; move B 0.5 0; step; filter A 1 65535; "
                    "step A-B; step"},
        ContactCase{"RefilteringKeepsThePairsStillAllowed",
                    "box A 0 0 4 1; box B -1 0; box C 1 0; step A-B, A-C; filter C 1 1; step; "
                    "filter B 2 2; step; move A 0 5; step; move A 0 0; step A-C"},
        ContactCase{"FilteredWhileADynamicBodyExists",
                    "box D 9 9; dynamic D; box A 0 0 c=2 m=4; box B 0.5 0 c=2 m=4; box C 0.3 0; "
                    "step; filter C 4 2; step A-C, B-C; step"},
        ContactCase{"DisablingOneKeepsTheOthersInTouch",
                    "box A 0 0 4 1; box B -1.5 0; box C 0 0; box D 1.5 0; step A-B, A-C, A-D; "
                    "disable B; step; move A 0 0.1; step; enable B; step A-B"}),
    [](const ::testing::TestParamInfo<ContactCase>& info) { return info.param.name; });

// Box2D's own sensor test sometimes calls such symmetric, deep overlaps apart far from the
// origin; that must never show as a second begin.
TEST(PhysicsWorld, StayingInsideNeverBeginsTwiceAnywhere) {
    // The large box reaches 2 units from its centre. The inner ones move at most 1.25 along an
    // axis and reach 0.5 further, 1.75 in all, so they stay inside through all 11 x 11 positions,
    // and the total must be one begin for each of the two.
    for (float far : {0.0f, 3.0f, 10.0f, 40.0f, 150.0f}) {
        PhysicsWorld world;
        const ColliderId big = world.Add(Box(4, 4), At(far, far));
        const ColliderId small = world.Add(Box(1, 1), At(far, far));
        ColliderDesc round = Circle(0.5f);
        const ColliderId ball = world.Add(round, At(far, far));
        int begins = 0;
        for (float dx = -1.25f; dx <= 1.25f; dx += 0.25f) {
            for (float dy = -1.25f; dy <= 1.25f; dy += 0.25f) {
                world.SetPose(small, At(far + dx, far + dy));
                world.SetPose(ball, At(far - dy, far + dx));
                // Events between the small box and the ball are left out of the count: the large
                // box was added first and is side a in its own pairs.
                for (const auto& e : world.Step(kDt)) begins += e.a == big ? 1 : 0;
            }
        }
        EXPECT_EQ(begins, 2) << "at " << far;
    }
}

// The same symmetric overlaps, with the inner colliders disabled and enabled again, or
// replaced, between two visits: each comes back with exactly one begin, wherever it sits.
TEST(PhysicsWorld, LeavingAndComingBackFromInsideBeginsOnceAnywhere) {
    for (float far : {0.0f, 10.0f, 40.0f, 150.0f}) {
        PhysicsWorld world;
        const ColliderId big = world.Add(Box(4, 4), At(far, far));
        ColliderId small = world.Add(Box(1, 1), At(far, far));
        const ColliderId ball = world.Add(Circle(0.5f), At(far, far));
        int begins = 0;
        // Captures by reference, so the second call moves the box that has replaced the first one
        // under a new id. Each visit makes 6 x 6 steps, with the inner colliders inside the large
        // box throughout.
        auto visit = [&] {
            for (float dx = -1.25f; dx <= 1.25f; dx += 0.5f) {
                for (float dy = -1.25f; dy <= 1.25f; dy += 0.5f) {
                    world.SetPose(small, At(far + dx, far + dy));
                    world.SetPose(ball, At(far - dy, far + dx));
                    for (const auto& e : world.Step(kDt)) begins += e.a == big ? 1 : 0;
                }
            }
        };
        visit();
        world.SetEnabled(ball, false);
        world.Remove(small);
        // This step runs with the ball disabled and the small box gone, so both contacts are over
        // before the colliders come back. It must add nothing to the count.
        for (const auto& e : world.Step(kDt)) begins += e.a == big ? 1 : 0;
        world.SetEnabled(ball, true);
        small = world.Add(Box(1, 1), At(far, far));
        visit();
        EXPECT_EQ(begins, 4) << "at " << far;
    }
}

TEST(PhysicsWorld, EventOrderFollowsCreationOrderNotAddOrder) {
    PhysicsWorld world;
    const ColliderId late = world.Add(Box(1, 1, 0, 30), At(0, 0));
    const ColliderId early = world.Add(Box(1, 1, 0, 10), At(0.5f, 0));
    const ColliderId middle = world.Add(Box(1, 1, 0, 20), At(0.2f, 0));
    // Creation orders are 10 for early, 20 for middle and 30 for late. Within a pair the lower one
    // is side a, and the pairs are sorted by a and then by b, although late was added first.
    const auto events = world.Step(kDt);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(std::pair(events[0].a, events[0].b), std::pair(early, middle));
    EXPECT_EQ(std::pair(events[1].a, events[1].b), std::pair(early, late));
    EXPECT_EQ(std::pair(events[2].a, events[2].b), std::pair(middle, late));
}

TEST(PhysicsWorld, EventsCarryUserPointersAndGoStaleWhenASideGoes) {
    PhysicsWorld world;
    int ua = 0, ub = 0, uc = 0;
    ColliderDesc d = Box(1, 1);
    // The ints serve as three distinct addresses; their values are never read. The boxes stand 0.3
    // apart, so all three pairs overlap, a and c by 0.4.
    d.user = &ua;
    const ColliderId a = world.Add(d, At(0, 0));
    d.user = &ub;
    const ColliderId b = world.Add(d, At(0.3f, 0));
    d.user = &uc;
    const ColliderId c = world.Add(d, At(0.6f, 0));
    const auto events = world.Step(kDt);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].userA, &ua);
    EXPECT_EQ(events[0].userB, &ub);
    for (const auto& e : events) EXPECT_TRUE(world.IsLive(e));

    // A handler of the first event removes b and disables c: the rest must be skipped.
    world.Remove(b);
    // The list stays as it was when its colliders change, so a caller has to ask IsLive before it
    // delivers an event. With b gone the first event is dead, while a-c holds until c is disabled.
    EXPECT_FALSE(world.IsLive(events[0]));
    EXPECT_TRUE(world.IsLive(events[1]));  // a-c
    world.SetEnabled(c, false);
    EXPECT_FALSE(world.IsLive(events[1]));
    EXPECT_FALSE(world.IsLive(events[2]));
    EXPECT_TRUE(world.Contains(a));
    EXPECT_FALSE(world.Contains(b));
}

// A row of 1 x 1 boxes along +x from the origin; the ray starts inside the first one.
class PhysicsRayCast : public ::testing::Test {
protected:
    void SetUp() override {
        // Left faces are at 1.5 for nearBox, 3 for ignored, 4.5 for farBox and 6 for trigger,
        // which are the distances for a ray from the origin along +x. `ignored` sits on a layer
        // that the default mask leaves out, `trigger` on layer 5 for the mask tests, and offRow
        // three units up, off the row.
        inside = world.Add(Box(1, 1), At(0, 0));
        nearBox = world.Add(Box(1, 1), At(2, 0));
        ignored = world.Add(Box(1, 1, PhysicsWorld::kIgnoreRaycastLayer), At(3.5f, 0));
        farBox = world.Add(Box(1, 1), At(5, 0));
        ColliderDesc t = Box(1, 1, 5);
        t.isTrigger = true;
        trigger = world.Add(t, At(6.5f, 0));
        offRow = world.Add(Box(1, 1), At(2, 3));
    }

    std::vector<ColliderId> Ids(const std::vector<PhysicsWorld::Hit>& hits) {
        std::vector<ColliderId> ids;
        for (const auto& h : hits) ids.push_back(h.id);
        return ids;
    }

    PhysicsWorld world;
    // Zero is what Add returns when it refuses a collider, so an id that was not set can't be
    // mistaken for a real one.
    ColliderId inside = 0, nearBox = 0, ignored = 0, farBox = 0, trigger = 0, offRow = 0;
};

TEST_F(PhysicsRayCast, AllHitsByDistanceWithTheOriginInsideAtZero) {
    const auto hits = world.RayCastAll({0, 0}, {1, 0});
    ASSERT_EQ(Ids(hits), (std::vector<ColliderId>{inside, nearBox, farBox, trigger}));
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point.x, 0.0f);
    EXPECT_NEAR(hits[1].distance, 1.5f, kNear);
    EXPECT_NEAR(hits[1].point.x, 1.5f, kNear);
    EXPECT_NEAR(hits[1].point.y, 0.0f, kNear);
    EXPECT_NEAR(hits[2].distance, 4.5f, kNear);
    EXPECT_NEAR(hits[3].distance, 6.0f, kNear);

    // Up and to the right: enters the box at (2, 3) through its left face at (1.5, 2.7).
    const auto diagonal = world.RayCastAll({0, 1.2f}, {3, 3});
    // The direction (3, 3) is not of unit length, yet the distance comes out in world units: 1.5
    // across and 1.5 up, about 2.12. The row along y = 0 is missed.
    ASSERT_EQ(Ids(diagonal), std::vector<ColliderId>{offRow});
    EXPECT_NEAR(diagonal[0].distance, 1.5f * std::sqrt(2.0f), kNear);
    EXPECT_NEAR(diagonal[0].point.x, 1.5f, kNear);
    EXPECT_NEAR(diagonal[0].point.y, 2.7f, kNear);
}

TEST_F(PhysicsRayCast, FiltersByDistanceDirectionAndMask) {
    struct Case {
        const char* what;
        Vec2f origin, direction;
        float maxDistance;
        uint32_t mask;
        std::vector<ColliderId> expected;
    };
    // `maxDistance` is a limit in world units: 1.4 stops a tenth short of nearBox's face, 0 still
    // finds what holds the origin, and a negative one finds nothing. A direction of zero turns the
    // ray into a test of the origin point. From x = 10 going left the right faces count: 3 to
    // trigger, 4.5 to farBox, 7.5 to nearBox and 9.5 to inside, the row in reverse.
    const std::vector<Case> cases = {
        {"short ray", {0, 0}, {2, 0}, 2.0f, PhysicsWorld::kDefaultRaycastLayers, {inside, nearBox}},
        {"ends just short", {0, 0}, {1, 0}, 1.4f, PhysicsWorld::kDefaultRaycastLayers, {inside}},
        {"backwards",
         {0, 0},
         {-1, 0},
         PhysicsWorld::kInfinity,
         PhysicsWorld::kDefaultRaycastLayers,
         {inside}},
        {"zero direction: what contains the origin",
         {2, 0.2f},
         {0, 0},
         PhysicsWorld::kInfinity,
         PhysicsWorld::kDefaultRaycastLayers,
         {nearBox}},
        {"zero length", {0, 0}, {1, 0}, 0.0f, PhysicsWorld::kDefaultRaycastLayers, {inside}},
        {"layer 5 only", {0, 0}, {1, 0}, PhysicsWorld::kInfinity, 1u << 5, {trigger}},
        {"ignore raycast asked for",
         {0, 0},
         {1, 0},
         PhysicsWorld::kInfinity,
         PhysicsWorld::kAllLayers,
         {inside, nearBox, ignored, farBox, trigger}},
        {"from the farBox side",
         {10, 0},
         {-3, 0},
         PhysicsWorld::kInfinity,
         PhysicsWorld::kDefaultRaycastLayers,
         {trigger, farBox, nearBox, inside}},
        {"negative distance", {0, 0}, {1, 0}, -1.0f, PhysicsWorld::kDefaultRaycastLayers, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(world.RayCastAll(c.origin, c.direction, c.maxDistance, c.mask)), c.expected)
            << c.what;
    }
}

TEST_F(PhysicsRayCast, RemovedAndDisabledAreOutAtOnce) {
    world.Remove(nearBox);
    world.SetEnabled(farBox, false);
    // No step runs between the changes and the ray, so queries can't depend on Step to drop a
    // collider. The disabled box keeps its id and is found again once enabled; the removed one
    // stays gone.
    EXPECT_EQ(Ids(world.RayCastAll({0, 0}, {1, 0})), (std::vector<ColliderId>{inside, trigger}));
    world.SetEnabled(farBox, true);
    EXPECT_EQ(Ids(world.RayCastAll({0, 0}, {1, 0})),
              (std::vector<ColliderId>{inside, farBox, trigger}));
}

// Four identical boxes: equal distances, so only the tie rule orders them.
TEST(PhysicsWorld, TiesByDrawOrderThenCreationOrder) {
    PhysicsWorld world;
    struct Row {
        int drawOrder;
        uint64_t creationOrder;
    };
    // The index of a row is its position in `ids`. The higher draw order goes first, so rows 2 and
    // 1 with 5 lead; within equal draw orders the lower creation order goes first, which gives 2,
    // 1 and then 3, 0.
    const Row rows[] = {{0, 1}, {5, 3}, {5, 2}, {0, 0}};
    std::vector<ColliderId> ids;
    for (const Row& r : rows) {
        ColliderDesc d = Box(1, 1, 0, r.creationOrder);
        d.drawOrder = r.drawOrder;
        ids.push_back(world.Add(d, At(3, 0)));
    }
    const std::vector<ColliderId> expected = {ids[2], ids[1], ids[3], ids[0]};
    std::vector<ColliderId> fromOutside, fromInside;
    for (const auto& h : world.RayCastAll({0, 0}, {1, 0})) fromOutside.push_back(h.id);
    // This ray starts inside all four boxes, so the distances are 0, while the ray from outside
    // meets all four at about 2.5; the tie rule has to give the same order in both.
    for (const auto& h : world.RayCastAll({3, 0}, {1, 0})) fromInside.push_back(h.id);
    EXPECT_EQ(fromOutside, expected);
    EXPECT_EQ(fromInside, expected);
    EXPECT_EQ(world.OverlapPoint({3, 0}), expected);
    EXPECT_EQ(world.OverlapCircle({2, 0}, 1.0f), expected);

    world.SetDrawOrder(ids[0], 9);
    EXPECT_EQ(world.OverlapPoint({3, 0}),
              (std::vector<ColliderId>{ids[0], ids[2], ids[1], ids[3]}));
}

TEST(PhysicsWorld, PointQueryFollowsPoseAngleScaleAndOffset) {
    PhysicsWorld world;
    // A 2 x 0.2 bar turned upright.
    Pose upright = At(0, 0);
    upright.angle = static_cast<float>(M_PI / 2);
    const ColliderId bar = world.Add(Box(2, 0.2f), upright);
    // A unit box offset by (1, 0) in a mirrored, doubled frame: centre (-2, 0), 2 wide.
    ColliderDesc offsetBox = Box(1, 1);
    offsetBox.offset = {1, 0};
    Pose mirrored = At(0, 0);
    mirrored.scale = {-2, 1};
    // It covers x from -3 to -1 and y from -0.5 to 0.5: the points at -2.9 and -3.1 lie on either
    // side of its left edge, and (2, 0) is where its centre would be without the mirror.
    const ColliderId shifted = world.Add(offsetBox, mirrored);
    const ColliderId ignoredLayer =
        world.Add(Box(1, 1, PhysicsWorld::kIgnoreRaycastLayer), At(5, 5));

    struct Case {
        Vec2f p;
        std::vector<ColliderId> expected;
    };
    const Case cases[] = {
        {{0, 0.9f}, {bar}}, {{0.9f, 0}, {}},         {{-2.9f, 0.4f}, {shifted}},
        {{-3.1f, 0}, {}},   {{-1.5f, 0}, {shifted}}, {{2, 0}, {}},
        {{5, 5}, {}},  // the default filter leaves out "Ignore Raycast"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(world.OverlapPoint(c.p), c.expected) << c.p.x << ", " << c.p.y;
    }
    EXPECT_EQ(world.OverlapPoint({5, 5}, PhysicsWorld::kAllLayers),
              std::vector<ColliderId>{ignoredLayer});
    world.SetEnabled(bar, false);
    EXPECT_TRUE(world.OverlapPoint({0, 0.9f}).empty());
}

TEST(PhysicsWorld, CircleOverlapWithAndWithoutMask) {
    PhysicsWorld world;
    const ColliderId reached = world.Add(Box(1, 1), At(1.4f, 0));  // nearBox edge at 0.9
    world.Add(Box(1, 1), At(1.6f, 0));                             // nearBox edge at 1.1
    const ColliderId gameplay = world.Add(Box(1, 1, 3), At(-0.5f, 0));
    const ColliderId round = world.Add(Circle(0.5f), At(0, 1.4f));  // 0.1 deep
    world.Add(Circle(0.5f), At(0, -1.6f));                          // 0.1 away

    EXPECT_EQ(world.OverlapCircle({0, 0}, 1.0f),
              (std::vector<ColliderId>{reached, gameplay, round}));
    EXPECT_EQ(world.OverlapCircle({0, 0}, 1.0f, 1u << 3), std::vector<ColliderId>{gameplay});
    EXPECT_EQ(world.OverlapCircle({0, 0}, 1.0f, ~(1u << 3)),
              (std::vector<ColliderId>{reached, round}));
    // A radius of zero tests the centre as a point: (-0.5, 0) lies in the gameplay box, which
    // covers x from -1 to 0. A negative radius finds nothing.
    EXPECT_EQ(world.OverlapCircle({-0.5f, 0}, 0.0f), std::vector<ColliderId>{gameplay});
    EXPECT_TRUE(world.OverlapCircle({0, 0}, -1.0f).empty());
}

TEST(PhysicsWorld, ResizeTakesEffectInQueriesAtOnce) {
    PhysicsWorld world;
    const ColliderId box = world.Add(Box(1, 1), At(0, 0));
    const ColliderId circle = world.Add(Circle(0.5f), At(10, 0));
    EXPECT_TRUE(world.OverlapPoint({1.4f, 0}).empty());
    world.SetBox(box, {1.2f, 1}, {0.8f, 0});  // spans 0.2 .. 1.4
    EXPECT_EQ(world.OverlapPoint({1.3f, 0}), std::vector<ColliderId>{box});
    EXPECT_TRUE(world.OverlapPoint({0.1f, 0}).empty());
    world.SetCircle(circle, 2.0f, {0, 0});
    EXPECT_EQ(world.OverlapPoint({8.2f, 0}), std::vector<ColliderId>{circle});

    // Scale through the pose: the box doubles about its origin, offset included.
    Pose doubled = At(0, 0);
    doubled.scale = {2, 2};
    world.SetPose(box, doubled);  // spans 0.4 .. 2.8
    EXPECT_EQ(world.OverlapPoint({2.7f, 0}), std::vector<ColliderId>{box});

    // The wrong kind is refused and logged, the shape kept.
    Log::ClearHistory();
    world.SetCircle(box, 5.0f, {0, 0});
    EXPECT_TRUE(Log::Contains("not a circle"));
    // Had the radius of 5 been taken, the point (-1, 0) would be covered; the doubled box begins
    // at 0.4.
    EXPECT_TRUE(world.OverlapPoint({-1, 0}).empty());
}

TEST(PhysicsWorld, DynamicBodyLaunchedByAForceThenFalls) {
    PhysicsWorld world;
    world.SetGravity({0, -10});
    const ColliderId coin = world.Add(Circle(0.1f), At(0, 10));
    const ColliderId still = world.Add(Box(1, 1), At(5, 10));
    // Mass 2, gravity scale 1. Gravity takes 10/60 = 1/6 from the vertical speed in the same step
    // in which the force adds 1/2, so the first step ends at 1/3, where the formulas below start.
    world.MakeDynamic(coin, 2.0f, 1.0f);
    EXPECT_TRUE(world.IsDynamic(coin));
    // A force, not an impulse: it acts over one step, dv = F dt / m = (1/6, 1/2).
    world.ApplyForce(coin, {20, 60});

    std::vector<Pose> poses;
    for (int i = 0; i < 120; ++i) {
        world.Step(kDt);
        poses.push_back(world.GetPose(coin));
    }
    // x: one sixth of a unit per second, constant after the launch step.
    for (size_t i = 1; i < poses.size(); ++i) {
        EXPECT_GT(poses[i].position.x, poses[i - 1].position.x) << i;
    }
    EXPECT_NEAR(poses.back().position.x, 120 * kDt / 6, 1e-3f);
    // y: up while the launch lasts, then down for good. Apex at vy = 1/3 - k/6 = 0, k = 2 steps.
    EXPECT_GT(poses[0].position.y, 10.0f);
    EXPECT_GT(poses[1].position.y, poses[0].position.y);
    // The third step has a vertical speed of 0, so poses[2] equals poses[1] up to rounding, and
    // the strict fall is checked from poses[3] on.
    for (size_t i = 3; i < poses.size(); ++i) {
        EXPECT_LT(poses[i].position.y, poses[i - 1].position.y) << i;
    }
    // Semi-implicit Euler: y = 10 + dt * sum(1/3 - (k - 1) / 6), k = 1..120.
    const float expected = 10.0f + kDt * (120.0f / 3 - 120.0f * 119.0f / 2 / 6);
    EXPECT_NEAR(poses.back().position.y, expected, 1e-2f);
    EXPECT_EQ(poses.back().angle, 0.0f);
    // Followers ignore gravity.
    EXPECT_EQ(world.GetPose(still).position.y, 10.0f);

    world.MakeFollower(coin);
    const Pose rest = world.GetPose(coin);
    for (int i = 0; i < 10; ++i) world.Step(kDt);
    EXPECT_EQ(world.GetPose(coin).position.y, rest.position.y);
    Log::ClearHistory();
    world.ApplyForce(coin, {0, 100});
    EXPECT_TRUE(Log::Contains("not dynamic"));
}

// The contact of a falling body belongs to the step that moved it into the other collider.
TEST(PhysicsWorld, FallingBodyBeginsContactInTheStepThatReachesTheFloor) {
    PhysicsWorld world;
    world.SetGravity({0, -10});
    const ColliderId floor = world.Add(Box(10, 1), At(0, -0.5f));  // top at 0
    const ColliderId ball = world.Add(Circle(0.25f), At(0, 1));
    world.MakeDynamic(ball, 1.0f, 1.0f);
    // Step k lowers the ball by k / 360, so k steps lower it by k(k + 1) / 720. Its underside
    // starts at 0.75 and is at about 0.047 after 22 steps and at -0.017 after 23, well within the
    // 120 allowed.
    for (int i = 0; i < 120; ++i) {
        const float before = world.GetPose(ball).position.y;
        const auto events = world.Step(kDt);
        const float after = world.GetPose(ball).position.y;
        if (!events.empty()) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].a, floor);
            EXPECT_EQ(events[0].b, ball);
            // The ball's underside is above the floor's top before the reporting step and below it
            // after; an event one step late would find it under the top already at the start.
            EXPECT_GT(before - 0.25f, 0.0f);
            EXPECT_LT(after - 0.25f, 0.0f);
            return;
        }
    }
    FAIL() << "the ball never reached the floor";
}

TEST(PhysicsWorld, PosesAndShapesPastTheLimitAreClampedAndLoggedNeverFatal) {
    // Finite, but beyond what Box2D holds once scaled to its units.
    constexpr float kHuge = 1e38f;
    constexpr float kLimit = PhysicsWorld::kMaxCoordinate;
    Pose hugeScale = At(0, 0);
    hugeScale.scale = {kHuge, -kHuge};
    ColliderDesc hugeOffset = Box(1, 1);
    hugeOffset.offset = {kHuge, kHuge};
    ColliderDesc hugeCircle = Box(1, 1);
    hugeCircle.shape = ColliderDesc::Shape::Circle;
    hugeCircle.radius = kHuge;
    struct Case {
        const char* what;
        ColliderDesc desc;
        Pose pose;
        Vec2f inside;  // a point the clamped collider covers
    } cases[] = {
        {"position", Box(1, 1), At(kHuge, -kHuge), {kLimit, -kLimit}},
        {"size", Box(kHuge, kHuge), At(0, 0), {kLimit * 0.9f, 0}},
        {"scale", Box(1, 1), hugeScale, {0, kLimit * 0.9f}},
        {"offset", hugeOffset, At(0, 0), {kLimit, kLimit}},
        {"radius", hugeCircle, At(0, 0), {kLimit * 0.5f, kLimit * 0.5f}},
    };
    // Each case looks at a point that the collider must still cover after clamping. For the radius
    // it is half the limit on both axes, about 0.71 of the limit from the centre and so inside the
    // circle; the size and scale cases use 0.9 of the limit to keep off the edge.
    for (const Case& c : cases) {
        PhysicsWorld world;
        Log::ClearHistory();
        const ColliderId id = world.Add(c.desc, c.pose);
        ASSERT_NE(id, 0u) << c.what;
        EXPECT_TRUE(Log::Contains("reaches past 1000000 world units; clamped there")) << c.what;
        world.Step(kDt);
        EXPECT_EQ(world.OverlapPoint(c.inside), std::vector<ColliderId>{id}) << c.what;
    }

    // Moved out there, a collider is logged once, leaves its neighbour and queries from out
    // there find nothing.
    PhysicsWorld world;
    const ColliderId mover = world.Add(Box(1, 1), At(0, 0));
    world.Add(Box(1, 1), At(0.5f, 0));
    EXPECT_EQ(world.Step(kDt).size(), 1u);
    // Cleared after the first contact, so the count below covers just the three identical moves,
    // which must give one line between them and not one each.
    Log::ClearHistory();
    for (int i = 0; i < 3; ++i) {
        world.SetPose(mover, At(kHuge, kHuge));
        world.Step(kDt);
    }
    EXPECT_EQ(std::count_if(Log::History().begin(), Log::History().end(),
                            [](const std::string& line) {
                                return line.find("clamped") != std::string::npos;
                            }),
              1);
    // The mover has left the origin. Its neighbour covers x from 0 to 1 before the shrink by the
    // touch tolerance, so (0, 0) falls just outside it as well.
    EXPECT_TRUE(world.OverlapPoint({0, 0}).empty());
    EXPECT_TRUE(world.OverlapPoint({kHuge, kHuge}).empty());
    EXPECT_TRUE(world.RayCastAll({kHuge, 0}, {-1, 0}).empty());
    EXPECT_TRUE(world.OverlapCircle({kHuge, 0}, kHuge).empty());
    world.SetPose(mover, At(0, 0));
    EXPECT_EQ(world.Step(kDt).size(), 1u);  // back in reach, it begins a contact again
}

TEST(PhysicsWorld, MisuseIsLoggedNotFatal) {
    PhysicsWorld world;
    Log::ClearHistory();
    const ColliderId none = world.Add(Box(NAN, 1), At(0, 0));
    EXPECT_EQ(none, 0u);
    EXPECT_TRUE(Log::Contains("non-finite"));

    const ColliderId id = world.Add(Box(1, 1, 40), At(0, 0));
    EXPECT_TRUE(Log::Contains("outside 0..31"));
    EXPECT_EQ(world.OverlapPoint({0, 0}), std::vector<ColliderId>{id});  // on layer 0
    world.SetPose(id, At(INFINITY, 0));
    EXPECT_EQ(world.GetPose(id).position.x, 0.0f);

    world.Remove(id);
    // A second Remove of the same id and a Remove of 0 have nothing to act on, and the calls that
    // follow still work.
    world.Remove(id);
    world.Remove(0);
    Log::ClearHistory();
    // The id is dead from here on. Changes through it are logged and have no effect, and reads
    // give neutral answers: not enabled, no user pointer.
    world.SetPose(id, At(1, 1));
    world.SetEnabled(id, true);
    EXPECT_TRUE(Log::Contains("SetPose: no collider"));
    EXPECT_FALSE(world.IsEnabled(id));
    EXPECT_EQ(world.GetUser(id), nullptr);
    EXPECT_EQ(world.ColliderCount(), 0u);
    EXPECT_TRUE(world.Step(NAN).empty());

    // Zero-sized and zero-scaled colliders stay usable.
    const ColliderId flat = world.Add(Box(0, 0), At(0, 0));
    Pose squashed = At(1, 0);
    squashed.scale = {0, 0};
    const ColliderId squash = world.Add(Box(1, 1), squashed);
    EXPECT_TRUE(world.Step(kDt).empty());
    EXPECT_TRUE(world.RayCastAll({-1, 0}, {1, 0}).size() == 2u);
    world.Remove(flat);
    world.Remove(squash);
}

}  // namespace
}  // namespace vex
