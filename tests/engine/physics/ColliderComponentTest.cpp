/*
 * Drives the collider and rigid body components through a running engine and checks which contacts
 * game objects are told about and what the Physics2D queries answer. The fixture installs the
 * physics module and builds boxes that carry a logging component, whose enter handlers append
 * lines to a trace. A test changes objects, runs frames, and reads the lines with TakeTrace, which
 * also empties the trace, so a later check sees just what began since the last one. Several
 * queries are made with no frame in between, to show that a change counts at once.
 */
#include <functional>

#include "engine/physics/PhysicsModule.h"
#include "engine/EngineFixture.h"

namespace vex::test {
namespace {

// Writes "receiver<kind>other" for every contact its object receives.
class ContactLog : public Component {
public:
    VEX_COMPONENT(ContactLog)
    void OnTriggerEnter2D(GameObject* other) override {
        Trace().push_back(gameObject()->name + " trigger " + (other ? other->name : "none"));
    }
    void OnCollisionEnter2D(GameObject* other) override {
        Trace().push_back(gameObject()->name + " collision " + (other ? other->name : "none"));
    }
};

class Colliders : public EngineTest {
protected:
    Colliders() : physics(PhysicsModule::Install(engine)) {}
    // The collider gets its size and trigger flag before a frame runs, so no step sees it with the
    // defaults of the component. The box is centred on `at`: a 1 x 1 box at (3, 0) covers x from
    // 2.5 to 3.5.
    GameObject* Box(const char* name, Vec2 at, bool trigger = false, Vec2 size = {1, 1}) {
        GameObject* o = world().CreateObject(name);
        o->transform.SetLocalPosition(at);
        auto* c = o->AddComponent<BoxCollider2D>();
        c->SetTrigger(trigger);
        c->SetSize(size);
        o->AddComponent<ContactLog>();
        return o;
    }
    PhysicsModule& physics;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(Colliders, MovingIntoEachOtherBeginsOneContactOnBothSides) {
    Box("A", {0, 0});
    GameObject* b = Box("B", {3, 0});
    Frames(2);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    b->transform.SetLocalPosition({0.5f, 0});
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("A collision B", "B collision A"));
    Frames(3);  // staying inside begins nothing new
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(Colliders, EitherSideATriggerMakesBothTriggerEnter) {
    Box("A", {0, 0}, true);
    Box("B", {0.2f, 0});
    Frames(1);  // created overlapping: begins at the first step
    EXPECT_THAT(TakeTrace(), ElementsAre("A trigger B", "B trigger A"));
}

TEST_F(Colliders, DisablingEndsAtOnceAndEnablingWhileOverlappingBeginsAgain) {
    Box("A", {0, 0});
    GameObject* b = Box("B", {0.2f, 0});
    Frames(1);
    TakeTrace();
    auto* collider = b->GetComponent<BoxCollider2D>();
    collider->SetEnabled(false);
    // B covers x from -0.3 to 0.7 and A ends at 0.5, so 0.6 lies in B alone and a null answer
    // shows that B is gone.
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), nullptr);  // out of queries at once
    Frames(1);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    collider->SetEnabled(true);
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("A collision B", "B collision A"));
    b->SetActive(false);  // hiding is disabling
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), nullptr);
    b->SetActive(true);
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("A collision B", "B collision A"));
}

// The game's filter reaches the colliders already in the world at once and every one that joins
// later; taking it away lets everything meet again.
TEST_F(Colliders, AContactFilterAppliesToPresentAndLaterCollidersUntilTakenAway) {
    Box("Keep A", {0, 0});
    Box("Quiet B", {0.2f, 0});
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("Keep A collision Quiet B", "Quiet B collision Keep A"));
    // A box with {2, 0} meets nobody, not even another Quiet one, while {1, 1} meets {1, 1}. The
    // choice is made by the start of the object's name, so Quiet C and Keep D, created afterwards,
    // are sorted in the same way as the first two.
    physics.SetContactFilter([](const GameObject& o) {
        return o.name.rfind("Quiet", 0) == 0 ? PhysicsModule::ContactFilter{2, 0}
                                             : PhysicsModule::ContactFilter{1, 1};
    });
    Box("Quiet C", {0.1f, 0});
    Box("Keep D", {-0.1f, 0});
    Frames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("Keep A collision Keep D", "Keep D collision Keep A"));
    // Keep A and Keep D stay in touch throughout, so they are not told again: six overlapping
    // pairs less that one leave five, with two lines for each.
    physics.SetContactFilter(nullptr);
    Frames(1);
    EXPECT_THAT(TakeTrace(), ::testing::UnorderedElementsAre(
                                 "Keep A collision Quiet B", "Quiet B collision Keep A",
                                 "Keep A collision Quiet C", "Quiet C collision Keep A",
                                 "Quiet B collision Quiet C", "Quiet C collision Quiet B",
                                 "Quiet B collision Keep D", "Keep D collision Quiet B",
                                 "Quiet C collision Keep D", "Keep D collision Quiet C"));
}

