#include "engine/prefs/CommitFaults.h"
#include "engine/ui/UILabel.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/wallet/StatsController.h"
#include "menus/dialogs/FillEnergyDialog.h"
#include "menus/MenuSceneFixture.h"
#include "menus/screens/UIControllerMenu.h"

namespace vex::test {
namespace {

class FillEnergy : public MenuSceneTest {
protected:
    FillEnergy() {
        for (int id = 0; id < 8; ++id) engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
        Load("Menu");
    }
    FillEnergyDialog* Open(int energy, int gems, std::vector<std::string> args) {
        Master::Stats->SetEnergy(energy);
        Master::Stats->SetGem(gems);
        // Far from the next point, so the clock adds none while the dialog is used.
        Master::Stats->timeRemainingCountdownEnergy = 170;
        Master::UI->ShowDialog("FillEnergyDialog", 0.3f, {.args = args});
        Seconds(0.5);
        auto& open = UIController::DialogStack::openDialogs;
        return open.empty() ? nullptr : open.back()->GetComponent<FillEnergyDialog>();
    }
    std::string CostShown(FillEnergyDialog* d) {
        return Master::GetChildByName(d->gameObject(), "GemValue")->GetComponent<UILabel>()->Text();
    }
    int Energy() { return Master::Stats->Energy(); }
    int Gems() { return Master::Stats->Gem(); }
};

// Paying: the cost is the missing points at 2 gems each, fixed at opening; with the gems the
// energy fills and the opener's road goes on; without them the player goes to the shop.
TEST_F(FillEnergy, PayingRoutesByWhereThePlayerWasHeading) {
    struct Case {
        int energy, gems;
        std::vector<std::string> args;
        const char* cost;
        int gemsAfter, energyAfter;
        const char* sceneAfter;  // after the doors
        int panelAfter;          // the menu's panel when the menu stays
    } cases[] = {
        {0, 10, {}, "10", 0, 5, "Menu", 0},
        {3, 50, {}, "4", 46, 5, "Menu", 0},
        {0, 9, {}, "10", 9, 0, "Menu", 4},
        {0, 9, {"GoToLevel", "7"}, "10", 9, 0, "Menu", 4},
        {0, 10, {"GoToLevel", "7"}, "10", 0, 5, "Play", -1},
        {1, 20, {"ReplayScene"}, "8", 12, 5, "Menu", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cost) + " " + (c.args.empty() ? "" : c.args[0]));
        ResetRun();
        for (int id = 0; id < 8; ++id) engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
        Load("Menu");
        FillEnergyDialog* dialog = Open(c.energy, c.gems, c.args);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(CostShown(dialog), c.cost);
        dialog->UseGemButton_OnClick();
        dialog->UseGemButton_OnClick();  // a second tap while it moves out pays nothing more
        EXPECT_EQ(Gems(), c.gemsAfter);
        EXPECT_EQ(Energy(), c.energyAfter);
        Seconds(2.5);
        EXPECT_EQ(world().SceneName(), c.sceneAfter);
        if (c.panelAfter >= 0) EXPECT_EQ(Master::UIMenu->currentPanel, c.panelAfter);
        else EXPECT_EQ(Master::LevelData->currentLevel, 7);
        EXPECT_TRUE(UIController::DialogStack::openDialogs.empty());
        world().LoadScene("FirstMenu");
        Frames(2);
    }
}

TEST_F(FillEnergy, TheFreeButtonGivesOnePointUpToTheCap) {
    for (auto [before, after] : {std::pair{0, 1}, std::pair{5, 5}}) {
        FillEnergyDialog* dialog = Open(before, 0, {"GoToLevel", "2"});
        ASSERT_NE(dialog, nullptr);
        dialog->InviteFriendButton_OnClick();
        Seconds(1.5);
        EXPECT_EQ(Energy(), after);
        EXPECT_EQ(world().SceneName(), "Menu");  // the level is not continued
        EXPECT_TRUE(UIController::DialogStack::openDialogs.empty());
    }
}

TEST_F(FillEnergy, ClosingInTheMenuLeavesEverythingAsItWas) {
    FillEnergyDialog* dialog = Open(2, 30, {"GoToLevel", "2"});
    ASSERT_NE(dialog, nullptr);
    dialog->CloseButton_OnClick();
    Seconds(1.5);
    EXPECT_EQ(Energy(), 2);
    EXPECT_EQ(Gems(), 30);
    EXPECT_EQ(world().SceneName(), "Menu");
    EXPECT_TRUE(UIController::DialogStack::openDialogs.empty());
}

// The energy and its price are one commit; a second tap while the commit fails pays nothing.
TEST_F(FillEnergy, ARefillAndItsPriceAreStoredWholeOrNotAtAll) {
    StoreOnFile file(engine.prefs);
    for (int id = 0; id < 8; ++id)
        engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    ResetRun();
    Load("Menu");
    FillEnergyDialog* dialog = Open(1, 20, {});
    ASSERT_NE(dialog, nullptr);
    const ActionUnderFault r = RunWithFailingCommits(
        engine.prefs, file.path, {"Energy", "Gem", "CurrentProgressValueQuest_10"},
        [&] { dialog->UseGemButton_OnClick(); }, [&] { dialog->UseGemButton_OnClick(); });
    ExpectWholeOrNothing(r, {{"Energy", "5"}, {"Gem", "12"}});
}

}  // namespace
}  // namespace vex::test
