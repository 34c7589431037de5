#include "battle/zombies/Enemy05.h"
#include "battle/zombies/HitProbe.h"
#include "battle/zombies/ZombieFixture.h"
#include "engine/physics/Collider2D.h"

namespace vex::test {
namespace {

// The game's rock thrower on a field in design pixels, its first throw made at the first
// attack decision, 0.2 s after its start.
class RockThrower : public Zombies {
protected:
    RockThrower() {
        world().CreateObject("Hub")->AddComponent<Master>();  // runs the rock's frames
        enemies->listEnemyData = {Kind("05", 80, 8, 25, 60, "1")};
    }
    Enemy05* Thrower(float x) { return static_cast<Enemy05*>(SpawnShipped("05", x)); }
    // A unit's stand-in `distance` design pixels ahead of x 1000, with a probe for hits.
    HitProbe* TargetAhead(float distance) {
        GameObject* unit = UnitAt(1000 - distance, 0, PixelField());
        return unit->AddComponent<HitProbe>();
    }
    bool RockShown(const Enemy05* z) const { return z->rockCollider->ActiveSelf(); }
    float RockX(const Enemy05* z) const { return z->rockCollider->transform.LocalPosition().x; }
};

TEST_F(RockThrower, WakesWithTheRockHiddenAtItsStartAndItsPictureRidingOnIt) {
    Enemy05* z = Thrower(1000);
    ASSERT_NE(z->rockCollider, nullptr);
    EXPECT_EQ(z->rockCollider->Parent(), z->gameObject()) << "a hit box of the zombie's own";
    EXPECT_EQ(z->rockCollider->tag, "WeaponEnemy");
    EXPECT_FALSE(RockShown(z));
    EXPECT_EQ(z->rockStartPosition, z->rockCollider->transform.LocalPosition());
    EXPECT_EQ(z->weapon->Parent(), z->rockCollider.Get());
    EXPECT_EQ(z->weapon->GetComponent<Collider2D>(), nullptr) << "the picture strikes nothing";
}

TEST_F(RockThrower, ARockFliesFromPointThreeAndIsTakenBackAfterItsLastFrame) {
    Enemy05* z = Thrower(1000);
    TargetAhead(150);
    Frames(1);
    Seconds(0.2);  // the first decision: the attack begins
    ASSERT_TRUE(z->status.IsAttacking);
    Seconds(0.28);
    EXPECT_FALSE(RockShown(z)) << "0.28 s into the attack";
    Seconds(0.04);
    ASSERT_TRUE(RockShown(z)) << "0.32 s into the attack";
    EXPECT_TRUE(z->weapon->ActiveInHierarchy());
    Seconds(0.35);  // 0.67 s: flying left, 200 px in 0.7 s
    EXPECT_LT(RockX(z), z->rockStartPosition.x - 80);
    EXPECT_TRUE(z->status.IsAttacking) << "the clip ended, the rock still flies";
    Seconds(0.12);  // 0.79 s
    EXPECT_TRUE(RockShown(z));
    Seconds(0.1);  // 0.89 s: 0.2 s after the last of the six frames, each a whole frame late
    EXPECT_FALSE(RockShown(z));
    EXPECT_FALSE(z->weapon->ActiveSelf());
    EXPECT_FALSE(z->status.IsAttacking);
}

TEST_F(RockThrower, TheRockStrikesAUnitAnywhereWithinItsReachOnce) {
    struct Case {
        float distance;
    };
    // Range 60 reaches 216 px; the rock's box leaves the hand at 40 px.
    for (Case c : {Case{90}, Case{150}, Case{210}}) {
        Enemy05* z = Thrower(1000);
        HitProbe* probe = TargetAhead(c.distance);
        Seconds(1.1);
        ASSERT_EQ(probe->hits.size(), 1u) << c.distance;
        EXPECT_EQ(probe->hits[0], "WeaponCollier") << c.distance;
        world().Destroy(z->gameObject());
        world().Destroy(probe->gameObject());
        lanes->listLanes[1].clear();
        Frames(1);
    }
}

TEST_F(RockThrower, NoRockIsThrownWhenTheTargetIsGoneAndItWalksOn) {
    Enemy05* z = Thrower(1000);
    HitProbe* probe = TargetAhead(150);
    Frames(1);
    Seconds(0.22);
    ASSERT_TRUE(z->status.IsAttacking);
    world().Destroy(probe->gameObject());
    lanes->listLanes[1].clear();
    Seconds(0.35);  // the next decision found no one; the throw came after it
    EXPECT_FALSE(RockShown(z));
    EXPECT_FALSE(z->status.IsAttacking);
    Seconds(0.5);
    EXPECT_TRUE(z->action.Walk);
}

TEST_F(RockThrower, EveryThrowStartsFromTheHandAgain) {
    Enemy05* z = Thrower(1000);
    TargetAhead(150);
    Seconds(1.3);  // the first rock is back and hidden; its flight's tween has carried it on
    ASSERT_FALSE(RockShown(z));
    EXPECT_LT(RockX(z), z->rockStartPosition.x - 150);
    int frames = 0;
    while (!z->status.IsAttacking && frames++ < 600) Frames(1);  // the countdown's next throw
    ASSERT_TRUE(z->status.IsAttacking);
    Seconds(0.35);
    ASSERT_TRUE(RockShown(z));
    EXPECT_LT(RockX(z), z->rockStartPosition.x);
    EXPECT_GT(RockX(z), z->rockStartPosition.x - 40) << "from the hand, not from where it was";
}

TEST_F(RockThrower, ATemplateWithoutTheRockFailsAtWake) {
    const std::string failure = WakeFailure(R"(<Object name="Enemy_05" tag="Enemy">
      <Enemy05 enemyID="05"/>
      <Object name="Sprite"><SpriteRenderer/><Animator states="Walk=Animations/T/Walk"/></Object>
      <Object name="Weapon"/>
    </Object>)");
    EXPECT_NE(failure.find("WeaponCollier"), std::string::npos) << failure;
}

}  // namespace
}  // namespace vex::test
