/*
 * Drives the menu scene's six panels through its buttons and handlers. Two views of the state are
 * compared: currentPanel is the panel asked for and changes at once, while ShownPanel reads which
 * panel is active, which changes only once the doors have half closed the switch. Tests that
 * switch panels therefore step time before they look at the screen.
 */
#include "engine/ui/UILabel.h"
#include "foundation/ads/AdControl.h"
#include "foundation/shell/Transition.h"
#include "foundation/wallet/StatsController.h"
#include "menus/MenuSceneFixture.h"
#include "menus/screens/UIControllerMenu.h"

namespace vex::test {
namespace {

// The position is the panel number used by currentPanel and defaultPanelMenu, so 3 is the quests
// and 4 the shop; the order must match theirs.
const char* kPanels[] = {"HomePanel", "UnitPanel", "SkillPanel", "QuestPanel", "ShopPanel", "LibraryPanel"};

class MenuScreen : public MenuSceneTest {
protected:
    MenuScreen() {
        // No tutorial overlay over the panels.
        for (int id = 0; id < 8; ++id) engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    }
    UIControllerMenu* Menu() { return Master::UIMenu.Get(); }
    // Gives the number of the active panel, or -1 when none is active or a panel is missing. A
    // second active panel fails the test, and the later number is returned.
    int ShownPanel() {
        int shown = -1;
        for (int i = 0; i < 6; ++i) {
            GameObject* panel = Master::GetChildByName(Find("UI Root/Panels"), kPanels[i]);
            if (!panel) {
                ADD_FAILURE() << kPanels[i];
                return -1;
            }
            if (panel->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "two panels shown";
                shown = i;
            }
        }
        return shown;
    }
    std::string Title() { return Menu()->titlePanel->Text(); }
    // A Transition object in the scene is the sign that the doors are moving.
    bool DoorsMoving() { return world().FindObjectOfType<::Transition>() != nullptr; }
};

TEST_F(MenuScreen, TheDefaultPanelOpensAtOnceAndIsResetToHome) {
    // Has to be set before the load, which uses it once and puts it back to 0.
    Master::defaultPanelMenu = 4;
    Load("Menu");
    EXPECT_EQ(ShownPanel(), 4);
    EXPECT_EQ(Title(), "Reward");
    EXPECT_FALSE(DoorsMoving());
    EXPECT_EQ(Master::defaultPanelMenu, 0);
    EXPECT_EQ(Menu()->currentPanel, 4);
}

TEST_F(MenuScreen, PanelsSwitchBehindTheDoorsAndBackGoesHomeThenToTheTitle) {
    Load("Menu");
    ASSERT_EQ(ShownPanel(), 0);
    EXPECT_EQ(Title(), "Town Center");

    Click("UI Root/Panels/HomePanel/Tools/UnitButton");
    EXPECT_EQ(Menu()->currentPanel, 1);  // asked for at once, shown at the doors' half-way point
    EXPECT_EQ(ShownPanel(), 0);
    Seconds(0.7);
    EXPECT_EQ(ShownPanel(), 1);
    EXPECT_EQ(Title(), "Units");
    // With the 0.7 s above this lets the doors finish; a Back click while they move would be
    // refused.
    Seconds(1.0);

    Click("UI Root/UpperBar/BackButton");
    Seconds(1.6);
    EXPECT_EQ(ShownPanel(), 0);
    Log::ClearHistory();
    Click("UI Root/UpperBar/BackButton");
    Seconds(1.0);
    EXPECT_EQ(world().SceneName(), "FirstMenu");
}

// The doors take one switch at a time: a second panel button tapped while they move changes
// neither the panel asked for nor the one shown.
TEST_F(MenuScreen, ASecondTapWhileTheDoorsMoveIsRefused) {
    Load("Menu");
    Click("UI Root/Panels/HomePanel/Tools/QuestButton");
    Frames(6);
    Click("UI Root/Panels/HomePanel/Tools/LibraryButton");
    EXPECT_EQ(Menu()->currentPanel, 3);
    Seconds(1.6);
    EXPECT_EQ(ShownPanel(), 3);
    EXPECT_FALSE(DoorsMoving());
}

TEST_F(MenuScreen, ShopThroughTheShopHandlerKeepsTheOldTitle) {
    Load("Menu");
    // The panel changes to the shop but the title stays that of home, unlike opening panel 4 by
    // default, which shows "Reward".
    Menu()->GoToShopButton_OnClick();
    Seconds(1.6);
    EXPECT_EQ(ShownPanel(), 4);
    EXPECT_EQ(Title(), "Town Center");
}

TEST_F(MenuScreen, TheEnergyCountdownShowsOnlyBelowTheCap) {
    Load("Menu");
    GameObject* energy = Find("UI Root/UpperBar/Energy");
    GameObject* countdown = Master::GetChildByName(energy, "TimeCountdownEnergy");
    GameObject* plus = Master::GetChildByName(energy, "PlusEnergyButton");
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(plus, nullptr);
    EXPECT_FALSE(countdown->ActiveSelf());
    EXPECT_FALSE(plus->ActiveSelf());
    EXPECT_EQ(Find("UI Root/UpperBar/Energy/EnergyLabel")->GetComponent<UILabel>()->Text(), "5/5");

    Master::Stats->SetEnergy(4);
    // 125 s is 2 minutes and 5 seconds, shown as "02:05". The labels are repainted on the next
    // frame.
    Master::Stats->timeRemainingCountdownEnergy = 125;
    Frames(1);
    EXPECT_TRUE(countdown->ActiveSelf());
    EXPECT_TRUE(plus->ActiveSelf());
    EXPECT_EQ(countdown->GetComponent<UILabel>()->Text(), "02:05");
    EXPECT_EQ(Find("UI Root/UpperBar/Energy/EnergyLabel")->GetComponent<UILabel>()->Text(), "4/5");
}

// The titles come from a static function, so no scene is needed. The .at() calls make a list that
// is too short throw instead of reading past its end.
TEST(MenuTitles, EveryPanelHasATitleInEachLanguage) {
    for (int group = 0; group < 3; ++group)
        for (int panel = 0; panel < 6; ++panel)
            EXPECT_FALSE(UIControllerMenu::PanelTitles(group).at(panel).empty());
    EXPECT_EQ(UIControllerMenu::PanelTitles(int(LanguageGroup::CN)).at(4), "奖 励");
    EXPECT_EQ(UIControllerMenu::PanelTitles(int(LanguageGroup::TW)).at(5), "敵 情");
}

}  // namespace
}  // namespace vex::test
