/*
 * Fires projectiles built from inline templates at zombies on one lane and reads what each
 * zombie's hit log recorded. Plain projectiles, a holder with child pieces, and a ray share one
 * spawning helper, which sets damage and the critical flag. Distances, speeds and waits are chosen
 * together, so changing one can move a strike outside its wait.
 */
#include "battle/units/bullets/Bullet03Upgrade.h"
#include "battle/units/UnitFixture.h"

namespace vex::test {
namespace {

class Projectiles : public UnitFieldTest {
protected:
    Projectiles() {
        Build({UnitRow{}});
        // A hit state one frame long, so the struck projectile goes at once.
        Write("Animations/Test/Hit", R"(<Clip length="0.05"><Key time="0" sprite="x"/></Clip>)");
    }
    // A projectile from template text under the battle root at local (x, lane y - 30).
    BulletController* Shot(const std::string& xml, float x, float damage, bool crit = false) {
        GameObject* b =
            Template::Parse(xml, "bullet")->Instantiate(world(), gameplay->gameplayRoot.Get());
        b->transform.SetLocalPosition({x, LaneY - 30, 0});
        auto* controller = b->GetComponent<BulletController>();
        // Set after instantiation but before a frame runs. The shell test relies on this late
        // value still reaching the child pieces.
        controller->damage = damage;
        controller->isCrit = crit;
        return controller;
    }
    // Both variants carry the same box and animator; only hitState adds the attributes that make a
    // strike play the Hit state, which decides whether the projectile disappears or stays.
    static std::string Moving(float speed, bool hitState) {
        std::string fields = "moveSpeed=\"" + std::to_string(speed) + "\"";
        if (hitState)
            fields += R"( playAnimationWhenHitZombie="true" animationNameWhenHitZombie="Hit")";
        return R"(<Object name="B"><BulletController )" + fields +
               R"(/><BoxCollider2D size="20 10" isTrigger="true"/><Object name="Sprite"><SpriteRenderer/>)"
               R"(<Animator states="Hit=Animations/Test/Hit"/></Object></Object>)";
    }
};

TEST_F(Projectiles, FliesAlongItsAxisAndStrikesTheFirstZombieOnce) {
    HitLog* near = Zombie(500);
    // Only 5 units behind the first, so the 20-wide box can touch both at nearly the same moment.
    // The test accepts either one as struck, but only one hit in total.
    HitLog* overlapping = Zombie(505);
    BulletController* b = Shot(Moving(600, true), 100, 12, true);
    // A handle compares equal to null once its object is destroyed, which the raw pointer could
    // not show.
    Handle<GameObject> object(b->gameObject());
    Seconds(0.8);
    ASSERT_EQ(near->hits.size() + overlapping->hits.size(), 1u);
    const auto& hit = near->hits.empty() ? overlapping->hits[0] : near->hits[0];
    EXPECT_FLOAT_EQ(hit.damage, 12);
    EXPECT_TRUE(hit.isCrit);
    Seconds(0.2);
    EXPECT_EQ(object, nullptr);  // its hit state played out
}

TEST_F(Projectiles, WithoutAHitStateItStaysWhereItStruck) {
    HitLog* zombie = Zombie(400);
    BulletController* b = Shot(Moving(600, false), 100, 5);
    Handle<GameObject> object(b->gameObject());
    // At 600 per second the 300 units to the zombie take at most 0.5 s, so the strike has happened
    // by now.
    Seconds(0.6);
    ASSERT_EQ(zombie->hits.size(), 1u);
    const float x = b->transform().LocalPosition().x;
    Seconds(1);
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(b->transform().LocalPosition().x, x);
    // With its box gone, the projectile left lying there can't strike again.
    EXPECT_EQ(b->gameObject()->GetComponent<BoxCollider2D>(), nullptr);
}

TEST_F(Projectiles, FixedOnesStayPutAndAnyPastTheFieldEdgeGo) {
    BulletController* still = Shot(
        R"(<Object name="S"><BulletController movement="0" moveSpeed="900"/></Object>)", 600, 1);
    // Speed 0 keeps both at their starting x, so the pair pins the limit: 1281 is removed, while
    // exactly 1280 stays.
    BulletController* gone = Shot(Moving(0, false), 1281, 1);
    Handle<GameObject> goneObject(gone->gameObject());
    BulletController* edge = Shot(Moving(0, false), 1280, 1);
    Handle<GameObject> edgeObject(edge->gameObject());
    Frames(30);
    EXPECT_FLOAT_EQ(still->transform().LocalPosition().x, 600);
    EXPECT_EQ(goneObject, nullptr);
    EXPECT_NE(edgeObject, nullptr);
}

// The holder hands its damage to each piece; the pieces never strike critically.
TEST_F(Projectiles, ShellPiecesEachStrikeForTheShellsDamage) {
    HitLog* zombie = Zombie(500);
    const std::string piece =
        R"(<Object name="P"><BulletController isChild="true" moveSpeed="500"/><BoxCollider2D size="10 10" isTrigger="true"/></Object>)";
    Shot("<Object name=\"Shell\"><Bullet04 movement=\"0\"/>" + piece + piece + piece + "</Object>",
         300, 20, true);
    Seconds(0.6);
    // Three separate hits of 20, not one of 60 or a split of 20. The shell itself was made
    // critical, so the false flag shows that only damage is passed on.
    ASSERT_EQ(zombie->hits.size(), 3u);
    for (const auto& hit : zombie->hits) {
        EXPECT_FLOAT_EQ(hit.damage, 20);
        EXPECT_FALSE(hit.isCrit);
    }
}

// The ray strikes every zombie on its line 0.15 s after it is made, nearest first, each for 0.3
// of the one before, all with the ray's critical flag; contacts do nothing to it.
TEST_F(Projectiles, RayStrikesTheWholeLineEachZombieForAThirdLess) {
    // Made in the order 900, 500, 700, so the falling damage has to come from distance and not
    // from creation order. The one at 200 stands behind the ray's start at 300 and must be spared.
    HitLog* far = Zombie(900);
    HitLog* near = Zombie(500);
    HitLog* middle = Zombie(700);
    HitLog* behind = Zombie(200);
    GameObject* other = world().CreateObject("Crate", gameplay->gameplayRoot.Get());
    other->transform.SetLocalPosition({600, LaneY - 30, 0});
    // A collider between the zombies at 500 and 700 that is no zombie: it must neither stop the
    // ray nor use up a step of the damage.
    other->AddComponent<BoxCollider2D>()->SetSize({40, 40});
    const std::string ray =
        R"(<Object name="R"><Bullet03Upgrade moveSpeed="0"/><BoxCollider2D size="10 10" isTrigger="true"/></Object>)";
    Shot(ray, 300, 100, true);
    // Eight frames end before the 0.15 s delay and ten after it, so the two waits bracket the
    // strike.
    Frames(8);
    EXPECT_TRUE(near->hits.empty());
    Frames(2);
    ASSERT_EQ(near->hits.size(), 1u);
    ASSERT_EQ(middle->hits.size(), 1u);
    ASSERT_EQ(far->hits.size(), 1u);
    EXPECT_FLOAT_EQ(near->hits[0].damage, 100);
    // 100 x 0.3 = 30 for the second zombie, then 30 x 0.3 = 9 for the third.
    EXPECT_FLOAT_EQ(middle->hits[0].damage, 30);
    EXPECT_FLOAT_EQ(far->hits[0].damage, 9);
    EXPECT_TRUE(far->hits[0].isCrit && middle->hits[0].isCrit && near->hits[0].isCrit);
    EXPECT_TRUE(behind->hits.empty());
    Seconds(1);
    EXPECT_EQ(near->hits.size(), 1u);
}

TEST_F(Projectiles, RayOverAnEmptyLineDoesNothing) {
    HitLog* elsewhere = Zombie(600);
    // Within the ray's reach along x but moved off its line, so only the height spares it.
    elsewhere->gameObject()->transform.SetLocalPosition({600, 200, 0});
    const std::string ray = R"(<Object name="R"><Bullet03Upgrade moveSpeed="0"/></Object>)";
    Shot(ray, 300, 100);
    Seconds(0.5);
    EXPECT_TRUE(elsewhere->hits.empty());
}

}  // namespace
}  // namespace vex::test
