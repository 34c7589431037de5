#include "engine/prefs/CommitFaults.h"
#include "menus/PanelTapFixture.h"

namespace vex::test {
namespace {

constexpr const char* kStats = "UI Root/Panels/UnitPanel/UpgradeStats/Stats/";

std::string ButtonOf(const std::string& stat) {
    return kStats + stat + "/Upgrade/UpgradeButton/Button";
}

using UpgradeUnitButton = PanelTapTest;

// A tap plays the purchase sound and buys through the panel; an unaffordable button takes no
// tap at all.
TEST_F(UpgradeUnitButton, ATapSoundsAndBuysOnlyWhatTheWalletAffords) {
    Open(1, 0, 200, 0);
    Tap(ButtonOf("Health"));
    EXPECT_EQ(engine.prefs.GetInt("Unit_01_Upgrade_Health", 0), 1);
    EXPECT_EQ(Master::Stats->Star(), 50);
    Tap(ButtonOf("Range"));
    EXPECT_FALSE(engine.prefs.HasKey("Unit_01_Upgrade_Range"));
    EXPECT_EQ(Master::Stats->Star(), 50);
    EXPECT_EQ(OneShots(), std::vector<std::string>{"Audios/Sounds/snd_buy@80"});
}

TEST_F(UpgradeUnitButton, TheLockedRangeOfUnit02TakesNoTap) {
    Open(1, 2, 5000, 0);
    Tap("UI Root/Panels/UnitPanel/UnitSelect/Units/Unit_02_Unlocked/Button");
    Tap(ButtonOf("Range"));
    EXPECT_FALSE(engine.prefs.HasKey("Unit_02_Upgrade_Range"));
    EXPECT_EQ(Master::Stats->Star(), 5000);
}

// The level and its price are one commit: at a failed commit neither is on file, so a crash
// can neither hand the upgrade out free nor take the stars for nothing.
TEST_F(UpgradeUnitButton, AnUpgradeAndItsPriceAreStoredWholeOrNotAtAll) {
    StoreOnFile file(engine.prefs);
    for (int id = 0; id < 8; ++id) engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    Open(1, 0, 200, 0);
    const ActionUnderFault r =
        RunWithFailingCommits(engine.prefs, file.path, {"Unit_01_Upgrade_Health", "Star"},
                              [&] { Tap(ButtonOf("Health")); });
    ExpectWholeOrNothing(r, {{"Unit_01_Upgrade_Health", "1"}, {"Star", "50"}});
}

}  // namespace
}  // namespace vex::test
