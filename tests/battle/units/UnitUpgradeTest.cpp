/*
 * Checks that holding the finger on a placed unit fills its upgrade bar and, once full, spends
 * gold on one upgrade. The fixture brings a unit to the point where it may be upgraded; the tests
 * then press, let time run, and read the bar, the gold and the status flags. Time is advanced only
 * by explicit waits, so each check depends on the sum of the waits before it. Interruptions by
 * release, missing gold, death and an empty magazine are each tried.
 */
#include "battle/units/UnitFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace vex::test {
namespace {

class UnitUpgrade : public UnitFieldTest {
protected:
    // A unit of kind 05 that has fired enough shots to be upgraded, standing on plate 0.
    UnitController* Upgradable(int price, int gold) {
        UnitRow row;
        row.id = "05";
        row.price = price;
        row.health = 100;
        row.shotsToUpgrade = 4;
        Build({row}, gold);
        UnitController* unit = Place("05");
        // Matches shotsToUpgrade, so the unit qualifies without a zombie to fire at. The wait that
        // follows gives it time to react, since callers read the price label and badge straight
        // away.
        unit->status.CurrentShoot = 4;
        Seconds(0.25);
        return unit;
    }
    void Hold(UnitController* unit) { Down(ScreenOf(unit->gameObject())); }
};

// The price is Price x 1.5, tested as a real number and paid truncated to whole gold; the label
// shows the whole gold that passes the test.
TEST_F(UnitUpgrade, PriceIsShownTestedAndPaidAsATable) {
    // For price 25 the real price is 37.5: 37 gold fails, 38 passes, and 37 is taken, leaving 1.
    // Price 50 gives exactly 75, so 75 gold passes and leaves 0.
    struct Case {
        int price;
        int gold;
        const char* label;
        bool upgrades;
        int goldAfter;
    } cases[] = {{25, 37, "38", false, 37},    {25, 38, "38", true, 1},
                 {50, 74, "75", false, 74},      {50, 75, "75", true, 0},
                 {75, 112, "113", false, 112}, {75, 113, "113", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " with " << c.gold << " gold");
        UnitController* unit = Upgradable(c.price, c.gold);
        EXPECT_EQ(unit->priceUpgrade->Text(), c.label);
        const Color red{1, 0, 0, 1};
        EXPECT_EQ(unit->priceUpgrade->color == red, !c.upgrades);
        // The badge is smaller and fainter while the gold does not cover it.
        GameObject* badge = unit->upgradeAlert.Get();
        ASSERT_TRUE(badge && badge->ActiveSelf());
        EXPECT_FLOAT_EQ(badge->transform.LocalScale().x,
                        c.upgrades ? 1.0f : UnitController::kQuietBadgeScale);
        EXPECT_FLOAT_EQ(badge->GetComponent<UITexture>()->color.a,
                        c.upgrades ? 1.0f : UnitController::kQuietBadgeAlpha);
        Hold(unit);
        Seconds(1.5);
        EXPECT_EQ(unit->status.IsUpgraded, c.upgrades);
        EXPECT_EQ(gameplay->gold, c.goldAfter);
        if (!c.upgrades) {
            // An unaffordable hold must not even start to fill the bar, rather than fill it and
            // fail at the end.
            EXPECT_FLOAT_EQ(unit->upgradeBar->Value(), 0);
        }
        Up(ScreenOf(unit->gameObject()));
        world().Clear();
        ResetHub();
    }
}

TEST_F(UnitUpgrade, UpgradeHealsStrengthensOnceAndRaisesTheHealthBar) {
    UnitController* unit = Upgradable(50, 500);
    // Lost health makes the heal visible: the later check is against data->Health, which the
    // upgrade itself raises above 100.
    unit->GetHit(60);
    const float barY = unit->healthBar->gameObject()->transform.LocalPosition().y;
    const float damage = unit->data->Damage;
    Hold(unit);
    Seconds(1.3);
    ASSERT_TRUE(unit->status.IsUpgraded);
    EXPECT_FLOAT_EQ(unit->status.CurrentHealth, unit->data->Health);
    EXPECT_GT(unit->data->Health, 100);
    EXPECT_GT(unit->data->Damage, damage);
    EXPECT_FLOAT_EQ(unit->healthBar->gameObject()->transform.LocalPosition().y, barY + 11);
    // The finger is still down. A second upgrade in this time would take another 75 and leave 350
    // instead of 425.
    Seconds(2);
    EXPECT_FALSE(unit->status.IsCanUpgrade);
    EXPECT_EQ(gameplay->gold, 425);
}

TEST_F(UnitUpgrade, LiftingTheFingerEmptiesTheBarAndTheNextHoldStartsOver) {
    UnitController* unit = Upgradable(50, 500);
    Hold(unit);
    // About 1.02 s of holding brings the bar past 0.8 but not to the end. Had the release kept
    // that progress, the second hold would finish well inside its first 0.9 s.
    Seconds(0.1 + 0.02 + 0.9);
    EXPECT_GT(unit->upgradeBar->Value(), 0.8f);
    Up(ScreenOf(unit->gameObject()));
    Seconds(0.05);
    EXPECT_FLOAT_EQ(unit->upgradeBar->Value(), 0);
    EXPECT_FALSE(unit->status.IsUpgrading);
    Hold(unit);
    Seconds(0.9);
    EXPECT_FALSE(unit->status.IsUpgraded);
    Seconds(0.4);
    EXPECT_TRUE(unit->status.IsUpgraded);
}

TEST_F(UnitUpgrade, GoldThatRunsShortPausesTheBar) {
    UnitController* unit = Upgradable(50, 500);
    Hold(unit);
    Seconds(0.6);
    gameplay->gold = 10;
    // Lets the shortage take effect before the paused value is sampled.
    Seconds(0.1);
    const float paused = unit->upgradeBar->Value();
    Seconds(1);
    EXPECT_FLOAT_EQ(unit->upgradeBar->Value(), paused);
    EXPECT_FALSE(unit->status.IsUpgraded);
    // The same hold resumes without a new press; 80 less the price of 75 leaves 5.
    gameplay->gold = 80;
    Seconds(1);
    EXPECT_TRUE(unit->status.IsUpgraded);
    EXPECT_EQ(gameplay->gold, 5);
}

// The bar used to go on filling through the unit's death and fade, upgrading a dead unit and
// taking the gold for it.
TEST_F(UnitUpgrade, HoldThroughTheDeathNeitherUpgradesNorPays) {
    UnitController* unit = Upgradable(50, 500);
    Hold(unit);
    Seconds(0.5);
    ASSERT_TRUE(unit->status.IsUpgrading);
    unit->GetHit(1000);
    // With the 0.5 s before the hit this makes 1.7 s of holding, longer than the 1.3 s that
    // completes an upgrade above.
    Seconds(1.2);
    EXPECT_TRUE(unit->action.Dead);
    EXPECT_FALSE(unit->status.IsUpgraded);
    EXPECT_EQ(gameplay->gold, 500);
}

TEST_F(UnitUpgrade, EmptyMagazineShowsTheReloadAlertAndTheShootBarFirst) {
    UnitRow row;
    row.id = "05";
    row.ammo = 1;
    // One shot both empties the magazine and earns the upgrade, so both alerts are due at once and
    // the reload one must win.
    row.shotsToUpgrade = 1;
    row.attackSpeed = 70;
    Build({row});
    UnitController* unit = Place("05");
    Zombie(300);
    Seconds(1);
    ASSERT_TRUE(unit->IsMagazineEmpty());
    EXPECT_TRUE(unit->status.IsCanUpgrade);
    EXPECT_TRUE(unit->reloadAlert->ActiveSelf());
    EXPECT_FALSE(unit->upgradeAlert->ActiveSelf());
    EXPECT_TRUE(unit->shootBar->gameObject()->ActiveSelf());
    // The press reloads instead of holding.
    Hold(unit);
    EXPECT_TRUE(unit->action.Reload);
    EXPECT_FALSE(unit->IsTouchHeld());
}

}  // namespace
}  // namespace vex::test
