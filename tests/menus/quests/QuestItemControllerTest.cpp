/*
 * Opens the quest panel with a chosen kill count and claims the first quest through its row, by a
 * direct OnTouchIn call or by a touch. Step 0 asks for 30 kills and pays 2 gems and 100 stars;
 * step 1 asks for 45 and pays 120 stars. A claim pays the wallet, advances the stored step and
 * replaces the row, so Kills() and Item(0) have to be fetched again after it rather than kept.
 */
#include <climits>

#include "engine/prefs/CommitFaults.h"
#include "engine/ui/UISlider.h"
#include "foundation/wallet/StatsController.h"
#include "menus/QuestPanelFixture.h"

namespace vex::test {
namespace {

// The bar is kills over 30 and stops at 1, so 42 kills just fill it, while the text keeps the raw
// count as 42/30.
TEST_F(QuestPanel, ProgressPaintsTheRowAndOnlyCompleteRowsTakeTouches) {
    struct Case {
        int kills;
        bool complete;
        float bar;
        const char* text;
    } cases[] = {{27, false, 0.9f, "27/30"},
                 {30, true, 1.0f, "30/30"},
                 {42, true, 1.0f, "42/30"},
                 {0, false, 0, "0/30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        ResetRun();
        OpenQuests(c.kills);
        GameObject* item = Item(0);
        EXPECT_EQ(Kills()->isComplete, c.complete);
        EXPECT_EQ(TakesTouches(item), c.complete);
        EXPECT_EQ(Background(item), c.complete ? QuestItemController::kCompleteColor
                                               : QuestItemController::kIncompleteColor);
        EXPECT_FLOAT_EQ(
            Master::GetChildByName(item, "ProgressBar")->GetComponent<UISlider>()->Value(), c.bar);
        EXPECT_EQ(Text(item, "ProgressValue"), c.text);
        world().LoadScene("FirstMenu");
        Frames(2);
    }
}

TEST_F(QuestPanel, AClaimPaysTheStepShowsItsAmountsAndMovesToTheNextStep) {
    OpenQuests(30);
    const int gems = Master::Stats->Gem(), stars = Master::Stats->Star();
    Kills()->OnTouchIn();
    EXPECT_EQ(Master::Stats->Gem(), gems + 2);
    EXPECT_EQ(Master::Stats->Star(), stars + 100);
    EXPECT_EQ(QuestDataController::GetCurrentStep("01"), 1);
    // The claim doesn't spend the counter: the same 30 kills go on counting, so the new row reads
    // 30/45 and is incomplete.
    EXPECT_EQ(QuestDataController::GetCurrentProgressValue("01"), 30);
    Seconds(0.6);
    ASSERT_EQ(OpenDialogs(), std::vector<std::string>{"GotRewardDialog"});
    GameObject* dialog = UIController::DialogStack::openDialogs.back().Get();
    EXPECT_EQ(Text(dialog, "GemValueLabel"), "2");
    EXPECT_EQ(Text(dialog, "StarValueLabel"), "100");
    // Still ten rows: the claimed row was replaced, not joined by a second one.
    ASSERT_EQ(List()->Children().size(), 10u);
    EXPECT_FALSE(Kills()->isComplete);
    EXPECT_EQ(Text(Item(0), "ProgressValue"), "30/45");
    EXPECT_EQ(Text(Item(0), "StarValueLabel"), "120");
}

// 50 kills pass both 30 and 45, yet one claim moves a single step. It takes two claims, which pay
// 100 and then 120 stars.
TEST_F(QuestPanel, ACounterPastTheNextStepIsClaimedStepAfterStep) {
    OpenQuests(50);
    const int stars = Master::Stats->Star();
    Kills()->OnTouchIn();
    Seconds(0.6);
    ASSERT_TRUE(Kills()->isComplete);  // 50 of 45
    UIController::DialogStack::openDialogs.back()->GetComponent<DialogController>()->Close();
    Seconds(0.6);
    Kills()->OnTouchIn();
    EXPECT_EQ(Master::Stats->Star(), stars + 100 + 120);
    EXPECT_EQ(QuestDataController::GetCurrentStep("01"), 2);
    EXPECT_FALSE(Kills()->isComplete);
}

TEST_F(QuestPanel, ATouchClaimsOnceAndTheDestroyedRowDisturbsNothing) {
    OpenQuests(30);
    const int stars = Master::Stats->Star();
    GameObject* item = Item(0);
    // The handle turns false once the object is destroyed, which the raw pointer can't show; item
    // must not be used after the touch.
    Handle<GameObject> old(item);
    Touch(item);
    EXPECT_EQ(Master::Stats->Star(), stars + 100);
    EXPECT_FALSE(old);
    EXPECT_EQ(List()->Children().size(), 10u);
    Log::ClearHistory();
    // The new row stands at 30 of 45, so touching it, at once or 0.3 s later, must pay nothing.
    Touch(Item(0));
    Seconds(0.3);
    Touch(Item(0));
    EXPECT_EQ(Master::Stats->Star(), stars + 100);
    EXPECT_EQ(QuestDataController::GetCurrentStep("01"), 1);
    EXPECT_FALSE(Log::Contains("Exception"));
}

// 29 is one kill short of the first step.
TEST_F(QuestPanel, AnIncompleteRowIgnoresTheClaim) {
    OpenQuests(29);
    const int stars = Master::Stats->Star();
    Kills()->OnTouchIn();
    EXPECT_EQ(Master::Stats->Star(), stars);
    EXPECT_EQ(QuestDataController::GetCurrentStep("01"), 0);
    EXPECT_TRUE(OpenDialogs().empty());
}

// A claim is one commit: the reward, the gems and stars gained it counts and the next step
// reach the file together or not at all, and a second touch while the commit fails pays nothing.
TEST_F(QuestPanel, AClaimIsStoredWholeOrNotAtAll) {
    StoreOnFile file(engine.prefs);
    for (int id = 0; id < 8; ++id) engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    engine.prefs.SetInt("Gem", 7);
    engine.prefs.SetInt("Star", 9);
    OpenQuests(30);
    const ActionUnderFault r = RunWithFailingCommits(
        engine.prefs, file.path,
        {"Gem", "Star", "CurrentStepQuest_01", "CurrentProgressValueQuest_01",
         "CurrentProgressValueQuest_08", "CurrentProgressValueQuest_09"},
        [&] { Kills()->OnTouchIn(); },
        [&] {
            Kills()->OnTouchIn();  // the next step's row: 30 of 45, not complete
            EXPECT_EQ(Master::Stats->Gem(), 9);
        });
    // 7 + 2 gems and 9 + 100 stars. Quests 08 and 09 count the gems and stars gained, so they end
    // at the same 2 and 100.
    ExpectWholeOrNothing(r, {{"Gem", "9"},
                             {"Star", "109"},
                             {"CurrentStepQuest_01", "1"},
                             {"CurrentProgressValueQuest_08", "2"},
                             {"CurrentProgressValueQuest_09", "100"}});
}

// A reward into a wallet at the top of the int stays there instead of wrapping negative.
TEST_F(QuestPanel, AClaimIntoAFullWalletStopsAtTheTop) {
    // A reward of 2 gems would pass the top by one, both in the wallet and in quest 08's counter;
    // the stars have no room at all.
    engine.prefs.SetInt("Gem", INT_MAX - 1);
    engine.prefs.SetInt("Star", INT_MAX);
    engine.prefs.SetInt("CurrentProgressValueQuest_08", INT_MAX - 1);
    OpenQuests(30);
    Kills()->OnTouchIn();
    EXPECT_EQ(Master::Stats->Gem(), INT_MAX);
    EXPECT_EQ(Master::Stats->Star(), INT_MAX);
    EXPECT_EQ(engine.prefs.GetInt("Gem"), INT_MAX);
    EXPECT_EQ(QuestDataController::GetCurrentProgressValue("08"), INT_MAX);
}

}  // namespace
}  // namespace vex::test
