#include <algorithm>
#include <cstdint>
#include <vector>

#include <gmock/gmock.h>

#include "battle/units/UnitFixture.h"
#include "engine/anim/Animator.h"
#include "engine/device/Random.h"

namespace vex::test {
namespace {

class UnitActor : public UnitFieldTest {};

// The shot countdown from the attack rating: 7 - 0.1 x rating, 0.2 where that is 0 or less
// (never above 0: 69 keeps its 0.1). The flamethrower has no shot animation, so its shots are
// paced by the countdown alone: at 60 frames a second each check takes 15/60 off it.
TEST_F(UnitActor, CountdownFromAttackRatingPacesTheShots) {
    struct Case {
        float attackSpeed;
        float countdown;
        int checksBetweenShots;
    } cases[] = {{0, 7, 28}, {50, 2, 8}, {69, 0.1f, 1}, {70, 0.2f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attackSpeed);
        UnitRow row;
        row.id = "06";
        row.attackSpeed = c.attackSpeed;
        row.range = 300;
        Build({row});
        UnitController* unit = Place("06");
        EXPECT_NEAR(unit->timeToShoot, c.countdown, 1e-6);

        Zombie(400);
        ASSERT_TRUE(Until([&] { return unit->status.CurrentShoot > 0; }));
        // The first shot came at the first check that saw the zombie, without the countdown.
        EXPECT_NEAR(unit->timeToShoot, c.countdown, 1e-6);
        Frames(12 * (c.checksBetweenShots - 1));
        EXPECT_EQ(unit->status.CurrentShoot, 1);
        Frames(12);
        EXPECT_EQ(unit->status.CurrentShoot, 2);

        world().Clear();
        ResetHub();
    }
}

// Reach: a zombie counts when it is not behind the unit and Range > 100 x the world distance
// (all three axes; a zombie's root stands 30 px below the lane's centre). 360 px is one world
// unit, so at range 100 the edge lies between 358 and 360 px ahead.
TEST_F(UnitActor, ReachesZombiesAheadWithinRange) {
    struct Case {
        float dx;  // design pixels from the unit to the zombie
        float range;
        bool inReach;
    } cases[] = {{0, 100, true},   {358, 100, true}, {360, 100, false},
                 {-1, 500, false}, {700, 200, true}, {720, 200, false}};
    UnitRow row;
    row.id = "05";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " px at range " << c.range);
        row.range = c.range;
        Build({row});
        UnitController* unit = Place("05");
        Zombie(190 + c.dx);
        unit->CheckIsCanShoot();
        EXPECT_EQ(unit->status.IsCanShoot, c.inReach);
        world().Clear();
        ResetHub();
    }
}

TEST_F(UnitActor, ZombieBehindAndZombieOutOfReachGiveNoShot) {
    UnitRow row;
    row.id = "05";
    row.range = 100;
    Build({row});
    UnitController* unit = Place("05", 1);  // x 308
    Zombie(250);
    Zombie(308 + 400);
    Zombie(308 + 50, false);  // in reach, but counted in no lane
    Seconds(1);
    EXPECT_EQ(unit->status.CurrentShoot, 0);
    EXPECT_FALSE(unit->status.IsCanShoot);
}

TEST_F(UnitActor, MagazineEmptiesThenATapReloadsAndTheNextShotIsImmediate) {
    Clips("05", 0.1, 0.3);
    UnitRow row;
    row.id = "05";
    row.ammo = 2;
    row.attackSpeed = 69;
    Build({row});
    UnitController* unit = Place("05");
    Zombie(300);
    Seconds(2);
    EXPECT_EQ(unit->status.CurrentShoot, 2);
    EXPECT_EQ(unit->status.CurrentAmmo, 0);
    EXPECT_TRUE(unit->reloadAlert->ActiveSelf());

    // A tap: the reload plays at 0.6 speed (0.3 s of clip, 0.5 s), then the magazine is full.
    Down(ScreenOf(unit->gameObject()));
    Up(ScreenOf(unit->gameObject()));
    EXPECT_TRUE(unit->action.Reload);
    EXPECT_FALSE(unit->IsTouchHeld());
    Seconds(0.45);
    EXPECT_EQ(unit->status.CurrentAmmo, 0);
    ASSERT_TRUE(Until([&] { return unit->action.Idle; }));
    EXPECT_EQ(unit->status.CurrentAmmo, 2);
    EXPECT_FALSE(unit->IsShooting());
    Seconds(0.21);  // one shoot check at most
    EXPECT_EQ(unit->status.CurrentShoot, 3);
    EXPECT_FALSE(unit->reloadAlert->ActiveSelf());
}

