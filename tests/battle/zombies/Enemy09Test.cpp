/*
 * Plays jammers against a live match and watches the single flag through which they block the unit
 * bar, isBlockUnitSelectByEnemy. A jammer raises that flag, its signal object and its sound at an
 * attack decision taken at local x 490 or less; a death, a freeze or a removal lowers the flag,
 * and the next decision of a jammer still able to act raises it again. The tests therefore place
 * their checks around the 0.2 s between decisions, or call the decision directly.
 */
#include "battle/zombies/Enemy09.h"
#include "battle/zombies/ZombieFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"

namespace vex::test {
namespace {

// The game's jammer on a field in design pixels, the unit bar's flag on the match driver.
class Jammer : public Zombies {
protected:
    Jammer() {
        world().CreateObject("Hub")->AddComponent<Master>();
        enemies->listEnemyData = {Kind("09", 120, 9, 10, 30, "1")};
    }
    // The frame lets the start run before a test touches the zombie. It also takes a first step
    // left, so the jammer returned stands slightly left of x.
    Enemy09* Spawn09(float x) {
        auto* z = static_cast<Enemy09*>(SpawnShipped("09", x));
        Frames(1);
        return z;
    }
    // Puts the jammer at local x and makes its attack decision there.
    void DecideAt(Enemy09* z, float x) {
        // Undoes the step walked since the spawn. The limit is tested to half a pixel, 490.5
        // against 490, so the decision has to see exactly x.
        z->gameObject()->transform.SetLocalPosition({x, 0, 0});
        z->AttackController();
    }
    bool Blocked() const { return match->isBlockUnitSelectByEnemy; }
};

TEST_F(Jammer, JamsFromLocalXFourNinetyOnAndStandsThere) {
    struct Case {
        float x;
        bool jams;
    };
    for (Case c : {Case{490.5f, false}, Case{490, true}, Case{300, true}}) {
        Enemy09* z = Spawn09(c.x);
        DecideAt(z, c.x);
        EXPECT_EQ(z->status.IsCanAttack, c.jams) << c.x;
        EXPECT_EQ(Blocked(), c.jams) << c.x;
        EXPECT_EQ(z->weapon->ActiveSelf(), c.jams) << c.x;
        EXPECT_EQ(z->isSoundPlaying, c.jams) << c.x;
        z->WalkController();
        EXPECT_EQ(z->action.Walk, !c.jams) << c.x;
        EXPECT_EQ(z->action.Idle, c.jams) << c.x;
        world().Destroy(z->gameObject());
        Frames(1);
        EXPECT_FALSE(Blocked()) << c.x << ": gone, it blocks nothing";
    }
}

TEST_F(Jammer, WalksToItsPlaceAndNeverStrikesAUnitInReach) {
    Enemy09* z = Spawn09(520);
    UnitAt(440, 0, PixelField());  // within its Range 30 (108 px) once it stands at 490
    // Long enough to walk from 520 past 442 if nothing stopped it, so the lower bound of 480 below
    // does prove a stop.
    Seconds(4);
    EXPECT_TRUE(Blocked());
    EXPECT_LE(z->gameObject()->transform.LocalPosition().x, 490);
    EXPECT_GT(z->gameObject()->transform.LocalPosition().x, 480) << "it stopped there";
    EXPECT_FALSE(z->status.IsAttacking);
    EXPECT_FALSE(z->action.Attack);
    EXPECT_EQ(z->weapon->GetComponent<Collider2D>(), nullptr) << "its signal is no hit box";
}

TEST_F(Jammer, ItsDeathFreesTheBarUntilAnotherJammersNextDecision) {
    Enemy09* first = Spawn09(480);
    Enemy09* second = Spawn09(480);
    Seconds(0.25);
    ASSERT_TRUE(Blocked());
    first->GetHit(1000, false);
    // Short on purpose: the second jammer last decided at 0.2 s and decides again at 0.4 s. At
    // about 0.28 s the flag shows what the death alone did, which is to clear it even though
    // another jammer is alive.
    Seconds(0.03);  // the next health step
    ASSERT_TRUE(first->action.Dead);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(first->isSoundPlaying);
    Seconds(0.2);
    EXPECT_TRUE(Blocked()) << "the second one blocks it again";
    second->GetHit(1000, false);
    Seconds(0.03);
    EXPECT_FALSE(Blocked());
    Seconds(2);
    EXPECT_FALSE(Blocked()) << "and dead jammers decide nothing";
}

TEST_F(Jammer, AFreezeFreesAndSilencesTheBarUntilTheFirstDecisionAfterIt) {
    Enemy09* z = Spawn09(480);
    Seconds(0.25);
    ASSERT_TRUE(Blocked());
    z->GetFreeze(1);
    Seconds(0.2);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(z->weapon->ActiveSelf());
    EXPECT_FALSE(z->isSoundPlaying);
    // 0.95 s into a freeze of 1 s. Several decisions have fallen due by now without raising the
    // flag.
    Seconds(0.75);  // still frozen
    EXPECT_FALSE(Blocked());
    Seconds(0.3);  // the freeze ended, then a decision
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(z->weapon->ActiveSelf());
    EXPECT_TRUE(z->isSoundPlaying);
}

TEST_F(Jammer, APauseOrTheMatchsEndSilencesItAndItsNextDecisionSoundsAgain) {
    Enemy09* z = Spawn09(480);
    Seconds(0.25);
    ASSERT_TRUE(z->isSoundPlaying);
    Time::SetTimeScale(0);
    Frames(1);
    EXPECT_FALSE(z->isSoundPlaying);
    Seconds(1);
    EXPECT_FALSE(z->isSoundPlaying) << "no decision while the time stands";
    Time::SetTimeScale(1);
    Seconds(0.22);
    EXPECT_TRUE(z->isSoundPlaying);
    Master::isLevelComplete = true;
    Frames(1);
    EXPECT_FALSE(z->isSoundPlaying);
}

TEST_F(Jammer, AJammerGoneWithoutDyingFreesTheBar) {
    Enemy09* z = Spawn09(480);
    Seconds(0.25);
    ASSERT_TRUE(Blocked());
    // The trigger is laid over the jammer, covering x 460 to 500, so that it escapes at once. No
    // death runs on this path, so the flag must be cleared by the removal itself.
    GameObject* edge = world().CreateObject("OutOfScreenLeft", PixelField());
    edge->transform.SetLocalPosition({480, 0, 0});
    auto* box = edge->AddComponent<BoxCollider2D>();
    box->size = {40, 900};
    box->isTrigger = true;
    box->Rebuild();
    Handle<GameObject> jammer(z->gameObject());
    Frames(2);
    ASSERT_EQ(jammer, nullptr) << "it escaped";
    EXPECT_FALSE(Blocked());
}

}  // namespace
}  // namespace vex::test
