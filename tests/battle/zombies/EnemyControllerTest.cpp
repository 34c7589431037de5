/*
 * Drives one basic zombie at a time through its life: wake, start, walk, strike, freeze, hit,
 * death or escape. Simulated time moves only through Frames and Seconds, and between those calls
 * the tests read the controller's public state or overwrite it to reach a case quickly. The record
 * in data exists only from the first frame on, so a test that changes it runs a frame first. Many
 * waits are chosen to fall just before or after a 0.2 s decision, a health step or the end of a
 * clip.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/zombies/EnemyController.h"
#include "battle/match/GameplayController.h"
#include "battle/zombies/GoldDrop.h"
#include "battle/match/LaneController.h"
#include "battle/zombies/ZombieFixture.h"
#include "engine/device/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UITools.h"
#include "foundation/data/EnemyDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/QuestDataController.h"

namespace vex::test {
namespace {

// Spawning runs the wake but not the start. The checks before Frames(1) see what the wake alone
// leaves, those after it what the start adds.
TEST_F(Zombies, WakeHidesTheWeaponFreezeEffectAndFullHealthBar) {
    EnemyController* z = Spawn("01", 3);
    ASSERT_NE(z->general, nullptr);
    EXPECT_FALSE(z->weapon->ActiveSelf());
    EXPECT_FALSE(z->freezeEffect->gameObject()->ActiveSelf());
    EXPECT_FALSE(z->healthBar->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(z->healthBar->Value(), 1);
    EXPECT_EQ(z->data, nullptr) << "the record comes at the start";
    Frames(1);
    ASSERT_NE(z->data, nullptr);
    EXPECT_TRUE(z->action.Walk);
    EXPECT_EQ(z->animator->CurrentState(), "Walk");
    EXPECT_FLOAT_EQ(z->animator->speed, 0.8f);
}

// Level 1 means zero growth steps, level 40 means 39. The expected values go through the same
// Master::IncreaseValues, so the test fixes the base values, the rates and the number of steps,
// not the formula; Range stays at its base on each level.
TEST_F(Zombies, GrowsFivePercentHealthALevelAndStartsAtFullHealth) {
    struct Case {
        int level;
    };
    for (Case c : {Case{1}, Case{2}, Case{11}, Case{40}}) {
        levels->currentLevel = c.level;
        EnemyController* z = Spawn("01", 3);
        Frames(1);
        const int steps = c.level - 1;
        EXPECT_EQ(z->data->Health, Master::IncreaseValues(60, steps, 5)) << c.level;
        EXPECT_EQ(z->data->Damage, Master::IncreaseValues(15, steps, 1.5f)) << c.level;
        EXPECT_EQ(z->data->MoveSpeed, Master::IncreaseValues(10, steps, 0.1f)) << c.level;
        EXPECT_EQ(z->data->AttackSpeed, Master::IncreaseValues(30, steps, 0.1f)) << c.level;
        EXPECT_EQ(z->data->Range, 30) << c.level;
        EXPECT_EQ(z->status.CurrentHealth, z->data->Health) << c.level;
        // If the growth were written into the table's own record, each spawn would start from the
        // values already raised by the one before.
        EXPECT_NE(z->data, enemies->listEnemyData[0]) << "a copy of its own";
        world().Destroy(z->gameObject());
        Frames(1);
    }
}

// MoveSpeed 10 times 0.006 gives 0.06 world units in the measured second. The position is read
// after the first frame, so the start is not part of the distance.
TEST_F(Zombies, WalksLeftSixThousandthsOfItsSpeedAWorldUnitASecond) {
    EnemyController* z = Spawn("01", 3);
    Frames(1);
    const float before = X(z);
    Seconds(1);
    EXPECT_NEAR(before - X(z), 0.06f, 1e-4f);
    EXPECT_EQ(z->gameObject()->GetComponentInChildren<SpriteRenderer>()->sortingOrder, -990);
}

// With the zombie at x 2 the distance is 2 minus unitX, and it must be at least 0 and below 1.5:
// 0.51 gives 1.49 and is in reach, 0.5 gives exactly 1.5 and is not, 2.1 gives -0.1 and lies
// behind.
TEST_F(Zombies, ReachIsAUnitAheadWithinRangeOverAHundred) {
    struct Case {
        float unitX;
        bool inReach;
        const char* what;
    };
    // Kind 05 reaches 150 / 100 = 1.5 world units, strictly.
    for (Case c : {Case{0.51f, true, "1.49 ahead"}, Case{0.5f, false, "exactly 1.5 ahead"},
                   Case{2.0f, true, "at the same x"}, Case{2.1f, false, "0.1 behind"},
                   Case{9.0f, false, "far behind"}}) {
        EnemyController* z = Spawn("05", 2);
        Frames(1);
        z->gameObject()->transform.SetLocalPosition({2, 0, 0});  // back from its first step
        GameObject* unit = UnitAt(c.unitX);
        EXPECT_EQ(z->CheckIsCanAttack(), c.inReach) << c.what;
        world().Destroy(z->gameObject());
        world().Destroy(unit);
        // Lets both objects leave before the next case. A unit left at 0.51 would put the zombie
        // of the 0.5 case in reach.
        Frames(1);
    }
}

// The countdown is 7 - AttackSpeed / 10 but never below 0.2. A speed of 30 gives 7 - 3 = 4; 70
// gives 0 and 90 gives -2, and both are raised to 0.2.
TEST_F(Zombies, AttackCountdownIsSevenLessATenthOfAttackSpeed) {
    struct Case {
        float attackSpeed;
        float countdown;
    };
    EnemyController* z = Spawn("01", 3);
    Frames(1);
    for (Case c : {Case{0, 7}, Case{30, 4}, Case{50, 2}, Case{70, 0.2f}, Case{90, 0.2f}}) {
        z->data->AttackSpeed = c.attackSpeed;
        z->SetTimeToAttack();
        EXPECT_FLOAT_EQ(z->timeToAttack, c.countdown) << c.attackSpeed;
    }
}

TEST_F(Zombies, StopsAndStrikesAUnitInReachWithTheWeaponLiveFromPointThreeToPointFive) {
    EnemyController* z = Spawn("01", 1.2f);
    UnitAt(1.0f);  // 0.2 ahead: within 0.3
    // The first attack decision comes 0.2 s after the start and attacks at once.
    Frames(1);
    // Taken after the first step, so the walk still to come lasts about 0.2 s, or 0.012 world
    // units at 0.06 a second. The tolerance of 0.003 used below is a quarter of that.
    const float x = X(z);
    Seconds(0.25);
    EXPECT_TRUE(z->status.IsAttacking);
    EXPECT_TRUE(z->action.Attack);
    EXPECT_EQ(z->animator->CurrentState(), "Attack");
    EXPECT_FALSE(z->weapon->ActiveSelf());
    Seconds(0.3);  // 0.55 s: 0.35 into the attack
    EXPECT_TRUE(z->weapon->ActiveSelf());
    Seconds(0.25);  // 0.8 s: past the window and the 0.5 s clip
    EXPECT_FALSE(z->weapon->ActiveSelf());
    EXPECT_FALSE(z->status.IsAttacking);
    EXPECT_TRUE(z->action.Idle);
    EXPECT_NEAR(X(z), x - 0.2f * 0.06f, 0.003f) << "it walked only until the first decision";
    // AttackSpeed 30: a countdown of 4 falls by 0.25 at each decision, so the next strike is
    // 16 decisions (3.2 s) after the first.
    Seconds(2.5);  // 3.3 s
    // The first strike fell at 0.2 s, so the second is due at 3.4 s and its 0.5 s clip lasts until
    // 3.9 s. The checks at 3.3 s and 3.55 s lie on either side of its beginning.
    EXPECT_FALSE(z->status.IsAttacking);
    Seconds(0.25);  // 3.55 s
    EXPECT_TRUE(z->status.IsAttacking);
}

TEST_F(Zombies, WalksOnAtTheFirstDecisionAfterItsTargetIsGone) {
    EnemyController* z = Spawn("01", 1.2f);
    GameObject* unit = UnitAt(1.0f);
    Seconds(1);
    // After 1 s the first strike is over, and the unit still in reach keeps the zombie standing
    // while its countdown runs. It is this idle state that the unit's removal must end.
    ASSERT_TRUE(z->action.Idle);
    world().Destroy(unit);
    Seconds(0.45);
    EXPECT_TRUE(z->action.Walk);
    const float x = X(z);
    Seconds(0.5);
    EXPECT_LT(X(z), x);
}

TEST_F(Zombies, AFreezeStopsWalkAndAnimationTintsItAndEndsWithTheFirstUnfreezeDue) {
    EnemyController* z = Spawn("01", 3);
    Frames(1);
    // The first freeze arrives as a message by name and the second as a direct call, so the test
    // covers both ways in.
    world().SendMessage(z->gameObject(), "GetFreeze", MessageArg{1.0f, nullptr});
    Seconds(0.5);
    z->GetFreeze(2.0f);  // a second freeze: its own unfreeze is due later
    const float x = X(z);
    Frames(1);
    EXPECT_TRUE(z->status.IsFreezing);
    EXPECT_TRUE(z->freezeEffect->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(z->animator->speed, 0);
    EXPECT_LT(z->spriteRenderer->color.r, 1.0f) << "frozen zombies are tinted";
    Seconds(0.4);
    EXPECT_FLOAT_EQ(X(z), x);
    Seconds(0.2);  // 1.1 s after the first freeze
    EXPECT_FALSE(z->status.IsFreezing);
    EXPECT_FALSE(z->freezeEffect->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(z->spriteRenderer->color.r, 1.0f);
    Seconds(0.3);
    EXPECT_LT(X(z), x);
}

// A freeze holds the animator at speed 0, and at that speed the death clip would never advance.
// The zombie dies with most of its 5 s freeze left, so only the death itself can have set the
// speed back to 1.
TEST_F(Zombies, AFrozenZombieThatDiesPlaysItsDeathAtFullSpeed) {
    EnemyController* z = Spawn("01", 3);
    Frames(1);
    z->GetFreeze(5);
    Seconds(0.3);
    z->GetHit(1000, false);
    Seconds(0.05);
    EXPECT_TRUE(z->action.Dead);
    EXPECT_EQ(z->animator->CurrentState(), "Dead");
    EXPECT_FLOAT_EQ(z->animator->speed, 1);
}

TEST_F(Zombies, EscapesOnceAtTheLeftEdgeAndIsGoneInThatFrame) {
    GameObject* edge = world().CreateObject("OutOfScreenLeft", field);
    auto* box = edge->AddComponent<BoxCollider2D>();
    box->size = {0.1f, 5};
    box->isTrigger = true;
    box->Rebuild();
    EnemyController* z = Spawn("02", 0.5f);  // 0.6 world units a second
    Handle<GameObject> zombie(z->gameObject());
    int frames = 0;
    // Stops in the very frame that counts the escape, so the next check sees whether the zombie is
    // gone in that same frame. The limit of 120 frames ends the loop if no escape comes; at 0.6 a
    // second the zombie needs less than one second to the edge.
    while (match->zombiesEscaped == 0 && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(zombie, nullptr) << "gone by the end of the frame of its escape";
    EXPECT_EQ(match->zombiesEscaped, 1);
    EXPECT_TRUE(lanes->listLanes[1].empty());
    EXPECT_EQ(Coins(), 0) << "an escape drops nothing";
    EXPECT_EQ(QuestDataController::GetCurrentProgressValue("01"), 0) << "and counts no kill";
    Seconds(0.5);
    EXPECT_EQ(match->zombiesEscaped, 1);
}

// A zombie fast enough to jump the edge's trigger in one step (MoveSpeed 30 000: 3 world units
// a frame) still escapes there, and one that would jump a unit stops at it and attacks it.
TEST_F(Zombies, AFastZombieStillEscapesAtTheEdgeAndStillMeetsAUnitInItsLane) {
    GameObject* edge = world().CreateObject("OutOfScreenLeft", field);
    auto* box = edge->AddComponent<BoxCollider2D>();
    box->size = {0.1f, 5};
    box->isTrigger = true;
    box->Rebuild();
    // The trigger cannot be relied on here: steps of 3 lead from about 4 to 1 and then to -2,
    // never overlapping a box 0.1 wide at 0. The match is told where the edge is, so that crossing
    // it can count as well.
    match->outOfScreenPos[0] = Handle<GameObject>(edge);

    EnemyController* runner = Spawn("02", 4.0f);
    Handle<GameObject> gone(runner->gameObject());
    Frames(1);
    // Set only now because the record does not exist before the first frame.
    runner->data->MoveSpeed = 30000;
    Frames(3);
    EXPECT_EQ(gone, nullptr);
    EXPECT_EQ(match->zombiesEscaped, 1);
    EXPECT_TRUE(lanes->listLanes[1].empty());

    EnemyController* z = Spawn("01", 4.0f);
    Handle<GameObject> stays(z->gameObject());
    UnitAt(1.5f);
    Frames(1);
    z->data->MoveSpeed = 30000;
    Seconds(0.5);
    ASSERT_NE(stays, nullptr);
    // A free step would lead from about 4 to 1, beyond the unit at 1.5, and a unit behind a zombie
    // is out of reach. Held at the unit's own x the distance is 0, which still counts as in reach.
    EXPECT_FLOAT_EQ(X(z), 1.5f) << "stopped at the unit, not past it";
    EXPECT_TRUE(z->CheckIsCanAttack());
    EXPECT_TRUE(z->action.Attack || z->action.Idle);
    EXPECT_EQ(match->zombiesEscaped, 1);
}

TEST_F(Zombies, DiesAtTheNextHealthStepDropsItsCoinsCountsAKillAndFadesAway) {
    EnemyController* z = Spawn("01", 3);  // CoinDrop "3"
    Handle<GameObject> zombie(z->gameObject());
    Seconds(0.3);  // the health step runs from 0.2 s on
    // Leaves 1 of 60 health, so the zombie must survive the next step; the following hit of 1
    // brings it to exactly 0, which is already death.
    z->GetHit(59, false);
    Seconds(0.1);
    EXPECT_FALSE(z->stopAllAction);
    z->GetHit(1, false);
    Seconds(0.05);
    EXPECT_TRUE(z->stopAllAction);
    EXPECT_TRUE(z->action.Dead);
    EXPECT_EQ(z->gameObject()->GetComponent<BoxCollider2D>(), nullptr) << "later hits miss it";
    EXPECT_FALSE(z->general->ActiveSelf());
    EXPECT_EQ(Coins(), 3);
    for (const auto& c : field->Children())
        if (c->GetComponent<GoldDrop>()) {
            // Allows for the walk before the death, about 0.4 s at 0.06 a second or 0.025 world
            // units, and a little movement of the coin.
            EXPECT_NEAR(c->transform.Position().x, 3, 0.05f);
        }
    EXPECT_EQ(QuestDataController::GetCurrentProgressValue("01"), 1);
    EXPECT_TRUE(lanes->listLanes[1].empty());
    z->GetHit(50, false);  // still takes hits, but dies once
    Seconds(0.1);
    EXPECT_EQ(QuestDataController::GetCurrentProgressValue("01"), 1);
    // 0.7 s of death, then a fade of 1 s.
    Seconds(1.0);
    // About 1.15 s after the death: the 0.7 s clip is over and the fade roughly half done. The
    // next wait passes the end of both at 1.7 s.
    ASSERT_NE(zombie, nullptr);
    EXPECT_LT(z->spriteRenderer->color.a, 1.0f);
    Seconds(0.8);
    EXPECT_EQ(zombie, nullptr);
}

// The counts are parsed when the table loads (a part that is no number refuses the table
// there), so a death only draws.
TEST_F(Zombies, CoinDropDrawsOnePartAtRandomAndARecordWithoutCountsDropsNone) {
    EnemyController* z = Spawn("02", 30);  // "0,1,2"
    Frames(1);
    std::vector<int> seen(3, 0);
    // Fixed seeds make the draws repeatable. Coins pile up on the field from round to round, so
    // each draw is measured as the difference from the count before it.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Random::Seed(seed);
        const int before = Coins();
        z->DropGoldController();
        const int n = Coins() - before;
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 2);
        ++seen[size_t(n)];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EnemyController* bad = Spawn("06", 30);  // "x": no counts
    Frames(1);
    const int before = Coins();
    EXPECT_NO_THROW(bad->DropGoldController());
    EXPECT_EQ(Coins(), before);
}

TEST_F(Zombies, ACriticalHitTakesDoubleAndLeavesOneMarkerPerHit) {
    EnemyController* z = Spawn("01", 3);
    Frames(1);
    z->GetHit(10, true);
    z->GetHit(10, true);
    z->GetHit(5, false);
    // The 15 health left also keep the zombie alive for the wait below, so its markers vanish by
    // themselves and not along with it.
    EXPECT_FLOAT_EQ(z->status.CurrentHealth, 60 - 20 - 20 - 5);
    int markers = 0;
    for (const auto& c : z->gameObject()->Children())
        if (c->name == "Critical") ++markers;
    EXPECT_EQ(markers, 2);
    Seconds(0.6);
    for (const auto& c : z->gameObject()->Children())
        EXPECT_NE(c->name, "Critical") << "markers end themselves";
}

// The flash and the death's fade write the same colour. A dead zombie still takes hits, so a flash
// that set the alpha would make a fading one opaque again.
TEST_F(Zombies, AHitFlashesThePictureForAMomentAndLeavesTheFadeItsAlpha) {
    EnemyController* z = Spawn("01", 3);
    Frames(1);
    const Color normal = z->spriteRenderer->color;
    z->GetHit(1, false);
    Frames(1);
    EXPECT_NE(z->spriteRenderer->color, normal);
    EXPECT_FLOAT_EQ(z->spriteRenderer->color.a, normal.a);
    // A light tint, not a fill: every channel keeps most of the picture's own colour.
    EXPECT_GE(std::min({z->spriteRenderer->color.g, z->spriteRenderer->color.b}), 0.75f);
    Seconds(0.1);
    EXPECT_EQ(z->spriteRenderer->color, normal);
}

// Under fire every frame the zombie blinks now and then and shows its own colours most of the
// time, so a kind stays recognisable in a fight.
TEST_F(Zombies, SteadyFireBlinksTheZombieWithoutHoldingItTinted) {
    EnemyController* z = Spawn("01", 3);
    Frames(1);
    const Color normal = z->spriteRenderer->color;
    int tinted = 0, blinks = 0;
    bool wasTinted = false;
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty of these hits take only 0.06 of 60 health, so neither death nor its fade disturbs
        // the colours being counted.
        z->GetHit(0.001f, false);
        Frames(1);
        const bool now = z->spriteRenderer->color != normal;
        tinted += now;
        // Counts only the change from normal to tinted. A flash restarted by each hit would stay
        // tinted and count as a single blink over 60 tinted frames, failing both the lower limit
        // of 3 blinks and the limit of 20 tinted frames.
        blinks += now && !wasTinted;
        wasTinted = now;
    }
    EXPECT_GE(blinks, 3);
    EXPECT_LE(blinks, 5);
    EXPECT_LE(tinted, 60 / 3);
}

TEST_F(Zombies, HealthBarShowsBelowFullDrainsTowardTheShareAndJumpsUp) {
    EnemyController* z = Spawn("01", 3);
    // The health step begins 0.2 s after the start, and it must be running before the hit for the
    // bar to follow.
    Seconds(0.3);
    EXPECT_FALSE(z->healthBar->gameObject()->ActiveSelf());
    z->GetHit(30, false);
    Seconds(0.05);
    EXPECT_TRUE(z->healthBar->gameObject()->ActiveSelf());
    // The hit leaves 30 of 60, a share of 0.5. After 0.05 s the bar is still on its way down,
    // whereas the refill below puts it at 1 in the same short time.
    EXPECT_GT(z->healthBar->Value(), 0.5f);
    EXPECT_LT(z->healthBar->Value(), 1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(z->healthBar->Value(), 0.5f);
    z->status.CurrentHealth = 60;
    Seconds(0.05);
    EXPECT_FLOAT_EQ(z->healthBar->Value(), 1);
    EXPECT_FALSE(z->healthBar->gameObject()->ActiveSelf());
}

TEST_F(Zombies, SetActionStatusSetsOnlyTheNamedFlag) {
    EnemyController* z = Spawn("01", 3);
    struct Case {
        const char* name;
        bool idle, walk, attack, dead;
    };
    // One zombie goes through all cases with no frame in between, so each call finds the flag of
    // the previous one set and must clear it. The unknown name comes right after Dead and leaves
    // no flag set.
    for (Case c :
         {Case{"Idle", true, false, false, false}, Case{"Walk", false, true, false, false},
          Case{"Attack", false, false, true, false}, Case{"Dead", false, false, false, true},
          Case{"Run", false, false, false, false}}) {
        z->SetActionStatus(c.name);
        EXPECT_EQ(z->action.Idle, c.idle) << c.name;
        EXPECT_EQ(z->action.Walk, c.walk) << c.name;
        EXPECT_EQ(z->action.Attack, c.attack) << c.name;
        EXPECT_EQ(z->action.Dead, c.dead) << c.name;
    }
}

}  // namespace
}  // namespace vex::test