TEST_F(UnitActor, TapOnAFullMagazineStartsAHoldNotAReload) {
    UnitRow row;
    row.id = "05";
    row.ammo = 3;
    Build({row});
    UnitController* unit = Place("05");
    Down(ScreenOf(unit->gameObject()));
    EXPECT_TRUE(unit->IsTouchHeld());
    EXPECT_TRUE(unit->action.Idle);
    Up(ScreenOf(unit->gameObject()));
    EXPECT_FALSE(unit->IsTouchHeld());
}

TEST_F(UnitActor, UnlimitedMagazineNeverRunsEmpty) {
    Clips("05", 0.1);
    UnitRow row;
    row.id = "05";
    row.ammo = -1;
    row.attackSpeed = 70;
    Build({row});
    UnitController* unit = Place("05");
    Zombie(300);
    Seconds(3);
    EXPECT_GT(unit->status.CurrentShoot, 3);
    EXPECT_LT(unit->status.CurrentAmmo, 0);
    EXPECT_FALSE(unit->IsMagazineEmpty());
    EXPECT_FALSE(unit->reloadAlert->ActiveSelf());
}

// A freeze that lands in the frame where the shot or the reload has just played out used to
// leave the unit in that action for good (the end ran while frozen, and Idle refuses then).
TEST_F(UnitActor, FrozenAsItsShotOrReloadEndsItResumesAfterTheThaw) {
    for (const char* state : {"Shoot", "Reload"}) {
        SCOPED_TRACE(state);
        Clips("05", 0.1, 0.3);
        UnitRow row;
        row.id = "05";
        row.ammo = 1;
        row.attackSpeed = 70;
        Build({row});
        UnitController* unit = Place("05");
        Zombie(300);
        ASSERT_TRUE(Until([&] { return unit->status.CurrentShoot > 0; }));
        if (std::string(state) == "Reload") {
            ASSERT_TRUE(
                Until([&] { return unit->reloadAlert->ActiveSelf() && unit->action.Idle; }));
            unit->OnTouchIn();
            ASSERT_TRUE(unit->action.Reload);
        }
        const Animator* anim = unit->animator.Get();
        ASSERT_TRUE(Until([&] { return anim->NormalizedTime() > 1; }));
        unit->GetFreeze(0.5f);
        Seconds(0.4);
        EXPECT_EQ(anim->CurrentState(), state);
        Seconds(0.3);
        EXPECT_FALSE(unit->status.IsFreezing);
        if (std::string(state) == "Reload") {
            // Thawed, reloaded, and shooting again at once.
            EXPECT_EQ(unit->status.CurrentAmmo, 0);
            EXPECT_EQ(unit->status.CurrentShoot, 2);
        } else {
            // Back to idle; its one round is spent, so it waits for a tap.
            EXPECT_TRUE(unit->action.Idle);
            Seconds(0.3);
            EXPECT_TRUE(unit->reloadAlert->ActiveSelf());
        }
        world().Clear();
        ResetHub();
    }
}

TEST_F(UnitActor, FrozenUnitNeitherShootsNorCountsDown) {
    UnitRow row;
    row.id = "06";
    row.attackSpeed = 50;
    Build({row});
    UnitController* unit = Place("06");
    Zombie(300);
    ASSERT_TRUE(Until([&] { return unit->status.CurrentShoot > 0; }));
    Frames(12 * 3);
    const float left = unit->timeToShoot;
    unit->GetFreeze(2);
    Seconds(1.9);
    EXPECT_EQ(unit->status.CurrentShoot, 1);
    EXPECT_FLOAT_EQ(unit->timeToShoot, left);
    Seconds(1.2);  // thawed at 2 s; the countdown goes on from where it stood
    EXPECT_EQ(unit->status.CurrentShoot, 2);
}

