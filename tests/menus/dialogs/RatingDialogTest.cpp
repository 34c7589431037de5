/*
 * Checks both answers to the rating dialog: accepting stores a lasting flag and opens the store
 * page, while declining only closes it.
 */
#include "menus/MenuDialogFixture.h"

namespace vex::test {
namespace {

class RatingDialogs : public MenuDialogTest {};

TEST_F(RatingDialogs, AcceptingRemembersItForGoodAndOpensThePlayStorePage) {
    int closed = 0;
    GameObject* dialog = Open("RatingDialog", {}, &closed);
    ASSERT_NE(dialog, nullptr);
    Click(dialog, "Button_Rate");
    Click(dialog, "Button_Rate");  // a second tap while it moves out changes nothing
    EXPECT_EQ(engine.prefs.GetInt("isClickedRating"), 1);
    EXPECT_TRUE(Master::Stats->isClickedRating);
    EXPECT_TRUE(Log::Contains("Open URL: https://play.example/vexmoor"));
    // Twelve steps of 0.05 s give the dialog 0.6 s to move out, after which its close action has
    // run once despite two taps.
    Frames(12);
    EXPECT_EQ(closed, 1);

    // A fresh wallet, as after a restart, reads the flag, and the hub no longer asks.
    world().Destroy(Master::Stats->gameObject());
    // Lets the destruction take effect before a second wallet is created, so the flag can only
    // come from the stored preferences.
    Frames(1);
    world().CreateObject("Stats 2")->AddComponent<StatsController>();
    Frames(1);
    ASSERT_NE(Master::Stats.Get(), nullptr);
    EXPECT_TRUE(Master::Stats->isClickedRating);
    Master::Stats->SetTimesLevelComplete(10);
    int done = 0;
    Master::instance->CheckShowRatingDialog([&] { ++done; });
    // The callback still runs once, though no dialog opens.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(UIController::DialogStack::openDialogs.empty());
}

TEST_F(RatingDialogs, LaterOnlyClosesAndLeavesTheFlagUnset) {
    int closed = 0;
    GameObject* dialog = Open("RatingDialog", {}, &closed);
    ASSERT_NE(dialog, nullptr);
    Click(dialog, "Button_Later");
    Frames(12);
    EXPECT_EQ(closed, 1);
    // The key must be absent altogether, not merely stored as 0.
    EXPECT_FALSE(engine.prefs.HasKey("isClickedRating"));
    EXPECT_FALSE(Master::Stats->isClickedRating);
    EXPECT_FALSE(Log::Contains("Open URL"));
}

}  // namespace
}  // namespace vex::test
