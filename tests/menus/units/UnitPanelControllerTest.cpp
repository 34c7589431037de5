/*
 * Drives the unit panel of the loaded Menu scene and checks its unit list, preview, stat rows and
 * purchases. A test prepares levels and stars in engine.prefs, opens the panel, then acts on the
 * buttons, mostly by sending OnClick straight to them. Outcomes are read from three places that
 * have to agree: the widgets, the controllers reached through Master, and the stored preferences.
 * Preferences that the scene should pick up are therefore written before it loads; a later change
 * needs an explicit reload and SetInfo.
 */
#include <algorithm>

#include "engine/core/Concat.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/StatsController.h"
#include "menus/DecimalText.h"
#include "menus/MenuSceneFixture.h"
#include "menus/screens/UIControllerMenu.h"
#include "menus/units/UnitPanelController.h"
#include "menus/units/UpgradeStatsWidgets.h"

namespace vex::test {
namespace {

constexpr const char* kPanel = "UI Root/Panels/UnitPanel";
// The picture of a progress icon for a bought level; Lit recognises bought levels by this path
// alone.
constexpr const char* kLit = "Textures/UI/upgrade_progress_icon_enable";

class UnitPanel : public MenuSceneTest {
protected:
    // Marks all eight tutorials as done so that none starts while a test works the panel. A test
    // that wants one deletes its key before calling Open.
    UnitPanel() {
        for (int id = 0; id < 8; ++id)
            engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    }
    // The menu on the unit panel, with the wallet and the levels as given.
    void Open(int lastLevel, int stars) {
        // Both values are stored before the scene loads, because the controllers take their
        // starting state from the preferences.
        engine.prefs.SetInt("LastLevel", lastLevel);
        engine.prefs.SetInt("Star", stars);
        Load("Menu");
        Master::UIMenu->OpenPanel(UIControllerMenu::UnitsPanel, "", false);
        Frames(1);
    }
    // Usable only after the Menu scene is loaded, since the result of Find is dereferenced
    // directly.
    UnitPanelController& Panel() { return *Find(kPanel)->GetComponent<UnitPanelController>(); }
    // The object's name carries the lock state, so unit 02 is found as "Unit_02_Unlocked" or as
    // "Unit_02_Lock", never as both. Looking up the wrong state gives null, which callers use as a
    // check.
    GameObject* ListButton(const std::string& name) {
        return Master::GetChildByName(Find(std::string(kPanel) + "/UnitSelect/Units"), name);
    }
    void Select(const std::string& listButton) {
        GameObject* button = ListButton(listButton);
        // ASSERT_NE returns from this helper only: the test is marked as failed, but its remaining
        // lines still run.
        ASSERT_NE(button, nullptr) << listButton;
        world().SendMessage(Master::GetChildByName(button, "Button"), "OnClick");
    }
    StatRow& Row(const std::string& stat) { return UpgradeStatsWidgets::statRows.at(stat); }
    // The child that both receives OnClick and carries the collider, so Buy, Enabled and the real
    // taps all refer to one object.
    GameObject* Clickable(const std::string& stat) {
        return Master::GetChildByName(Row(stat).upgradeButton->gameObject(), "Button");
    }
    // Sends the message without a screen position, so the collider plays no part here; whether a
    // tap could reach the button is checked through Enabled.
    void Buy(const std::string& stat) { world().SendMessage(Clickable(stat), "OnClick"); }
    // A button refuses taps by having its collider switched off, so that is the state to read, not
    // the look of the button.
    bool Enabled(const std::string& stat) {
        return Clickable(stat)->GetComponent<BoxCollider2D>()->enabled();
    }
    // Counts lit icons, which should equal the level: at level 3, three of the ten icons carry the
    // lit picture.
    int Lit(const std::string& stat) {
        const auto& icons = Row(stat).progressIcons;
        return int(std::count_if(icons.begin(), icons.end(),
                                 [](const auto& icon) { return icon->TexturePath() == kLit; }));
    }
    // The tint tells the selected, the merely unlocked and the locked units apart.
    Color IconColour(const std::string& listButton) {
        return Master::GetChildByName(ListButton(listButton), "Icon")
            ->GetComponent<UITexture>()
            ->color;
    }
};

// A unit is unlocked while its UnlockAtLevel is at most lastLevel + 1 (units unlock at 1, 3,
// 7, 11, 16, 20, 25 and 31); the first unlocked one is selected.
TEST_F(UnitPanel, TheListShowsTheLockStatesOfTheLastCompletedLevel) {
    // The cases sit on both sides of the unlock steps. After level 1 the limit is 2, so unit 02
    // (level 3) stays locked; after level 2 the limit is 3 and it opens. Likewise 29 gives 30, one
    // short of the last unit's 31, and 30 opens all eight.
    struct Case {
        int lastLevel;
        int unlocked;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {6, 3}, {29, 7}, {30, 8}};
    // White marks the selected unit, the lighter grey an unlocked one that is not selected, the
    // darker grey a locked one.
    const Color white{1, 1, 1, 1}, grey{146 / 255.0f, 146 / 255.0f, 146 / 255.0f, 1},
        locked{110 / 255.0f, 110 / 255.0f, 110 / 255.0f, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLevel);
        ResetRun();
        Open(c.lastLevel, 0);
        EXPECT_EQ(Panel().unitSelectedID, "01");
        EXPECT_EQ(Panel().unlockedUnitButtons.size(), size_t(c.unlocked));
        for (int unit = 1; unit <= 8; ++unit) {
            const std::string id = Concat({"0", std::to_string(unit)});
            // Unlock levels rise with the unit number, so the unlocked units are simply the first
            // c.unlocked ones.
            const bool open = unit <= c.unlocked;
            GameObject* button = ListButton("Unit_" + id + (open ? "_Unlocked" : "_Lock"));
            ASSERT_NE(button, nullptr) << id;
            auto* icon = Master::GetChildByName(button, "Icon")->GetComponent<UITexture>();
            EXPECT_EQ(icon->TexturePath(),
                      open ? "Textures/Characters/Units/Unit_" + id + "/Icon_Upgrade"
                           : std::string("Textures/Characters/Units/unit_lock"));
            // Unit 01 is unlocked in each case and comes first, so it is the selected one and
            // white.
            EXPECT_EQ(icon->color, unit == 1 ? white : open ? grey : locked) << id;
            EXPECT_FALSE(Master::GetChildByName(button, "LockIcon")->ActiveSelf());
            EXPECT_FALSE(Master::GetChildByName(button, "UnlockAtLevel")->ActiveSelf());
        }
        // Leaves the menu before the next case loads it again, so that a case does not read the
        // widgets of the one before.
        world().LoadScene("FirstMenu");
        Frames(2);
    }
}

// Last level 10 gives a limit of 11, which opens units 01 to 04 and leaves 05, at level 16,
// locked.
TEST_F(UnitPanel, SelectingAUnitMovesTheHighlightAndALockedOneChangesNothing) {
    Open(10, 0);
    Select("Unit_03_Unlocked");
    EXPECT_EQ(Panel().unitSelectedID, "03");
    EXPECT_EQ(IconColour("Unit_03_Unlocked"), (Color{1, 1, 1, 1}));
    // The highlight has to leave the old unit as well as reach the new one; the red channel is
    // enough to tell the tints apart.
    EXPECT_EQ(IconColour("Unit_01_Unlocked").r, 146 / 255.0f);
    EXPECT_EQ(Find(std::string(kPanel) + "/Preview/UnitNameLabel")->GetComponent<UILabel>()->Text(),
              "Sniper");
    Select("Unit_05_Lock");
    EXPECT_EQ(Panel().unitSelectedID, "03");
    EXPECT_EQ(IconColour("Unit_03_Unlocked"), (Color{1, 1, 1, 1}));
    // The refused click must not tint the locked icon either.
    EXPECT_EQ(IconColour("Unit_05_Lock").r, 110 / 255.0f);
}

// The preview is a live unit of the battle's template, its picture on the UI layer; a unit
// that never reloads shows "No" as its magazine. Reopening keeps the selection with a fresh
// preview.
TEST_F(UnitPanel, ThePreviewIsAFreshLiveUnitOfTheSelection) {
    Open(5, 0);
    Select("Unit_02_Unlocked");
    Frames(1);
    const std::string preview = std::string(kPanel) + "/Preview/";
    EXPECT_EQ(Find(preview + "UnitAmmoLabel")->GetComponent<UILabel>()->Text(), "No");
    EXPECT_EQ(Find(preview + "UnitPriceLabel")->GetComponent<UILabel>()->Text(), "75");
    GameObject* unit = Panel().unitPreview.Get();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->name, "Unit_02");
    EXPECT_EQ(Master::GetChildByName(unit, "Sprite")->layer, Layers::UI);
    // A handle turns false once its object is destroyed, which a raw pointer could not show; it is
    // tested after the panel has been reopened.
    Handle<GameObject> first(unit);