TEST_F(UnitActor, SecondFreezeDoesNotExtendTheFirst) {
    UnitRow row;
    row.id = "05";
    Build({row});
    UnitController* unit = Place("05");
    unit->GetFreeze(2);
    Seconds(1);
    unit->GetFreeze(2);
    Seconds(0.95);
    EXPECT_TRUE(unit->status.IsFreezing);
    Seconds(0.1);
    EXPECT_FALSE(unit->status.IsFreezing);
    EXPECT_FALSE(unit->freezeEffect->gameObject()->ActiveSelf());
}

TEST_F(UnitActor, DiesOnceCountsTheDeathAndFreesItsPositionAfterTheFade) {
    Clips("05", 0.1, 0.3, 0.2);
    UnitRow row;
    row.id = "05";
    Build({row});
    UnitController* unit = Place("05");
    Handle<GameObject> object(unit->gameObject());
    unit->GetHit(250);
    EXPECT_FALSE(unit->action.Dead);  // the health check comes first
    Frames(2);
    EXPECT_TRUE(unit->action.Dead);
    EXPECT_EQ(gameplay->unitsDead, 1);
    EXPECT_TRUE(lanes->GetCharactersInLaneByTag(1, "Unit").empty());
    unit->Dead();
    EXPECT_EQ(gameplay->unitsDead, 1);
    Seconds(1);
    EXPECT_NE(lanes->HolderOf(Positions()[0]), nullptr);
    Seconds(0.5);  // the death clip and the one-second fade are over
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(lanes->HolderOf(Positions()[0]), nullptr);
}

// The rifleman fires two rounds a shot, 0.15 s and 0.45 s after it starts, each of half the
// record's damage; the first round of a shot is made even when the unit died meanwhile.
TEST_F(UnitActor, RiflemanFiresTwoHalfRoundsAndFinishesAShotAfterDying) {
    Write(
        "Prefabs/Bullets/Bullet_01",
        R"(<Object name="B"><BulletController movement="0"/><BoxCollider2D size="4 4"/></Object>)");
    UnitRow row;
    row.id = "01";
    row.damage = 40;
    Build({row});
    UnitController* unit = Place("01");
    Zombie(400);
    ASSERT_TRUE(Until([&] { return unit->status.CurrentShoot > 0; }));
    unit->GetHit(500);
    Frames(6);
    EXPECT_TRUE(Bullets().empty());
    Frames(4);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_FLOAT_EQ(Bullets()[0]->damage, 20);
    Seconds(0.3);
    ASSERT_EQ(Bullets().size(), 2u);
    EXPECT_FLOAT_EQ(Bullets()[1]->damage, 20);
    EXPECT_TRUE(unit->action.Dead);
}

