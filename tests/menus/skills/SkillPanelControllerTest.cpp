/*
 * Stores a last level, gems and skill levels in the prefs, opens the skills panel and reads its
 * three rows back. SetInfo repaints the rows from the data controllers, so a test can change that
 * data and repaint without loading the scene again. Purchases go through the click handler or
 * through touches on the screen, and are checked in the wallet, the prefs and the labels.
 */
#include <algorithm>

#include "engine/core/Concat.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "foundation/ads/AdControl.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/wallet/StatsController.h"
#include "menus/MenuSceneFixture.h"
#include "menus/screens/UIControllerMenu.h"
#include "menus/skills/SkillPanelController.h"
#include "menus/skills/SkillRow.h"

namespace vex::test {
namespace {

constexpr const char* kPanel = "UI Root/Panels/SkillPanel";
// Lit tells a reached level by this texture path, so a progress icon with another texture counts
// as unlit.
constexpr const char* kLit = "Textures/UI/upgrade_progress_icon_enable";

// The skills unlock at levels 5 (mine), 9 (freeze) and 14 (air strike).
class SkillPanel : public MenuSceneTest {
protected:
    SkillPanel() {
        for (int id = 0; id < 8; ++id)
            engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    }
    // The prefs are written before the load, so that the scene's controllers start with these
    // values.
    void Open(int lastLevel, int gems) {
        engine.prefs.SetInt("LastLevel", lastLevel);
        engine.prefs.SetInt("Gem", gems);
        Load("Menu");
        Master::UIMenu->OpenPanel(UIControllerMenu::SkillsPanel, "", false);
        Frames(1);
    }
    SkillPanelController& Panel() { return *Find(kPanel)->GetComponent<SkillPanelController>(); }
    // Rows count from 0, so row 0 is skill 01; .at() throws if the row is missing.
    SkillRow& Row(int i) { return *Panel().listSkillAssign.at(i); }
    GameObject* Clickable(int i) {
        return Master::GetChildByName(Row(i).upgradeButton->gameObject(), "Button");
    }
    // Whether a row can be bought shows in the collider; the UIButton component stays disabled in
    // open and locked rows alike.
    bool Enabled(int i) { return Clickable(i)->GetComponent<BoxCollider2D>()->enabled(); }
    // Sends the click straight to the button object, without a touch that has to hit the collider.
    void Buy(int i) { world().SendMessage(Clickable(i), "OnClick"); }
    int Lit(int i) {
        const auto& icons = Row(i).progressIcons;
        return int(std::count_if(icons.begin(), icons.end(),
                                 [](const auto& icon) { return icon->TexturePath() == kLit; }));
    }
};

// Unlocked exactly when UnlockAtLevel <= lastLevel + 1; a locked row shows the lock, its
// caption, price "0" and a disabled button whatever the gems.
TEST_F(SkillPanel, RowsFollowTheUnlockLevels) {
    // The cases sit on the edges of the rule: 3 + 1 misses level 5 and 4 + 1 meets it, 8 + 1 meets
    // 9, and 13 + 1 meets 14.
    struct Case {
        int lastLevel;
        bool unlocked[3];
    } cases[] = {{3, {false, false, false}},
                 {4, {true, false, false}},
                 {8, {true, true, false}},
                 {13, {true, true, true}}};
    // With this many gems the price can't be what disables a button, which leaves the lock.
    Open(0, 99999);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLevel);
        Master::LevelData->lastLevel = c.lastLevel;
        Panel().SetInfo();
        const int unlockAt[] = {5, 9, 14};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const std::string id = Concat({"0", std::to_string(i + 1)});
            SkillRow& row = Row(i);
            const bool open = c.unlocked[i];
            EXPECT_EQ(row.root->name, "Skill_" + id);
            EXPECT_EQ(row.icon->TexturePath(),
                      open ? "Textures/Skills/Skill_" + id + "/Skill_" + id + "_Icon"
                           : std::string("Textures/Skills/skill_locked"));
            EXPECT_EQ(row.skillInfo->ActiveSelf(), open);
            EXPECT_EQ(row.unlockAtLevelLabel->gameObject()->ActiveSelf(), !open);
            if (!open) {
                EXPECT_EQ(row.unlockAtLevelLabel->Text(),
                          "Unlock at level " + std::to_string(unlockAt[i]));
            }
            EXPECT_EQ(row.gemRequireLabel->Text(), open ? "20" : "0");
            EXPECT_EQ(Enabled(i), open);
            EXPECT_FLOAT_EQ(row.upgradeButton->alpha, open ? 1.0f : 0.6f);
            EXPECT_FALSE(Clickable(i)->GetComponent<UIButton>()->enabled());
        }
    }
}

// Prices grow by half from 20 up to 1000; the fifteenth level is the last, and the price
// label still shows a number there.
TEST_F(SkillPanel, PricesButtonsAndProgressFollowTheLevel) {
    // From 20 the price goes to 30 and 45; by level 10 it would be about 1153 and is held at 1000.
    // The 19 and 999 cases are one gem short, and at level 15 no amount of gems enables the
    // button.
    struct Case {
        int level;
        int gems;
        const char* price;
        bool enabled;
    } cases[] = {{0, 20, "20", true},       {0, 19, "20", false},     {1, 30, "30", true},
                 {10, 1000, "1000", true},  {14, 1000, "1000", true}, {14, 999, "1000", false},
                 {15, 99999, "1000", false}};
    // Last level 40 unlocks all three skills, so only the level and the gems decide.
    Open(40, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SCOPED_TRACE(c.gems);
        engine.prefs.SetInt("UpgradeSkill_02", c.level);
        // Reads the level just stored; without it the panel would repaint the level of the case
        // before.
        Master::SkillData->LoadAllSkillData();
        Master::Stats->SetGem(c.gems);
        Panel().SetInfo();
        EXPECT_EQ(Row(1).gemRequireLabel->Text(), c.price);
        EXPECT_EQ(Enabled(1), c.enabled);
        EXPECT_EQ(Lit(1), c.level);
        // One icon for each of the fifteen levels, so the lit count can equal the level from 0 to
        // 15.
        EXPECT_EQ(Row(1).progressIcons.size(), 15u);
    }
}