    // Going through another panel makes the next call a real reopening instead of a request for
    // the panel already shown.
    Master::UIMenu->OpenPanel(UIControllerMenu::SkillsPanel, "", false);
    Master::UIMenu->OpenPanel(UIControllerMenu::UnitsPanel, "", false);
    Frames(1);
    EXPECT_EQ(Panel().unitSelectedID, "02");
    EXPECT_FALSE(first);
    ASSERT_NE(Panel().unitPreview.Get(), nullptr);
    EXPECT_EQ(Panel().unitPreview->name, "Unit_02");
}

// Prices double from 150 up to 4800; the tenth level is the last.
TEST_F(UnitPanel, PricesButtonsAndProgressFollowTheLevel) {
    // Level 3 costs 150 * 8 = 1200 and level 5 costs 150 * 32 = 4800; level 9 still costs 4800, so
    // the doubling stops there. Pairs such as 150 and 149 stars show that the exact price is
    // enough and one star less is not. At level 10 no amount of stars enables the button.
    struct Case {
        int level;
        int stars;
        const char* price;
        bool enabled;
    } cases[] = {{0, 150, "150", true},    {0, 149, "150", false},   {1, 300, "300", true},
                 {3, 1199, "1200", false}, {5, 4800, "4800", true},  {9, 4800, "4800", true},
                 {9, 4799, "4800", false}, {10, 99999, "Max", false}};
    Open(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SCOPED_TRACE(c.stars);
        engine.prefs.SetInt("Unit_01_Upgrade_Health", c.level);
        // The order matters: the level is stored, the unit data reads it again, the wallet is set,
        // and only then does SetInfo redraw the row from both. Without the reload the row would
        // keep the previous case's level.
        Master::UnitData->LoadUnitUpgradeData();
        Master::Stats->SetStar(c.stars);
        Panel().SetInfo();
        EXPECT_EQ(Row("Health").starRequireLabel->Text(), c.price);
        EXPECT_EQ(Enabled("Health"), c.enabled);
        EXPECT_FLOAT_EQ(Row("Health").upgradeButton->alpha, c.enabled ? 1.0f : 0.6f);
        EXPECT_EQ(Lit("Health"), c.level);
    }
}