// Every kind's shot, plain and upgraded, from its first check with a zombie in reach: the clip's
// animator speed (none: the action stays Idle), the round it takes, when each projectile comes
// (seconds after the shot) and how long it lives (-1: until it strikes, here for good).
TEST_F(UnitActor, EveryKindOpensItsShotWithItsOwnNumbers) {
    struct Case {
        const char* id;
        bool upgraded;
        float speed;  // -1: no shot clip
        int roundsTaken;
        std::vector<double> madeAt;
        double life;
    } cases[] = {
        {"01", false, 0.28f, 1, {0.15, 0.45}, 3},
        {"01", true, 0.22f, 1, {0.15, 0.45}, 3},
        {"02", false, 0.5f, 0, {0}, 0.5},
        {"02", true, 0.5f, 0, {0}, 0.5},
        {"03", false, 1, 1, {0}, -1},
        {"03", true, 1, 1, {0}, 0.25},
        {"04", false, 1, 1, {0}, 4},
        {"04", true, 1, 1, {0}, 4},
        {"05", false, 0.5f, 1, {0}, -1},
        {"05", true, 0.5f, 1, {0}, -1},
        {"06", false, -1, 1, {0}, 0.4},
        {"06", true, -1, 1, {0, 0.3}, 0.4},
        {"07", false, 0.6f, 1, {0.1}, -1},
        {"07", true, 0.6f, 1, {0.1}, -1},
        {"08", false, -1, 1, {0}, 0.3},
        {"08", true, -1, 1, {0, 0.25}, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.upgraded ? " upgraded" : ""));
        // No collider: the projectiles stand still and strike nothing, so only their life ends
        // them.
        for (const char* suffix : {"", "_Upgrade"})
            Write(std::string("Prefabs/Bullets/Bullet_") + c.id + suffix,
                  R"(<Object name="B"><BulletController movement="0"/></Object>)");
        UnitRow row;
        row.id = c.id;
        row.ammo = 5;
        row.attackSpeed = 0;  // a countdown of 7: no second shot within the watch
        Build({row});
        UnitController* unit = Place(c.id);
        unit->status.IsUpgraded = c.upgraded;
        HitLog* zombie = Zombie(250);
        ASSERT_TRUE(Until([&] { return unit->status.CurrentShoot > 0; }));
        if (c.speed < 0) {
            EXPECT_TRUE(unit->action.Idle);
        } else {
            EXPECT_TRUE(unit->action.Shoot);
            EXPECT_FLOAT_EQ(unit->animator->speed, c.speed);
        }
        EXPECT_EQ(unit->status.CurrentAmmo, 5 - c.roundsTaken);
        world().Destroy(zombie->gameObject());

        // Frame by frame for five seconds: when each projectile is first seen and last seen.
        struct Seen {
            uint64_t order;
            int first, last;
        };
        std::vector<Seen> seen;
        const int frames = 5 * 60;
        for (int frame = 0; frame <= frames; ++frame) {
            for (BulletController* b : Bullets()) {
                auto it = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) {
                    return s.order == b->CreationOrder();
                });
                if (it == seen.end())
                    seen.push_back({b->CreationOrder(), frame, frame});
                else
                    it->last = frame;
            }
            Frames(1);
        }
        ASSERT_EQ(seen.size(), c.madeAt.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].first / 60.0, c.madeAt[i], 1.5 / 60);
            if (c.life < 0)
                EXPECT_EQ(seen[i].last, frames);
            else
                EXPECT_NEAR((seen[i].last - seen[i].first + 1) / 60.0, c.life, 1.5 / 60);
        }
        EXPECT_EQ(unit->status.CurrentShoot, 1);
        world().Clear();
        ResetHub();
        Template::ClearCache();
    }
}

TEST_F(UnitActor, ShieldGuardNeverUsesItsMagazine) {
    UnitRow row;
    row.id = "02";
    row.ammo = 1;
    row.attackSpeed = 70;
    Build({row});
    UnitController* unit = Place("02");
    Zombie(250);
    Seconds(3);
    EXPECT_GT(unit->status.CurrentShoot, 2);
    EXPECT_EQ(unit->status.CurrentAmmo, 1);
    EXPECT_FALSE(unit->reloadAlert->ActiveSelf());
}