TEST_F(Colliders, AnObjectMarkedForDestructionTakesPartInNothing) {
    Box("A", {0, 0});
    GameObject* b = Box("B", {3, 0});
    Frames(1);
    b->transform.SetLocalPosition({0, 0});
    // B is marked after its move and before a frame has run. The circle must find A alone, and the
    // next step must not begin the contact that B's new position would give.
    world().Destroy(b);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f).size(), 1u);
    Frames(1);
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(Colliders, AChildMovedOutOfADestroyedParentTakesPartAgain) {
    GameObject* parent = world().CreateObject("Parent");
    GameObject* child = Box("Child", {0, 0});
    child->SetParent(parent);
    Frames(1);
    world().Destroy(parent);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.1f).empty());
    // Detaching the child before the next frame takes it out of its parent's destruction, and the
    // query finds it again at once. The later contact with Other shows that it outlived that frame
    // and is still told about contacts.
    child->SetParent(nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f).size(), 1u);
    Frames(1);
    Box("Other", {0.2f, 0});
    Frames(1);
    EXPECT_THAT(TakeTrace(),
                ::testing::UnorderedElementsAre("Child collision Other", "Other collision Child"));
}

TEST_F(Colliders, AnObjectDestroyedDetachedFromAnInactiveParentNeverJoinsTheWorld) {
    GameObject* parent = world().CreateObject("Parent");
    parent->SetActive(false);
    GameObject* child = Box("Child", {0, 0});
    child->SetParent(parent);
    // Leaving an inactive parent would make the child active again, so the destruction has to keep
    // its collider out. Other is placed 0.2 away, where a collider that came back would start a
    // contact.
    world().DestroyDetached(child);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.1f).empty());
    Box("Other", {0.2f, 0});
    Frames(1);
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(Colliders, ATimeScaleOfZeroStepsNothing) {
    Box("A", {0, 0});
    Box("B", {0.3f, 0});
    Time::SetTimeScale(0);
    Frames(3);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(TakeTrace().size(), 2u);
}

TEST_F(Colliders, RaycastOrderIncludesTheColliderHoldingTheOrigin) {
    Box("Far", {5, 0});
    Box("Near", {2, 0});
    Box("Inside", {0, 0});
    GameObject* ignored = Box("Ignored", {3, 0});
    ignored->layer = Layers::IgnoreRaycast;
    // Rebuild follows the change of layer so that the collider is made again with it. The box
    // stands at x = 3, between Near and Far, where a ray that took no notice of layers would list
    // it.
    ignored->GetComponent<BoxCollider2D>()->Rebuild();
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.object->name);
    EXPECT_THAT(names, ElementsAre("Inside", "Near", "Far"));
    EXPECT_FLOAT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].distance, 1.5f, 1e-3);
}

TEST_F(Colliders, AMirroredObjectIsHitWhereItsOffsetColliderIsDrawn) {
    // Offset one unit to the right, then flipped: the collider sits left of the object, where
    // its drawing and its tap point are, for either axis, rotated or not.
    struct Case {
        Vec3 scale;
        float rotation;
        Vec2 offset;
        Vec2 expected;  // where the collider's centre lands
    } cases[] = {
        {{-1, 1, 1}, 0, {1, 0}, {-1, 0}},
        {{1, -2, 1}, 0, {0, 1}, {0, -2}},
        {{-1, 1, 1}, 90, {1, 0}, {0, -1}},
    };
    // The centre lands at the offset times the scale, then turned. In the third case the mirror
    // makes (1, 0) into (-1, 0) and the turn of 90 degrees makes that (0, -1); in the second, (0,
    // 1) times -2 gives (0, -2).
    for (const Case& c : cases) {
        GameObject* flipped = Box("Flipped", {0, 0}, false, {0.5f, 0.5f});
        flipped->transform.SetLocalScale(c.scale);
        flipped->transform.SetLocalRotation(c.rotation);
        auto* box = flipped->GetComponent<BoxCollider2D>();
        box->SetOffset(c.offset);
        Box("Where it is drawn", c.expected, false, {0.2f, 0.2f});
        // The two probes are at least two units apart, on opposite sides of the object, so the
        // flipped box, at most one unit long, can touch one of them but not both.
        Box("Where it is not", c.expected * -1.0f, false, {0.2f, 0.2f});
        Frames(1);
        EXPECT_THAT(TakeTrace(), ElementsAre("Flipped collision Where it is drawn",
                                             "Where it is drawn collision Flipped"))
            << c.scale.x << " " << c.scale.y << " " << c.rotation;
        EXPECT_NEAR((box->WorldCenter() - c.expected).x, 0, 1e-5);
        EXPECT_NEAR((box->WorldCenter() - c.expected).y, 0, 1e-5);
        ASSERT_NE(Physics2D::OverlapPoint(c.expected), nullptr);
        EXPECT_EQ(Physics2D::OverlapPoint(c.expected)->gameObject(), flipped);
        for (GameObject* o :
             {flipped, world().Find("Where it is drawn"), world().Find("Where it is not")})
            world().Destroy(o);
        // The frame runs before the next case so that the destroyed boxes are gone when new ones
        // with the same names are made.
        Frames(1);
    }
}

