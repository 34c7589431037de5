/*
 * Checks a zombie that can't be frozen: a freeze shows a marker on it for two seconds and changes
 * nothing else. The tests spawn the shipped template, send freezes by message or direct call, and
 * watch the marker, the speed and the walk.
 */
#include "battle/zombies/Enemy03.h"
#include "battle/zombies/ZombieFixture.h"

namespace vex::test {
namespace {

class FrostZombie : public Zombies {
protected:
    // The record has to be in the enemy list before Frost spawns kind 03.
    FrostZombie() { enemies->listEnemyData.push_back(Kind("03", 110, 9, 30, 30, "1")); }
    Enemy03* Frost(float x) { return static_cast<Enemy03*>(SpawnShipped("03", x)); }
};

TEST_F(FrostZombie, WakesWithItsMarkerHidden) {
    Enemy03* z = Frost(1000);
    ASSERT_NE(z->immuneMarker, nullptr);
    EXPECT_EQ(z->immuneMarker->name, "CanNotEffectSkill2");
    EXPECT_FALSE(z->immuneMarker->ActiveSelf());
}

TEST_F(FrostZombie, AFreezeOnlyShowsTheMarkerForTwoSecondsAndItWalksOn) {
    Enemy03* z = Frost(1000);
    Seconds(0.5);
    const float speed = z->animator->speed;
    const float x = z->gameObject()->transform.LocalPosition().x;
    // Sent by name with 5 s, so the marker's two seconds can't come from the duration passed in.
    world().SendMessage(z->gameObject(), "GetFreeze", MessageArg{5.0f, nullptr});
    Frames(1);
    EXPECT_TRUE(z->immuneMarker->ActiveSelf());
    EXPECT_FALSE(z->status.IsFreezing);
    EXPECT_FALSE(z->freezeEffect->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(z->animator->speed, speed);
    Seconds(1.9);
    EXPECT_TRUE(z->immuneMarker->ActiveSelf()) << "just before 2 s";
    EXPECT_LT(z->gameObject()->transform.LocalPosition().x, x) << "it kept walking";
    EXPECT_TRUE(z->action.Walk);
    Seconds(0.15);
    EXPECT_FALSE(z->immuneMarker->ActiveSelf()) << "just after 2 s";
    EXPECT_FALSE(z->status.IsFreezing) << "not even after the freeze's own 5 s";
}

TEST_F(FrostZombie, TheFirstHideDueHidesTheMarkerOfASecondTry) {
    Enemy03* z = Frost(1000);
    Frames(1);
    z->GetFreeze(2);
    Seconds(1);
    z->GetFreeze(2);
    // Now 2.05 s after the first try and 1.05 s after the second. The second doesn't extend the
    // display, or the marker would stay until 3 s.
    Seconds(1.05);
    EXPECT_FALSE(z->immuneMarker->ActiveSelf());
}

TEST_F(FrostZombie, ATemplateWithoutTheMarkerFailsAtWake) {
    const std::string failure = WakeFailure(R"(<Object name="Enemy_03" tag="Enemy">
      <Enemy03 enemyID="03"/>
      <Object name="Sprite"><SpriteRenderer/><Animator states="Walk=Animations/T/Walk"/></Object>
      <Object name="Weapon" tag="WeaponEnemy"/>
    </Object>)");
    // The message must name the absent child, so that a broken template can be traced.
    EXPECT_NE(failure.find("CanNotEffectSkill2"), std::string::npos) << failure;
}

}  // namespace
}  // namespace vex::test
