/*
 * Drives the free reward dialog inside the loaded Menu scene, with the clock set by hand and the
 * starting state written straight into the preferences. A test moves the clock or the stored keys,
 * opens the dialog through the UI controller and reads the outcome from labels, colliders, the
 * wallet and quest counters. A tap on a reward button starts the close and the payment follows it,
 * so the tests tap, let time run and then look at the balance and at the GotRewardDialog on top of
 * the stack. The last test leaves the buttons out and calls the claim methods under failing
 * commits, comparing what was stored.
 */
#include "engine/device/WallClock.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/CommitFaults.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/services/FreeRewardController.h"
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/StatsController.h"
#include "menus/MenuSceneFixture.h"
#include "menus/home/FreeRewardDialog.h"

namespace vex::test {
namespace {

int64_t At(const char* text) {
    // The text must be a time that Parse accepts, since the result is dereferenced without a
    // check.
    return *WallClock::Parse(text);
}

class FreeRewardDialogTest : public MenuSceneTest {
protected:
    // The preferences and the clock are set before Load, so whatever the scene reads while it
    // starts already sees them. A test that needs another state overrides a key afterwards, before
    // it calls Open.
    FreeRewardDialogTest() {
        for (int id = 0; id < 8; ++id)
            engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
        // Level three is where the home panel begins to show its free reward button.
        engine.prefs.SetInt("LastLevel", 3);
        WallClock::Set(At("2024-03-09 12:00:00"));
        Load("Menu");
    }
    // The set clock is static state that outlives the fixture; without this, later tests would run
    // in March 2024.
    ~FreeRewardDialogTest() override { WallClock::UseRealTime(); }