// The last level bought with exactly its price: the row reads "Max", the button is off and
// ten icons are lit; the wallet and the store hold what the purchase left.
TEST_F(UnitPanel, BuyingTheLastLevelPaysItsPriceAndMaxesTheRow) {
    // Stored before Open so that the panel starts at level 9, one purchase below the limit.
    engine.prefs.SetInt("Unit_01_Upgrade_Damage", 9);
    Open(0, 4800);
    Buy("Damage");
    EXPECT_EQ(Master::Stats->Star(), 0);
    EXPECT_EQ(engine.prefs.GetInt("Unit_01_Upgrade_Damage", 0), 10);
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(engine.prefs.GetInt("Star", -1), 0);
    EXPECT_EQ(Row("Damage").starRequireLabel->Text(), "Max");
    EXPECT_FALSE(Enabled("Damage"));
    EXPECT_FLOAT_EQ(Row("Damage").upgradeButton->alpha, 0.6f);
    EXPECT_EQ(Lit("Damage"), 10);
}

// Going from level 2 to 3 costs 150 * 4 = 600, which leaves 400 of the 1000 stars. The next price,
// 1200, is out of reach, so the button must be off straight after the purchase.
TEST_F(UnitPanel, BuyingALevelShowsTheUpgradedValueAndTheNextPrice) {
    engine.prefs.SetInt("Unit_01_Upgrade_Damage", 2);
    Open(0, 1000);
    const std::string before = Row("Damage").valueLabel->Text();
    Buy("Damage");
    EXPECT_EQ(engine.prefs.GetInt("Unit_01_Upgrade_Damage", 0), 3);
    EXPECT_EQ(Master::Stats->Star(), 400);
    EXPECT_EQ(Row("Damage").starRequireLabel->Text(), "1200");
    EXPECT_FALSE(Enabled("Damage"));
    EXPECT_EQ(Lit("Damage"), 3);
    // Read after the purchase and still used as the base value: buying raises the stored level,
    // and the shown value is worked out from base and level.
    const float base = Master::UnitData->GetUnitDataByID("01")->Damage;
    EXPECT_NE(Row("Damage").valueLabel->Text(), before);
    EXPECT_EQ(Row("Damage").valueLabel->Text(), DecimalText(Master::IncreaseValues(base, 3, 20)));
    // The other stats are untouched.
    for (const char* stat : {"Health", "AttackSpeed", "Range", "Critical"})
        EXPECT_FALSE(engine.prefs.HasKey(std::string("Unit_01_Upgrade_") + stat)) << stat;
}

