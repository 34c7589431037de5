#include "engine/physics/PhysicsModule.h"
#include "engine/EngineFixture.h"

namespace vex::test {
namespace {

// Writes "receiver<kind>other" for every contact its object receives.
class ContactLog : public Component {
public:
    const char* TypeName() const override { return "ContactLog"; }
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

TEST_F(Colliders, AnObjectMarkedForDestructionTakesPartInNothing) {
    Box("A", {0, 0});
    GameObject* b = Box("B", {3, 0});
    Frames(1);
    b->transform.SetLocalPosition({0, 0});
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
    ignored->GetComponent<BoxCollider2D>()->Rebuild();
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.object->name);
    EXPECT_THAT(names, ElementsAre("Inside", "Near", "Far"));
    EXPECT_FLOAT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].distance, 1.5f, 1e-3);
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
