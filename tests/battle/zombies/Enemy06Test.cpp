#include "battle/zombies/Enemy06.h"
#include "battle/zombies/HitProbe.h"
#include "battle/zombies/ZombieFixture.h"
#include "engine/physics/Collider2D.h"

namespace vex::test {
namespace {

// The game's bomber on a field in design pixels, a unit 80 px ahead of it: its attack begins at
// the first attack decision, 0.2 s after its start, and its 0.5 s clip plays at 0.7.
class Bomber : public Zombies {
protected:
    Bomber() { enemies->listEnemyData = {Kind("06", 70, 14, 50, 30, "2")}; }
    Enemy06* Spawn06() { return static_cast<Enemy06*>(SpawnShipped("06", 1000)); }
    HitProbe* Target() { return UnitAt(920, 0, PixelField())->AddComponent<HitProbe>(); }
};

TEST_F(Bomber, BlowsItselfUpAtTheEndOfItsAttackClipAndDiesLikeAnyKill) {
    Enemy06* z = Spawn06();
    HitProbe* probe = Target();
    Handle<GameObject> zombie(z->gameObject());
    Frames(1);
    Seconds(0.25);
    ASSERT_TRUE(z->action.Attack);
    EXPECT_FLOAT_EQ(z->animator->speed, 0.7f);
    EXPECT_FALSE(z->status.IsAttacking) << "the walk decision keeps running";
    Seconds(0.6);  // 0.6 of the clip's 0.71 s
    EXPECT_FALSE(z->weapon->ActiveSelf());
    EXPECT_FALSE(z->stopAllAction);
    Seconds(0.2);
    EXPECT_TRUE(z->weapon->ActiveSelf()) << "the blast";
    EXPECT_TRUE(z->action.Dead);
    EXPECT_EQ(z->gameObject()->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_FALSE(z->general->ActiveSelf());
    EXPECT_EQ(Coins(), 2);
    EXPECT_EQ(QuestDataController::GetCurrentProgressValue("01"), 1);
    EXPECT_TRUE(lanes->listLanes[1].size() == 1) << "only the unit is left in the lane";
    ASSERT_EQ(probe->hits.size(), 1u);
    EXPECT_EQ(probe->hits[0], "Weapon");
    Seconds(0.8);  // the 0.7 s death clip, still at the attack's 0.7: 1 s
    EXPECT_TRUE(z->weapon->ActiveSelf());
    Seconds(0.3);
    EXPECT_FALSE(z->weapon->ActiveSelf());
    ASSERT_NE(zombie, nullptr) << "fading";
    Seconds(1.05);
    EXPECT_EQ(zombie, nullptr);
    EXPECT_EQ(Coins(), 2) << "one death, one drop";
}

// Shot dead with its fuse lit: no blast from the death itself, but the attack's wait, which then
// watches the death clip, still blows it up at that clip's end; it dies and counts once.
TEST_F(Bomber, ShotDeadDuringItsAttackItStillBlowsUpAtTheEndOfItsFall) {
    Enemy06* z = Spawn06();
    Target();
    Frames(1);
    Seconds(0.4);
    ASSERT_TRUE(z->action.Attack);
    Log::ClearHistory();
    z->GetHit(1000, false);
    Handle<GameObject> zombie(z->gameObject());
    Handle<GameObject> blast(z->weapon.Get());
    Frames(1);
    ASSERT_NE(blast, nullptr);
    EXPECT_FALSE(blast->ActiveSelf());  // the death shows no blast of its own
    int frames = 0;
    while (zombie != nullptr && frames++ < 240) Frames(1);
    EXPECT_EQ(zombie, nullptr);
    EXPECT_TRUE(Log::Contains("Explode"));
    EXPECT_EQ(QuestDataController::GetCurrentProgressValue("01"), 1);
}

}  // namespace
}  // namespace vex::test
