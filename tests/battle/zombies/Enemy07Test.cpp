#include "battle/zombies/Enemy07.h"
#include "battle/zombies/HitProbe.h"
#include "battle/zombies/ZombieFixture.h"
#include "engine/physics/Collider2D.h"

namespace vex::test {
namespace {

// The game's bloater on a field in design pixels, with a hub for its countdown.
class Bloater : public Zombies {
protected:
    Bloater() {
        world().CreateObject("Hub")->AddComponent<Master>();
        enemies->listEnemyData = {Kind("07", 150, 8, 30, 30, "3")};
    }
    Enemy07* Spawn07() { return static_cast<Enemy07*>(SpawnShipped("07", 1000)); }
    // A unit next to it but out of its reach (behind it), so that it only walks.
    HitProbe* Neighbour(float x) { return UnitAt(x, 0, PixelField())->AddComponent<HitProbe>(); }
};

TEST_F(Bloater, DropsItsCoinsAtOnceAndBurstsPointEightAfterItsDeathClip) {
    Enemy07* z = Spawn07();
    HitProbe* near = Neighbour(1060);
    HitProbe* far = Neighbour(1200);
    Handle<GameObject> zombie(z->gameObject());
    Seconds(0.3);
    z->GetFreeze(10);
    z->GetHit(1000, false);
    Seconds(0.05);
    ASSERT_TRUE(z->action.Dead);
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(QuestDataController::GetCurrentProgressValue("01"), 1);
    EXPECT_EQ(z->gameObject()->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_FALSE(z->healthBar->gameObject()->ActiveSelf());
    EXPECT_FALSE(z->freezeEffect->gameObject()->ActiveSelf());
    EXPECT_TRUE(z->general->ActiveSelf()) << "it keeps its overlay";
    // 0.7 s of death, then 0.8 s of countdown.
    Seconds(1.4);
    EXPECT_FALSE(z->explosion->ActiveSelf());
    EXPECT_TRUE(z->spriteRenderer->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(z->spriteRenderer->color.a, 1) << "no fade";
    Seconds(0.15);
    EXPECT_TRUE(z->explosion->ActiveSelf());
    EXPECT_FALSE(z->spriteRenderer->gameObject()->ActiveSelf());
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_EQ(near->hits[0], "Explosion");
    EXPECT_TRUE(far->hits.empty()) << "out of the blast";
    Seconds(0.55);
    ASSERT_NE(zombie, nullptr) << "the blast's twelve frames";
    Seconds(0.1);
    EXPECT_EQ(zombie, nullptr);
    EXPECT_EQ(near->hits.size(), 1u);
    EXPECT_EQ(Coins(), 3);
}

TEST_F(Bloater, ABloaterGoneDuringItsCountdownBurstsNothing) {
    Enemy07* z = Spawn07();
    HitProbe* near = Neighbour(1060);
    Seconds(0.3);
    z->GetHit(1000, false);
    Seconds(0.9);  // its death clip has ended: the countdown runs on the hub
    world().Destroy(z->gameObject());
    Seconds(1.5);
    EXPECT_TRUE(near->hits.empty());
}

TEST_F(Bloater, ATemplateWithoutTheBlastFailsAtWake) {
    const std::string failure = WakeFailure(R"(<Object name="Enemy_07" tag="Enemy">
      <Enemy07 enemyID="07"/>
      <Object name="Sprite"><SpriteRenderer/><Animator states="Walk=Animations/T/Walk"/></Object>
      <Object name="Weapon" tag="WeaponEnemy"/>
    </Object>)");
    EXPECT_NE(failure.find("Explosion"), std::string::npos) << failure;
}

}  // namespace
}  // namespace vex::test
