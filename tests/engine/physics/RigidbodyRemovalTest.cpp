/*
 * Checks that destroying a body in mid-fall stops its object where it is, while the collider left
 * behind still follows the transform and answers point queries.
 */
#include "engine/EngineFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/scene/World.h"

namespace vex::test {
namespace {

class BodyRemoval : public EngineTest {
protected:
    BodyRemoval() : EngineTest(0.02) { PhysicsModule::Install(engine); }
};

TEST_F(BodyRemoval, RemovingTheBodyLeavesTheObjectWhereItIsFollowingItsTransform) {
    GameObject* o = world().CreateObject("Falling");
    o->AddComponent<BoxCollider2D>();
    auto* body = o->AddComponent<Rigidbody2D>();
    Frames(10);
    const float fallen = o->transform.Position().y;
    // Guards the equality below: an object that had never fallen would pass that check too.
    ASSERT_LT(fallen, -0.05f);
    world().Destroy(body);
    Frames(10);
    EXPECT_FLOAT_EQ(o->transform.Position().y, fallen);
    o->transform.SetPosition({2, 1, 0});
    Frames(2);
    EXPECT_EQ(o->transform.Position(), (Vec3{2, 1, 0}));
    EXPECT_NE(Physics2D::OverlapPoint({2, 1}), nullptr) << "its collider moved with it";
}

}  // namespace
}  // namespace vex::test
