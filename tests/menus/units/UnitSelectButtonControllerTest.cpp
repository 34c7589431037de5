/*
 * Taps the list buttons and checks the click sound together with the selection, read back from the
 * panel itself.
 */
#include "menus/PanelTapFixture.h"
#include "menus/units/UnitPanelController.h"

namespace vex::test {
namespace {

constexpr const char* kUnits = "UI Root/Panels/UnitPanel/UnitSelect/Units/";

class UnitSelectButton : public PanelTapTest {
protected:
    const std::string& Selected() {
        return Find("UI Root/Panels/UnitPanel")
            ->GetComponent<UnitPanelController>()
            ->unitSelectedID;
    }
};

// A tap on a list button clicks, then hands the button to the panel; a locked unit only clicks.
TEST_F(UnitSelectButton, ATapClicksAndSelectsThroughThePanel) {
    // Last level 2 opens unit 02, which needs level 3, and leaves unit 03, which needs 7, locked.
    Open(1, 2, 0, 0);
    Tap(std::string(kUnits) + "Unit_02_Unlocked/Button");
    EXPECT_EQ(Selected(), "02");
    Tap(std::string(kUnits) + "Unit_03_Lock/Button");
    EXPECT_EQ(Selected(), "02");
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Audios/Sounds/snd_click@30",
                                                    "Audios/Sounds/snd_click@30"}));
}

TEST_F(UnitSelectButton, WithoutAMenuTheClickOnlySounds) {
    Open(1, 2, 0, 0);
    // Cleared only after Open, which needs the menu; the panel object stays, so its unchanged
    // selection can still be read.
    Master::UIMenu.Reset();
    world().SendMessage(Find(std::string(kUnits) + "Unit_02_Unlocked/Button"), "OnClick");
    EXPECT_EQ(Selected(), "01");
    EXPECT_EQ(OneShots().size(), 1u);
}

}  // namespace
}  // namespace vex::test