// Kinds without a shot animation: once upgraded, each shot makes a second projectile after a
// delay of the kind's own.
TEST_F(UnitActor, StreamKindsFireASecondBurstOnceUpgraded) {
    struct Case {
        const char* id;
        int framesToSecond;  // 0.3 s and 0.25 s
    } cases[] = {{"06", 18}, {"08", 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (const char* suffix : {"", "_Upgrade"})
            Write(std::string("Prefabs/Bullets/Bullet_") + c.id + suffix,
                  R"(<Object name="B"><BulletController movement="0"/></Object>)");
        UnitRow row;
        row.id = c.id;
        row.attackSpeed = 0;  // a countdown of 7: no second check shoots meanwhile
        Build({row});
        UnitController* unit = Place(c.id);
        unit->status.IsUpgraded = true;
        Zombie(250);
        ASSERT_TRUE(Until([&] { return unit->status.CurrentShoot > 0; }));
        EXPECT_EQ(Bullets().size(), 1u);
        Frames(c.framesToSecond - 1);
        EXPECT_EQ(Bullets().size(), 1u);
        Frames(1);
        EXPECT_EQ(Bullets().size(), 2u);
        EXPECT_EQ(unit->status.CurrentShoot, 1);  // two projectiles, one shot toward the upgrade
        world().Clear();
        ResetHub();
        Template::ClearCache();
    }
}

TEST_F(UnitActor, SniperRoundLivesUntilItHitsAndItsRayQuarterOfASecond) {
    Write(
        "Prefabs/Bullets/Bullet_03",
        R"(<Object name="Round"><BulletController movement="0"/><BoxCollider2D size="4 4"/></Object>)");
    Write(
        "Prefabs/Bullets/Bullet_03_Upgrade",
        R"(<Object name="Ray"><Bullet03Upgrade movement="0"/><BoxCollider2D size="4 4"/></Object>)");
    UnitRow row;
    row.id = "03";
    row.attackSpeed = 70;
    Build({row});
    UnitController* unit = Place("03");
    Zombie(600);
    ASSERT_TRUE(Until([&] { return unit->status.CurrentShoot > 0; }));
    ASSERT_EQ(Bullets().size(), 1u);
    Handle<GameObject> round(Bullets()[0]->gameObject());
    unit->status.IsUpgraded = true;
    ASSERT_TRUE(Until([&] { return unit->status.CurrentShoot > 1; }));
    ASSERT_EQ(Bullets().size(), 2u);
    Handle<GameObject> ray(Bullets()[1]->gameObject());
    EXPECT_EQ(ray->name, "Ray");
    EXPECT_FLOAT_EQ(ray->transform.Position().x, unit->upgradeSpawnBullet->transform.Position().x);
    Frames(14);
    EXPECT_NE(ray, nullptr);
    Frames(2);
    EXPECT_EQ(ray, nullptr);
    EXPECT_NE(round, nullptr);
}

TEST_F(UnitActor, UpgradedKindWithoutUpgradedTemplateFiresItsPlainOneFromTheUpgradedPoint) {
    // A kind of its own, "90", with a plain projectile and no upgraded one.
    Write("Prefabs/Characters/Units/Unit_90", R"(<Object name="Unit_90" tag="Unit">
          <BoxCollider2D size="64 104" offset="0 -42" isTrigger="true"/><Unit05 unitID="90"/>
          <Object name="Sprite"><SpriteRenderer/>
            <Animator states="Idle=Animations/Unit_05/Idle;Shoot=Animations/Unit_05/Shoot"/></Object>
          <Object name="NormalSpawnBullet"><Transform position="40 -40 0"/></Object>
          <Object name="UpgradeSpawnBullet"><Transform position="60 -30 0"/></Object></Object>)");
    Write(
        "Prefabs/Bullets/Bullet_90",
        R"(<Object name="Ball"><BulletController movement="0"/><BoxCollider2D size="4 4"/></Object>)");
    UnitRow row;
    row.id = "90";
    Build({row});
    UnitController* unit = Place("90");
    unit->status.IsUpgraded = true;
    Zombie(400);
    ASSERT_TRUE(Until([&] { return unit->status.CurrentShoot > 0; }));
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(Bullets()[0]->gameObject()->name, "Ball");
    const Vec3 at = Bullets()[0]->transform().Position();
    const Vec3 spawn = unit->upgradeSpawnBullet->transform.Position();
    EXPECT_FLOAT_EQ(at.x, spawn.x);
    EXPECT_FLOAT_EQ(at.y, spawn.y);
}

TEST_F(UnitActor, CriticalValueSetsTheChanceOutOf101) {
    Write("Prefabs/Bullets/Bullet_05",
          R"(<Object name="Ball"><BulletController movement="0"/></Object>)");
    struct Case {
        float critical;
        int minCrits, maxCrits;  // of 1010 rounds
    } cases[] = {{0, 1, 30}, {100, 1010, 1010}, {50, 420, 590}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.critical);
        UnitRow row;
        row.id = "05";
        row.critical = c.critical;
        Build({row});
        UnitController* unit = Place("05");
        Random::Seed(11);
        int crits = 0;
        for (int i = 0; i < 1010; ++i) unit->CreateBullet(0);
        for (BulletController* b : Bullets()) crits += b->isCrit ? 1 : 0;
        EXPECT_GE(crits, c.minCrits);
        EXPECT_LE(crits, c.maxCrits);
        world().Clear();
        ResetHub();
    }
}

}  // namespace
}  // namespace vex::test