// A second tap that arrives after the purchase meets the refreshed button: one level, one price.
TEST_F(UnitPanel, TwoTapsWithTheStarsForOneLevelBuyOnce) {
    Open(0, 150);
    // Real taps at a screen position are used here instead of Buy, because the second tap has to
    // be stopped by the button's own state.
    const std::optional<Vec2> point = engine.screenPointOf(*Clickable("Critical"));
    ASSERT_TRUE(point);
    const Vec2 at = *point;
    for (int tap = 0; tap < 2; ++tap) {
        Down(at);
        Up(at);
    }
    EXPECT_EQ(engine.prefs.GetInt("Unit_01_Upgrade_Critical", 0), 1);
    EXPECT_EQ(Master::Stats->Star(), 0);
}

// The Range of units 02, 06 and 08 is locked whatever the level and the stars; another unit
// shows its Range row normally again.
TEST_F(UnitPanel, TheRangeOfTheShortReachUnitsCannotBeUpgraded) {
    // Level 40 unlocks all eight units and the stars cover any price, so a disabled Range button
    // can only come from the lock.
    Open(40, 99999);
    // Locked and normal units alternate, so that a message, hidden progress bar or disabled button
    // left over from the previous unit would show.
    for (const char* id : {"02", "01", "06", "03", "08", "04"}) {
        SCOPED_TRACE(id);
        Select(std::string("Unit_") + id + "_Unlocked");
        const bool lock =
            std::string(id) == "02" || std::string(id) == "06" || std::string(id) == "08";
        StatRow& range = Row("Range");
        EXPECT_EQ(range.alertLabel->gameObject()->ActiveSelf(), lock);
        EXPECT_EQ(range.upgradeProgress->ActiveSelf(), !lock);
        EXPECT_EQ(Enabled("Range"), !lock);
        EXPECT_FLOAT_EQ(range.upgradeButton->alpha, lock ? 0.6f : 1.0f);
        // Nothing has been bought, so a normal row shows the first price, 150, while a locked row
        // shows "0" in place of a price.
        EXPECT_EQ(range.starRequireLabel->Text(), lock ? "0" : "150");
        if (lock) {
            EXPECT_EQ(range.alertLabel->Text(), "You can't upgrade this ability");
            EXPECT_EQ(range.alertLabel->fontSize, 35);
        }
        // The lock concerns Range alone; the other stats of the same unit stay for sale.
        EXPECT_TRUE(Enabled("Damage"));
    }
}