    // Lets the opening run past the 0.5 given to ShowDialog before handing out the dialog. Returns
    // null when nothing is on the stack.
    FreeRewardDialog* Open() {
        Master::UI->ShowDialog("FreeRewardDialog", 0.5f);
        Seconds(0.6);
        auto& open = UIController::DialogStack::openDialogs;
        return open.empty() ? nullptr : open.back()->GetComponent<FreeRewardDialog>();
    }
    void CloseAll() {
        // The top is read again in each round, because a claim leaves a different dialog there.
        // Three rounds at most, so a dialog that fails to leave the stack cannot hang the test.
        for (int i = 0; i < 3 && !UIController::DialogStack::openDialogs.empty(); ++i) {
            // Fetched as DialogController, so this closes a GotRewardDialog as well as the reward
            // dialog.
            UIController::DialogStack::openDialogs.back()
                ->GetComponent<DialogController>()
                ->Close();
            Seconds(0.5);
        }
    }
    static GameObject* Part(FreeRewardDialog* d, const char* name) {
        return Master::GetChildByName(d->gameObject(), name);
    }
    static std::string Status(FreeRewardDialog* d) {
        return Part(d, "ButtonGetStatusLabel")->GetComponent<UILabel>()->Text();
    }
    // A button takes taps when its collider is on; its look is set with it.
    static bool Usable(FreeRewardDialog* d, const char* button) {
        GameObject* b = Part(d, button);
        const bool collider = b->GetComponent<BoxCollider2D>()->enabled();
        const bool normal = b->GetComponent<UIButton>()->GetState() == UIButton::State::Normal;
        // Each call also checks that the two signs agree, so a button that looks normal but takes
        // no taps fails here whatever the caller expects.
        EXPECT_EQ(collider, normal) << button;
        return collider;
    }
    // True when the daily gift shows its title in place of its amounts, as it does once taken.
    // Exactly one of the two may be active.
    static bool DailyTakenShown(FreeRewardDialog* d) {
        GameObject* daily = Part(d, "ShareFacebookReward");
        const bool title = Master::GetChildByName(daily, "Title")->ActiveSelf();
        EXPECT_NE(title, Master::GetChildByName(daily, "Values")->ActiveSelf());
        return title;
    }
    // Reads the dialog on top of the stack, so it must come after the wait that follows a claim
    // and before CloseAll.
    static std::string GotRewardText(const char* label) {
        GameObject* got = UIController::DialogStack::openDialogs.back().Get();
        EXPECT_EQ(got->name, "GotRewardDialog");
        return Master::GetChildByName(got, label)->GetComponent<UILabel>()->Text();
    }
};

TEST_F(FreeRewardDialogTest, TheTimedButtonCountsDownAndTurnsToGetWhenReady) {
    // The ready time is stored as text. From 12:00:00 to 12:09:05 is 545 seconds, hence the 09:05
    // expected below.
    engine.prefs.SetString(FreeRewardController::kRandomRewardTimeKey, "2024-03-09 12:09:05");
    FreeRewardDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(Usable(d, "Button_GetRandomReward"));
    // The headless clock runs on with the frames: each refresh below reads a whole second.
    WallClock::Set(At("2024-03-09 12:00:00"));
    // Refreshes by hand right after setting the clock, so no frame can move the time between the
    // two.
    d->UpdateButtons();
    EXPECT_EQ(Status(d), "09:05");
    WallClock::Set(At("2024-03-09 12:00:01"));
    d->UpdateButtons();
    EXPECT_EQ(Status(d), "09:04");
    EXPECT_FALSE(Usable(d, "Button_GetRandomReward"));
    WallClock::Set(At("2024-03-09 12:09:05"));
    // No refresh by hand this time: the open dialog has to notice by itself, within a second, that
    // the wait is over.
    Seconds(1);
    EXPECT_TRUE(Usable(d, "Button_GetRandomReward"));
    EXPECT_EQ(Status(d), "Get");
    // The daily gift has its own date key, so the timed wait leaves it on offer.
    EXPECT_TRUE(Usable(d, "Button_ShareFacebook"));
}

// Taken at 23:59 the daily reward is greyed for the rest of that day and offered again from
// midnight on; a clock set back to the day before offers nothing twice.
TEST_F(FreeRewardDialogTest, TheDailyRewardComesBackAtMidnightAndNotOnAClockSetBack) {
    // The rows run in order against one claim, stored for 2024-03-09. The last row is an earlier
    // day than the stored one and must still count as taken: a plain test for a different day
    // would offer the gift again.
    struct Case {
        const char* now;
        bool offered;
    } cases[] = {{"2024-03-09 23:59:00", false},
                 {"2024-03-09 23:59:59", false},
                 {"2024-03-10 00:00:00", true},
                 {"2024-03-08 12:00:00", false}};
    WallClock::Set(At("2024-03-09 23:58:00"));
    FreeRewardDialog* d = Open();
    // Read before the tap, because a claim empties the pending amounts.
    const auto daily = d->ShareRewardValues();
    const int gems = Master::Stats->Gem();
    Part(d, "Button_ShareFacebook")->GetComponent<UIButton>()->OnClick();
    Part(d, "Button_ShareFacebook")->GetComponent<UIButton>()->OnClick();  // during the close
    Seconds(0.6);
    // Two taps, one payment.
    EXPECT_EQ(Master::Stats->Gem(), gems + daily.first);
    EXPECT_EQ(GotRewardText("GemValueLabel"), std::to_string(daily.first));
    EXPECT_EQ(GotRewardText("StarValueLabel"), std::to_string(daily.second));
    // Clears the GotRewardDialog away first, so that Open finds the reward dialog on top in each
    // row.
    CloseAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        WallClock::Set(At(c.now));
        FreeRewardDialog* again = Open();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(Usable(again, "Button_ShareFacebook"), c.offered);
        EXPECT_EQ(DailyTakenShown(again), !c.offered);
        CloseAll();
    }
}

// Open across midnight: the daily gift's button comes back with the new day's amounts, and
// taking it pays what it shows.
TEST_F(FreeRewardDialogTest, TheDialogOpenAcrossMidnightOffersTheNewDaysGiftWithItsAmounts) {
    WallClock::Set(At("2024-03-09 23:59:00"));
    // Today's date with empty amounts is the state a daily claim leaves in the store, written here
    // without making one.
    engine.prefs.SetString(FreeRewardController::kDailyRewardDateKey, "2024-03-09");
    engine.prefs.SetString(FreeRewardController::kDailyRewardKey, "");
    FreeRewardDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(Usable(d, "Button_ShareFacebook"));
    WallClock::Set(At("2024-03-10 00:00:01"));
    // Long enough for the dialog's own refresh, which runs about once a second, to see the new
    // day.
    Seconds(1.1);
    ASSERT_TRUE(Usable(d, "Button_ShareFacebook"));
    // Read after midnight: the stored amounts were empty, so values above zero show that new ones
    // were made while the dialog stayed open.
    const auto daily = d->ShareRewardValues();
    EXPECT_GT(daily.first, 0);
    EXPECT_GT(daily.second, 0);
    GameObject* shown = Part(d, "ShareFacebookReward");
    EXPECT_EQ(Master::GetChildByName(shown, "GemValueLabel")->GetComponent<UILabel>()->Text(),
              std::to_string(daily.first));
    const int gems = Master::Stats->Gem(), stars = Master::Stats->Star();
    Part(d, "Button_ShareFacebook")->GetComponent<UIButton>()->OnClick();
    Seconds(0.6);
    EXPECT_EQ(Master::Stats->Gem(), gems + daily.first);
    EXPECT_EQ(Master::Stats->Star(), stars + daily.second);
    EXPECT_EQ(GotRewardText("StarValueLabel"), std::to_string(daily.second));
    // The claim is booked on the day it was made, not on the day the dialog was opened.
    EXPECT_EQ(engine.prefs.GetString(FreeRewardController::kDailyRewardDateKey), "2024-03-10");
}

// The claim closes first and pays after: exactly the amounts shown, once however often the
// button is tapped during the close; quest "07" counts it and the next one is ten minutes away,
// also after the clock has been set back.
TEST_F(FreeRewardDialogTest, TheTimedClaimPaysWhatItShowedOnceAndReturnsInTenMinutes) {
    FreeRewardDialog* d = Open();
    ASSERT_TRUE(Usable(d, "Button_GetRandomReward"));
    const auto reward = d->RandomRewardValues();
    EXPECT_EQ(Master::GetChildByName(Part(d, "RandomReward"), "GemValueLabel")
                  ->GetComponent<UILabel>()
                  ->Text(),
              std::to_string(reward.first));
    const int gems = Master::Stats->Gem(), stars = Master::Stats->Star();
    // Compared as a difference, so the test does not depend on the counter's starting value.
    const int claims = QuestDataController::GetCurrentProgressValue("07");
    for (int tap = 0; tap < 3; ++tap)
        Part(d, "Button_GetRandomReward")->GetComponent<UIButton>()->OnClick();
    EXPECT_EQ(Master::Stats->Gem(), gems);  // pays once the dialog has gone
    Seconds(0.6);
    EXPECT_EQ(Master::Stats->Gem(), gems + reward.first);
    EXPECT_EQ(Master::Stats->Star(), stars + reward.second);
    EXPECT_EQ(QuestDataController::GetCurrentProgressValue("07"), claims + 1);
    EXPECT_EQ(GotRewardText("GemValueLabel"), std::to_string(reward.first));
    EXPECT_EQ(GotRewardText("StarValueLabel"), std::to_string(reward.second));
    CloseAll();

    // The claim at noon puts the ready time at 12:10:00. Seen from 11:00:00 that is 4200 seconds,
    // shown as 70:00: minutes are not folded into hours, and a clock set back lengthens the wait
    // instead of ending it.
    struct Case {
        const char* now;
        const char* status;
    } cases[] = {{"2024-03-09 12:00:00", "10:00"},
                 {"2024-03-09 11:00:00", "70:00"},
                 {"2024-03-09 12:09:59", "00:01"},
                 {"2024-03-09 12:10:00", "Get"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        WallClock::Set(At(c.now));
        FreeRewardDialog* again = Open();
        EXPECT_EQ(Status(again), c.status);
        EXPECT_EQ(Usable(again, "Button_GetRandomReward"), std::string(c.status) == "Get");
        CloseAll();
    }
    // Four more openings, the last with the reward ready, have paid nothing by themselves.
    EXPECT_EQ(Master::Stats->Gem(), gems + reward.first);
}

TEST_F(FreeRewardDialogTest, TakingTheTimedRewardEndsTheFreeRewardTutorialAtTheTap) {
    // Reopens tutorial 5, which the fixture marked as done, so that it can be started.
    engine.prefs.SetInt("isTutorialDone_5", 0);
    ASSERT_TRUE(Master::Tutorial->CheckAndStartTutorial(5));
    FreeRewardDialog* d = Open();
    Part(d, "Button_GetRandomReward")->GetComponent<UIButton>()->OnClick();
    // No time runs between the tap and this check, so the tutorial must end in the tap itself and
    // not with the later payment.
    EXPECT_TRUE(TutorialController::IsTutorialDone(5));
    EXPECT_TRUE(d->IsClosing());
}

// Closing without a claim must not draw new amounts; otherwise a player could reopen the dialog
// until a better reward came up.
TEST_F(FreeRewardDialogTest, ReopeningShowsTheSamePendingAmounts) {
    FreeRewardDialog* d = Open();
    const auto timed = d->RandomRewardValues(), daily = d->ShareRewardValues();
    EXPECT_GT(timed.first, 0);
    EXPECT_GT(daily.second, 0);
    CloseAll();
    FreeRewardDialog* again = Open();
    EXPECT_EQ(again->RandomRewardValues(), timed);
    EXPECT_EQ(again->ShareRewardValues(), daily);
}

// Each claim is one commit: the reward, the ready time or the day with the pending amounts
// emptied, and the counters it moves (free rewards taken, gems and stars gained) reach the
// file together or, at a failed commit, not at all; the dialog cannot be taken again meanwhile.
TEST_F(FreeRewardDialogTest, EachClaimIsStoredWholeOrNotAtAll) {
    const std::vector<std::string> keys = {"Gem",
                                           "Star",
                                           FreeRewardController::kRandomRewardKey,
                                           FreeRewardController::kRandomRewardTimeKey,
                                           FreeRewardController::kDailyRewardKey,
                                           FreeRewardController::kDailyRewardDateKey,
                                           "CurrentProgressValueQuest_07",
                                           "CurrentProgressValueQuest_08",
                                           "CurrentProgressValueQuest_09"};
    for (bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "daily" : "timed");
        // Each round works on a store of its own backed by a file, so the preferences the scene
        // needs are written again before Load.
        StoreOnFile file(engine.prefs);
        for (int id = 0; id < 8; ++id)
            engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
        engine.prefs.SetInt("LastLevel", 3);
        engine.prefs.SetInt("Gem", 10);
        engine.prefs.SetInt("Star", 40);
        // Pending amounts are stored as gems, a dash, then stars: this one pays 20 gems and 300
        // stars.
        engine.prefs.SetString(FreeRewardController::kRandomRewardKey, "20-300");
        engine.prefs.SetString(FreeRewardController::kDailyRewardKey, "5-150");
        ResetRun();
        WallClock::Set(At("2024-03-09 12:00:00"));
        Load("Menu");
        FreeRewardDialog* d = Open();
        ASSERT_NE(d, nullptr);
        // The first function is the claim put under fault; the second checks that the reward
        // already counts as taken, by the stored day or by the time remaining.
        const ActionUnderFault r = RunWithFailingCommits(
            engine.prefs, file.path, keys,
            [&] { daily ? d->GetShareReward() : d->GetRandomReward(); },
            [&] {
                if (daily)
                    EXPECT_TRUE(FreeRewardController::IsSharedFacebook());
                else
                    EXPECT_GT(FreeRewardController::TimeRemainingFreeReward(), 0);
            });
        // The daily claim turns 10 gems and 40 stars into 10 + 5 = 15 and 40 + 150 = 190, the
        // timed one into 30 and 340. Quest 07 counts the claim, 08 the gems and 09 the stars. The
        // ready time has no fixed text here, as it follows from the running clock.
        if (daily)
            ExpectWholeOrNothing(r, {{"Gem", "15"},
                                     {"Star", "190"},
                                     {FreeRewardController::kDailyRewardKey, "\"\""},
                                     {FreeRewardController::kDailyRewardDateKey, "\"2024-03-09\""},
                                     {"CurrentProgressValueQuest_07", "1"},
                                     {"CurrentProgressValueQuest_08", "5"},
                                     {"CurrentProgressValueQuest_09", "150"}});
        else
            ExpectWholeOrNothing(r, {{"Gem", "30"},
                                     {"Star", "340"},
                                     {FreeRewardController::kRandomRewardKey, "\"\""},
                                     {FreeRewardController::kRandomRewardTimeKey, "*"},
                                     {"CurrentProgressValueQuest_07", "1"},
                                     {"CurrentProgressValueQuest_08", "20"},
                                     {"CurrentProgressValueQuest_09", "300"}});
        CloseAll();
    }
}

}  // namespace
}  // namespace vex::test