TEST_F(Colliders, CircleOverlapWithAndWithoutAMask) {
    GameObject* a = Box("A", {0, 0});
    a->layer = Layers::Gameplay;
    a->GetComponent<BoxCollider2D>()->Rebuild();
    Box("B", {1.2f, 0});
    Box("Away", {10, 0});
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.5f, 0}, 1).size(), 2u);
    auto gameplay = Physics2D::OverlapCircleAll({0.5f, 0}, 1, 1u << Layers::Gameplay);
    ASSERT_EQ(gameplay.size(), 1u);
    EXPECT_EQ(gameplay[0]->gameObject(), a);
}

TEST_F(Colliders, ARigidBodyTakesAForceThenFallsUnderGravity) {
    physics.world.SetGravity({0, -10});
    GameObject* coin = Box("Coin", {0, 0}, true, {0.2f, 0.2f});
    auto* body = coin->AddComponent<Rigidbody2D>();
    Frames(1);  // Start makes it a real body
    // The force waits for that frame, since there is no real body to push before it.
    body->AddForce({0, 300});
    std::vector<float> heights;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        heights.push_back(coin->transform.Position().y);
    }
    auto peak = std::max_element(heights.begin(), heights.end());
    EXPECT_GT(*peak, 0.1f);
    EXPECT_GT(peak - heights.begin(), 0);
    EXPECT_LT(heights.back(), *peak);  // coming down again
}

}  // namespace
}  // namespace vex::test

namespace vex::test {
namespace {

// Colliders are posed again only when something moved them; every way of moving an object
// (itself, an ancestor's position, rotation or scale, a new parent, a world position) must
// still reach the world by the next step.
TEST_F(Colliders, EveryWayOfMovingAnObjectReachesItsCollider) {
    GameObject* grandparent = world().CreateObject("Grandparent");
    GameObject* parent = world().CreateObject("Parent", grandparent);
    GameObject* child = Box("Child", {1, 0});
    child->SetParent(parent);
    GameObject* elsewhere = world().CreateObject("Elsewhere");
    elsewhere->transform.SetLocalPosition({5, 5, 0});
    // The id is read once and used after all the moves, so the test relies on a move posing the
    // same collider and not replacing it.
    const ColliderId id = child->GetComponent<BoxCollider2D>()->Id();
    struct Case {
        const char* name;
        std::function<void()> move;
    } cases[] = {
        {"still", [] {}},
        {"itself", [&] { child->transform.SetLocalPosition({2, 0, 0}); }},
        {"its parent", [&] { parent->transform.SetLocalPosition({0, 1, 0}); }},
        {"its grandparent turns", [&] { grandparent->transform.SetLocalRotation(90); }},
        {"its grandparent grows", [&] { grandparent->transform.SetLocalScale({2, 2, 1}); }},
        // Its own change the latest along both chains: the parent alone must count.
        {"itself again", [&] { child->transform.SetLocalPosition({1, 0, 0}); }},
        {"a new parent", [&] { child->SetParent(elsewhere); }},
        {"a world position", [&] { child->transform.SetPosition({-3, -2, 0}); }},
    };
    // The moves add up from case to case. The child is at (2, 0) after its own move, at (2, 1)
    // with its parent's, at (-1, 2) once the grandparent has turned by 90 degrees, and at (-2, 4)
    // once it has doubled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.move();
        Frames(1);
        // PoseOf works from the object, while GetPose reads what the physics world holds; they
        // agree only if the move was passed on during the frame.
        const Pose expected = PhysicsModule::PoseOf(*child);
        const Pose actual = physics.world.GetPose(id);
        EXPECT_FLOAT_EQ(actual.position.x, expected.position.x);
        EXPECT_FLOAT_EQ(actual.position.y, expected.position.y);
        EXPECT_FLOAT_EQ(actual.angle, expected.angle);
        EXPECT_FLOAT_EQ(actual.scale.x, expected.scale.x);
    }
}

// Draw orders are read when a query needs them: a change made during the frame decides the
// tie of the next query.
TEST_F(Colliders, QueryTiesFollowTheDrawOrderAtTheTimeOfTheQuery) {
    Box("Low", {0, 0});
    Box("High", {0, 0});
    int lowOrder = 1, highOrder = 2;
    // The callback reads both variables by reference, so assigning lowOrder is the whole change
    // and no collider is told. At 1 against 2 High wins the tie, at 3 against 2 Low does.
    physics.drawOrderOf = [&](GameObject& o) { return o.name == "Low" ? lowOrder : highOrder; };
    Frames(1);
    ASSERT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject()->name, "High");
    lowOrder = 3;
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject()->name, "Low");
}

}  // namespace
}  // namespace vex::test