TEST_F(UnitPanel, StatTitlesComeFromTheWordTable) {
    Open(0, 0);
    // Matched to listStatsItem by index, so a stat added or moved there needs the same change
    // here.
    const char* titles[] = {"Damage", "Health", "AttackSpeed", "Range", "Critical"};
    const auto& stats = Master::UnitData->listStatsItem;
    for (size_t i = 0; i < stats.size(); ++i) {
        EXPECT_EQ(Row(stats[i]).titleLabel->Text(), titles[i]);
        EXPECT_EQ(Row(stats[i]).icon->TexturePath(), "Textures/UI/UnitStats/" + stats[i]);
        EXPECT_EQ(Row(stats[i]).progressIcons.size(), 10u);
        EXPECT_FALSE(Row(stats[i]).alertLabel->gameObject()->ActiveSelf());
    }
}

TEST_F(UnitPanel, AnUpgradeFinishesTheUnitUpgradeTutorialOnly) {
    // Key 4 belongs to the UpgradeUnit tutorial and key 1 to Reload. Both go before Open, because
    // the fixture has marked them done and a finished tutorial would not start.
    engine.prefs.DeleteKey("isTutorialDone_4");
    engine.prefs.DeleteKey("isTutorialDone_1");
    // With 150 stars the home panel started the unit-upgrade tutorial.
    Open(0, 1000);
    TutorialController* tutorial = Master::Tutorial.Get();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->isDoingTutorial);
    ASSERT_EQ(tutorial->currentTutorialIndex, TutorialController::TutorialID::UpgradeUnit);
    Buy("Damage");
    EXPECT_FALSE(tutorial->isDoingTutorial);
    EXPECT_EQ(engine.prefs.GetInt("isTutorialDone_4", 0), 1);
    // Starts a different tutorial by hand, so that the next purchase happens while an unrelated
    // one is running.
    ASSERT_TRUE(tutorial->CheckAndStartTutorial(TutorialController::TutorialID::Reload));
    // The first purchase took 150 of the 1000 stars, so this one is affordable and really goes
    // through; the running tutorial must survive it.
    Buy("Health");
    EXPECT_EQ(engine.prefs.GetInt("Unit_01_Upgrade_Health", 0), 1);
    EXPECT_TRUE(tutorial->isDoingTutorial);
    EXPECT_EQ(tutorial->currentTutorialIndex, TutorialController::TutorialID::Reload);
    EXPECT_EQ(engine.prefs.GetInt("isTutorialDone_1", 0), 0);
}

// A table whose every unit unlocks later leaves the list all locked and the panel usable.
TEST_F(UnitPanel, NoUnlockedUnitLeavesTheSelectionAsItIs) {
    // Open cannot be used here: the unlock levels have to be changed after the scene has loaded
    // the table but before the panel builds its list. With last level 0 the limit is 1, below the
    // 5 given to each unit.
    engine.prefs.SetInt("LastLevel", 0);
    Load("Menu");
    for (auto& unit : Master::UnitData->listUnitData) unit->UnlockAtLevel = 5;
    Master::UIMenu->OpenPanel(UIControllerMenu::UnitsPanel, "", false);
    Frames(2);
    EXPECT_TRUE(Panel().unlockedUnitButtons.empty());
    // The selection stays on "01" although that unit is locked, so the panel still has a unit to
    // show.
    EXPECT_EQ(Panel().unitSelectedID, "01");
    EXPECT_NE(ListButton("Unit_01_Lock"), nullptr);
    Select("Unit_01_Lock");
    EXPECT_EQ(Panel().unitSelectedID, "01");
}

}  // namespace
}  // namespace vex::test
