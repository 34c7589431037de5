/*
 * Drives the menu's quest list in the loaded "Menu" scene and checks its rows, claims, reward
 * dialog and sounds. A test seeds the kill counter and step through OpenQuests, then reads the
 * row's widgets or claims it. Claims go either straight to OnTouchIn, which bypasses the pointer,
 * or through Touch, which needs the colliders to let the press in. A claim replaces the rows, so
 * tests look the row up again afterwards instead of keeping a pointer to it.
 */
#include "engine/audio/AudioModule.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITexture.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/wallet/StatsController.h"
#include "menus/MenuSceneFixture.h"
#include "menus/QuestItemController.h"
#include "menus/QuestPanelController.h"

namespace vex::test {
namespace {

// Quest "01" (zombie kills) in the shipped table: 30 kills for 100 stars and 2 gems at step
// 0, growing 50 % and 20 % a step (step 1: 45 kills for 120 stars and 2 gems).
class QuestPanel : public MenuSceneTest {
protected:
    QuestPanel() {
        for (int id = 0; id < 8; ++id)
            engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    }
    // The counter, the step and the start panel are set before Load, because the list is built
    // from them as the menu comes up.
    void OpenQuests(int kills, int step = 0) {
        engine.prefs.SetInt("CurrentProgressValueQuest_01", kills);
        engine.prefs.SetInt("CurrentStepQuest_01", step);
        Master::defaultPanelMenu = 3;
        Load("Menu");
    }
    GameObject* List() { return Find("UI Root/Panels/QuestPanel/ListQuests"); }
    // Gives null past the end; the index must not be negative. The list's children own the row, so
    // the pointer is good only until the next claim rebuilds them.
    GameObject* Item(int index) {
        const auto& children = List()->Children();
        return index < int(children.size()) ? children[index].get() : nullptr;
    }
    // Looks the row up on each call, so after a claim it yields the new row's controller. The list
    // must have at least one row.
    QuestItemController* Kills() { return Item(0)->GetComponent<QuestItemController>(); }
    std::string Text(GameObject* item, const char* name) {
        return Master::GetChildByName(item, name)->GetComponent<UILabel>()->Text();
    }
    // Both the row's own collider and the one on its background have to be enabled for this to be
    // true.
    bool TakesTouches(GameObject* item) {
        return item->GetComponent<BoxCollider2D>()->enabled() &&
               Master::GetChildByName(item, "BG")->GetComponent<BoxCollider2D>()->enabled();
    }
    Color Background(GameObject* item) {
        return Master::GetChildByName(item, "BG")->GetComponent<UITexture>()->color;
    }
    static std::vector<std::string> OpenDialogs() {
        std::vector<std::string> names;
        // The entries are handles, so a dialog that is already destroyed is skipped. The names
        // keep the stack's order, with the newest last.
        for (const auto& d : UIController::DialogStack::openDialogs)
            if (d) names.push_back(d->name);
        return names;
    }
    // A real press at the item's centre, through the touch dispatcher.
    void Touch(GameObject* item) {
        // World units become design pixels at 360 a unit around the centre (640, 360), with y
        // flipped because it grows downwards on screen. A row at (0.5, 0.25) is pressed at (820,
        // 270).
        Vec3 p = item->transform.Position() * 360.0f;
        Down({640 + p.x, 360 - p.y});
        Up({640 + p.x, 360 - p.y});
    }
};

TEST_F(QuestPanel, EveryQuestHasARowInTableOrderWithItsIconNameAndStep) {
    OpenQuests(9);
    // Stops the test on a wrong count, since Item would return null for a missing row and the loop
    // dereferences it.
    ASSERT_EQ(List()->Children().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Ids are two digits wide: i = 0 gives "01", i = 8 gives "09" and i = 9 gives "10".
        const std::string id = (i < 9 ? "0" : "") + std::to_string(i + 1);
        EXPECT_EQ(Item(i)->GetComponent<QuestItemController>()->Quest()->QuestID, id);
        EXPECT_EQ(Master::GetChildByName(Item(i), "Icon")->GetComponent<UITexture>()->TexturePath(),
                  "Textures/Quests/quest_icon_" + id);
    }
    EXPECT_EQ(Text(Item(0), "QuestName"), "Kill zombies");
    EXPECT_EQ(Text(Item(0), "StarValueLabel"), "100");
    EXPECT_EQ(Text(Item(0), "GemValueLabel"), "2");
}

// Below, at and past the requirement: colour, touches, bar and count.
TEST_F(QuestPanel, ProgressPaintsTheRowAndOnlyCompleteRowsTakeTouches) {
    // The bar is the counter over the requirement, held at 1, while the text keeps the raw count:
    // 27 of 30 fills 0.9, and 42 of 30 fills 1 but still reads "42/30".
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
        // Leaves the menu, so the next case enters it from another scene and builds its list from
        // its own counter.
        world().LoadScene("FirstMenu");
        Frames(2);
    }
}

// The claim pays the step just completed and the dialog shows those amounts, not the next
// step's; the row then shows step 1.
TEST_F(QuestPanel, AClaimPaysTheStepShowsItsAmountsAndMovesToTheNextStep) {
    OpenQuests(30);
    // Balances are compared as differences, so the test does not depend on what the wallet starts
    // with.
    const int gems = Master::Stats->Gem(), stars = Master::Stats->Star();
    Kills()->OnTouchIn();
    EXPECT_EQ(Master::Stats->Gem(), gems + 2);
    EXPECT_EQ(Master::Stats->Star(), stars + 100);
    EXPECT_EQ(QuestDataController::GetCurrentStep("01"), 1);
    // Only the step moves; the counter keeps its 30 kills, which is why the new row reads "30/45".
    EXPECT_EQ(QuestDataController::GetCurrentProgressValue("01"), 30);
    Seconds(0.6);
    ASSERT_EQ(OpenDialogs(), std::vector<std::string>{"GotRewardDialog"});
    GameObject* dialog = UIController::DialogStack::openDialogs.back().Get();
    EXPECT_EQ(Text(dialog, "GemValueLabel"), "2");
    EXPECT_EQ(Text(dialog, "StarValueLabel"), "100");
    ASSERT_EQ(List()->Children().size(), 10u);
    EXPECT_FALSE(Kills()->isComplete);
    EXPECT_EQ(Text(Item(0), "ProgressValue"), "30/45");
    EXPECT_EQ(Text(Item(0), "StarValueLabel"), "120");
}

TEST_F(QuestPanel, ACounterPastTheNextStepIsClaimedStepAfterStep) {
    // 50 kills cover both 30 and 45, so two claims go through, paying 100 and then 120 stars. Step
    // 2 asks for more than 50, which leaves the row incomplete.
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

// A press on the row: the dispatcher's message claims, the row is destroyed inside its own
// handler, the other hit objects are skipped, and a second press while the dialog is up is
// swallowed by its blocker: one payment.
TEST_F(QuestPanel, ATouchClaimsOnceAndTheDestroyedRowDisturbsNothing) {
    OpenQuests(30);
    const int stars = Master::Stats->Star();
    GameObject* item = Item(0);
    // The handle turns false once the row is destroyed; the raw pointer must not be used after the
    // touch.
    Handle<GameObject> old(item);
    Touch(item);
    EXPECT_EQ(Master::Stats->Star(), stars + 100);
    EXPECT_FALSE(old);
    EXPECT_EQ(List()->Children().size(), 10u);
    Log::ClearHistory();
    // One press follows directly on the claim and the next comes 18 frames later. The new row
    // stands at 30 of 45, so the step has to stay at 1.
    Touch(Item(0));
    Seconds(0.3);
    Touch(Item(0));
    EXPECT_EQ(Master::Stats->Star(), stars + 100);
    EXPECT_EQ(QuestDataController::GetCurrentStep("01"), 1);
    EXPECT_FALSE(Log::Contains("Exception"));
}

TEST_F(QuestPanel, AnIncompleteRowIgnoresTheClaim) {
    // One kill short of the requirement, the nearest value that must still be refused.
    OpenQuests(29);
    const int stars = Master::Stats->Star();
    Kills()->OnTouchIn();
    EXPECT_EQ(Master::Stats->Star(), stars);
    EXPECT_EQ(QuestDataController::GetCurrentStep("01"), 0);
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(QuestPanel, TheRewardDialogPlaysItsOwnSoundInsteadOfTheShowSound) {
    OpenQuests(30);
    AudioSystem& audio = AudioModule::System();
    audio.RecordEvents(true);
    // Drops whatever sounded while the menu loaded, so the lists below hold only the dialog's
    // clips.
    audio.ClearEvents();
    auto played = [&audio] {
        std::vector<std::string> clips;
        for (const auto& e : audio.Events())
            if (e.kind == AudioEventKind::PlayOneShot) clips.push_back(e.clip);
        return clips;
    };
    Kills()->OnTouchIn();
    Seconds(0.6);
    EXPECT_EQ(played(), std::vector<std::string>{"Audios/Sounds/snd_getReward"});
    UIController::DialogStack::openDialogs.back()->GetComponent<DialogController>()->Close();
    Seconds(0.6);
    // Events are not cleared in between, so the list still begins with the reward clip and closing
    // adds exactly one more.
    EXPECT_EQ(played(), (std::vector<std::string>{"Audios/Sounds/snd_getReward",
                                                  "Audios/Sounds/snd_showHideDialog"}));
    EXPECT_TRUE(OpenDialogs().empty());
    audio.RecordEvents(false);
}

}  // namespace
}  // namespace vex::test