TEST_F(SkillPanel, BuyingALevelPaysThePriceShownAndShowsTheNewPower) {
    // Level 1 costs 30, so 100 gems become 70, and the next price is 45. Damage and range grow by
    // a fifth per level: 40 at level 0, 48 at level 1, 57.6 at level 2.
    engine.prefs.SetInt("UpgradeSkill_03", 1);
    Open(40, 100);
    EXPECT_EQ(Skill03Row::damageLabel->Text(), "48");
    EXPECT_EQ(Skill03Row::rangeLabel->Text(), "48");
    Buy(2);
    EXPECT_EQ(Master::Stats->Gem(), 70);
    // The -1 default would show up if the balance had not been stored.
    EXPECT_EQ(engine.prefs.GetInt("Gem", -1), 70);
    EXPECT_EQ(engine.prefs.GetInt("UpgradeSkill_03", 0), 2);
    EXPECT_EQ(Skill03Row::damageLabel->Text(), "57.6");
    EXPECT_EQ(Skill03Row::rangeLabel->Text(), "57.6");
    EXPECT_EQ(Row(2).gemRequireLabel->Text(), "45");
    EXPECT_EQ(Lit(2), 2);
    // A purchase writes the key of the skill bought and leaves the others without one.
    EXPECT_FALSE(engine.prefs.HasKey("UpgradeSkill_01"));
    EXPECT_FALSE(engine.prefs.HasKey("UpgradeSkill_02"));
}

TEST_F(SkillPanel, TheLastLevelDisablesTheButton) {
    // Level 14 leaves one level to buy, and its price of 1000 takes the whole balance.
    engine.prefs.SetInt("UpgradeSkill_01", 14);
    Open(40, 1000);
    ASSERT_TRUE(Enabled(0));
    Buy(0);
    EXPECT_EQ(Master::Stats->Gem(), 0);
    EXPECT_EQ(engine.prefs.GetInt("UpgradeSkill_01", 0), 15);
    EXPECT_FALSE(Enabled(0));
    EXPECT_FLOAT_EQ(Row(0).upgradeButton->alpha, 0.6f);
    EXPECT_EQ(Lit(0), 15);
    EXPECT_EQ(Row(0).gemRequireLabel->Text(), "1000");
}

// Power labels show the upgraded values whatever the lock state.
TEST_F(SkillPanel, PowerLabelsShowEverySkillsCurrentValues) {
    engine.prefs.SetInt("UpgradeSkill_01", 1);
    engine.prefs.SetInt("UpgradeSkill_02", 3);
    // All three skills are locked here. Skill 03 has no stored level and shows its starting 40.
    Open(0, 0);
    EXPECT_EQ(Skill01Row::damageLabel->Text(), "36");
    EXPECT_EQ(Skill02Row::freezeTimeLabel->Text(), "3.5");
    EXPECT_EQ(Skill02Row::radiusEffectLabel->Text(), "43.2");
    EXPECT_EQ(Skill03Row::damageLabel->Text(), "40");
    EXPECT_EQ(Skill03Row::rangeLabel->Text(), "40");
    EXPECT_EQ(Row(0).timeCountdownLabel->Text(), "15");
    EXPECT_EQ(Row(2).timeCountdownLabel->Text(), "40");
}

// 20 gems pay for the first level exactly; the second would cost 30.
TEST_F(SkillPanel, TwoTapsWithTheGemsForOneLevelBuyOnce) {
    Open(40, 20);
    const std::optional<Vec2> point = engine.screenPointOf(*Clickable(0));
    // The point is an optional, so it is checked before it is read.
    ASSERT_TRUE(point);
    const Vec2 at = *point;
    // Touches at the button's place on the screen, unlike Buy, so the second one meets the row as
    // the first purchase left it.
    for (int tap = 0; tap < 2; ++tap) {
        Down(at);
        Up(at);
    }
    EXPECT_EQ(engine.prefs.GetInt("UpgradeSkill_01", 0), 1);
    EXPECT_EQ(Master::Stats->Gem(), 0);
}

TEST_F(SkillPanel, TheUnlockCaptionFollowsTheLanguage) {
    struct Case {
        DeviceLanguage language;
        const char* caption;
    } cases[] = {{DeviceLanguage::English, "Unlock at level 9"},
                 {DeviceLanguage::ChineseSimplified, "将於第 9 关解锁"},
                 {DeviceLanguage::ChineseTraditional, "將於第 9 關解鎖"}};
    // The caption comes from a static function, so the skills panel isn't opened; the scene is
    // loaded for AdControl, whose language is read at each call.
    Load("Menu");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        AdControl::control->AssignLanguage = c.language;
        EXPECT_EQ(SkillPanelController::UnlockCaption(9), c.caption);
    }
}

}  // namespace
}  // namespace vex::test
