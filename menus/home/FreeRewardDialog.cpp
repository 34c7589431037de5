/*
 * Offers two gifts, a timed one and a daily one, and pays the one the player taps. The amounts are
 * fetched at start and kept, so the sum paid is the sum shown. A refresh each second then switches
 * the buttons between ready and waiting or taken. A tap only closes the dialog; the payment is
 * made by the close action, inside one save group, and is followed by GotRewardDialog.
 * FreeRewardController holds the waiting time and the daily mark, and this dialog only reads and
 * sets them through it.
 */
#include "menus/home/FreeRewardDialog.h"

#include "engine/physics/Collider2D.h"
#include "engine/prefs/SaveGroup.h"
#include "foundation/ads/AdControl.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/FreeRewardController.h"
#include "foundation/services/PushNotificationController.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/Widgets.h"
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/StatsController.h"
#include "menus/home/CountdownText.h"
#include "menus/screens/UIControllerMenu.h"

namespace {
// Allows for a widget that was not found: it gives null, which SetActive below accepts.
template <class W>
vex::GameObject* ObjectOf(const vex::Handle<W>& widget) {
    W* w = widget.Get();
    return w ? w->gameObject() : nullptr;
}

void SetActive(vex::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The collider takes the taps; the state only sets the look, at once.
void SetButtonUsable(vex::UIButton* button, bool usable) {
    if (!button) return;
    if (auto* box = button->gameObject()->GetComponent<vex::BoxCollider2D>())
        box->SetEnabled(usable);
    button->SetState(usable ? vex::UIButton::State::Normal : vex::UIButton::State::Disabled, true);
}

// Uses the adding calls, not the setters with a sum, so a nearly full wallet stops at the end of
// the int. The rises also count into the wallet's quest counters "08" and "09".
void Pay(std::pair<int, int> reward) {
    StatsController* stats = Master::Stats.Get();
    if (!stats) return;
    stats->AddGem(reward.first);
    stats->AddStar(reward.second);
}

// Both gifts count into the same quest counter.
void CountFreeReward() {
    if (QuestDataController* quests = Master::QuestData.Get())
        quests->IncreaseProgressValue("07", 0, true);
}

void ShowReceived(std::pair<int, int> reward) {
    // The order matters: GotRewardDialog reads gems from the first argument and stars from the
    // second. The dialog is shown by the main menu's screen, so nothing appears without one.
    if (UIControllerMenu* menu = Master::UIMenu.Get())
        menu->ShowDialog(UIController::DialogStack::DialogName::GotRewardDialog, 0.3f,
                         {.args = {std::to_string(reward.first), std::to_string(reward.second)}});
}
}  // namespace

const vex::MessageTable& FreeRewardDialog::Messages() const {
    static const vex::MessageTable table =
        vex::MessageTable::Of<FreeRewardDialog>(
            {
                {"UpdateButtons", &FreeRewardDialog::UpdateButtons},
                {"GetRewardButton_OnClick", &FreeRewardDialog::GetRewardButton_OnClick},
                {"GetFacebookShareRewardButton_OnClick",
                 &FreeRewardDialog::GetFacebookShareRewardButton_OnClick},
            })
            .Extend(DialogController::Messages());
    return table;
}

void FreeRewardDialog::AssignObjects() {
    vex::GameObject* self = gameObject();
    getRandomRewardButton = Widgets::Find<vex::UIButton>(self, "Button_GetRandomReward");
    buttonGetStatusLabel = Widgets::Find<vex::UILabel>(self, "ButtonGetStatusLabel");
    shareFacebookButton = Widgets::Find<vex::UIButton>(self, "Button_ShareFacebook");
    randomReward = Master::GetChildByName(self, "RandomReward");
    shareFacebookReward = Master::GetChildByName(self, "ShareFacebookReward");
    // Both gifts contain children with the same names, such as "GemValueLabel", so each search
    // starts at its own gift's object. A search from the dialog could not tell the two apart.
    vex::GameObject* timed = randomReward.Get();
    vex::GameObject* daily = shareFacebookReward.Get();
    randomGemLabel = Widgets::Find<vex::UILabel>(timed, "GemValueLabel");
    randomStarLabel = Widgets::Find<vex::UILabel>(timed, "StarValueLabel");
    shareGemLabel = Widgets::Find<vex::UILabel>(daily, "GemValueLabel");
    shareStarLabel = Widgets::Find<vex::UILabel>(daily, "StarValueLabel");
    randomValues = timed ? Master::GetChildByName(timed, "Values") : nullptr;
    shareValues = daily ? Master::GetChildByName(daily, "Values") : nullptr;
    randomTitle = Widgets::Find<vex::UILabel>(timed, "Title");
    shareTitle = Widgets::Find<vex::UILabel>(daily, "Title");
}

// The amounts are set before the refresh starts, because UpdateButtons compares against the taken
// state that SetShareReward records.
void FreeRewardDialog::OnStart() {
    SetRandomReward();
    SetShareReward();
    InvokeRepeating("UpdateButtons", 0, 1);
}

void FreeRewardDialog::SetRandomReward() {
    // Kept in a field because GetRandomReward pays from it later, after the dialog has closed.
    randomRewardValues = FreeRewardController::GetReward(0);
    if (vex::UILabel* l = randomGemLabel.Get())
        l->SetText(std::to_string(randomRewardValues.first));
    if (vex::UILabel* l = randomStarLabel.Get())
        l->SetText(std::to_string(randomRewardValues.second));
}

void FreeRewardDialog::SetShareReward() {
    // When today's gift is already taken, no amount is fetched; UpdateButtons hides the values and
    // disables the button. The recorded state lets it notice when the gift becomes available
    // again.
    shareTakenShown = FreeRewardController::IsSharedFacebook();
    if (shareTakenShown) return;
    shareRewardValues = FreeRewardController::GetReward(1);
    if (vex::UILabel* l = shareGemLabel.Get()) l->SetText(std::to_string(shareRewardValues.first));
    if (vex::UILabel* l = shareStarLabel.Get())
        l->SetText(std::to_string(shareRewardValues.second));
}

void FreeRewardDialog::UpdateButtons() {
    SetActive(randomValues.Get(), true);
    SetActive(ObjectOf(randomTitle), false);
    // Seconds left to wait: 125 shows "02:05" on a disabled button, while 0 or less makes the
    // button usable.
    const int t = FreeRewardController::TimeRemainingFreeReward();
    vex::UILabel* status = buttonGetStatusLabel.Get();
    if (t > 0) {
        SetButtonUsable(getRandomRewardButton.Get(), false);
        if (status) status->SetText(CountdownText(t));
    } else {
        SetButtonUsable(getRandomRewardButton.Get(), true);
        // The ready text and its font come from the ad control together. Without it the label
        // keeps its last text, but the button still works.
        if (AdControl* ads = AdControl::control.Get(); ads && status) {
            status->SetText(ads->getWording(7));
            status->SetFont(ads->getFont());
        }
    }
    const bool taken = FreeRewardController::IsSharedFacebook();
    // Open across midnight: the new day's gift is shown and paid with its own amounts.
    if (shareTakenShown && !taken) SetShareReward();
    // Updated only after the comparison above; set earlier, it would hide the change from taken to
    // available and the old amounts would stay.
    shareTakenShown = taken;
    SetActive(shareValues.Get(), !taken);
    SetActive(ObjectOf(shareTitle), taken);
    SetButtonUsable(shareFacebookButton.Get(), !taken);
}

void FreeRewardDialog::GetRewardButton_OnClick() {
    // A second tap while the dialog moves out is dropped, so one opening cannot pay twice.
    if (IsClosing()) return;
    if (TutorialController* tutorial = Master::Tutorial.Get()) tutorial->CheckAndFinishTutorial(5);
    Master::PlaySoundButtonClick();
    vex::Handle<FreeRewardDialog> self(this);
    // Nothing is paid until the dialog has closed. If it is destroyed before that, the handle
    // gives null and the gift remains unclaimed, with its wait not started.
    Close([self] {
        if (FreeRewardDialog* d = self.Get()) d->GetRandomReward();
    });
}

// Same path as the timed gift, but ending in GetShareReward and without the tutorial step.
void FreeRewardDialog::GetFacebookShareRewardButton_OnClick() {
    if (IsClosing()) return;
    Master::PlaySoundButtonClick();
    vex::Handle<FreeRewardDialog> self(this);
    Close([self] {
        if (FreeRewardDialog* d = self.Get()) d->GetShareReward();
    });
}

void FreeRewardDialog::GetRandomReward() {
    // The reward, the ready time with the pending draw emptied, and the count: one commit, so
    // a crash pays it with its wait started or not at all.
    vex::SaveGroup claim;
    // Pays the amounts fetched at start, not a new draw, so a reward of 3 gems and 1 star on the
    // labels is what reaches the wallet.
    Pay(randomRewardValues);
    FreeRewardController::SetDateTimeGetReward();
    CountFreeReward();
    // The reminder belongs to the timed gift alone; the daily one schedules none.
    if (PushNotificationController* push = Master::PushNotification.Get())
        push->SetGetFreeRewardNotification();
    ShowReceived(randomRewardValues);
}

void FreeRewardDialog::GetShareReward() {
    // The payment, the quest count and the mark for the day share one commit, so the gift cannot
    // be stored as paid and still be open to claim.
    vex::SaveGroup claim;
    Pay(shareRewardValues);
    CountFreeReward();
    FreeRewardController::SetDatTimeGetShareFacebookReward();
    ShowReceived(shareRewardValues);
}
