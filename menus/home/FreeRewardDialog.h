#pragma once

#include <utility>

#include "engine/core/Handle.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "foundation/shell/DialogController.h"

// The two free rewards, opened from the home panel: the timed reward (ready ten minutes after
// it was last taken, counted down on the button once a second) and the daily reward (once per
// calendar day; its objects carry the old share names, but taking it only pays). Amounts are
// read once, at the start; a claim closes the dialog, then pays, counts quest "07" and shows
// the amounts in "GotRewardDialog". A dialog already closing takes no second claim.
class FreeRewardDialog : public DialogController {
public:
    static void Fields(vex::FieldTable<FreeRewardDialog>& t) { DialogFields(t); }
    VEX_COMPONENT(FreeRewardDialog)
    const vex::MessageTable& Messages() const override;

    void AssignObjects() override;
    void OnStart() override;

    void SetRandomReward();
    void SetShareReward();
    // Buttons, countdown and the daily title by the clock; repeated every second.
    void UpdateButtons();
    void GetRewardButton_OnClick();
    void GetFacebookShareRewardButton_OnClick();
    void GetRandomReward();
    void GetShareReward();

    // (gems, stars) as read at the start.
    std::pair<int, int> RandomRewardValues() const { return randomRewardValues; }
    std::pair<int, int> ShareRewardValues() const { return shareRewardValues; }

private:
    vex::Handle<vex::UIButton> getRandomRewardButton;
    vex::Handle<vex::UILabel> buttonGetStatusLabel;
    vex::Handle<vex::UIButton> shareFacebookButton;
    vex::Handle<vex::GameObject> randomReward;
    vex::Handle<vex::GameObject> shareFacebookReward;
    vex::Handle<vex::UILabel> randomGemLabel;
    vex::Handle<vex::UILabel> randomStarLabel;
    vex::Handle<vex::UILabel> shareGemLabel;
    vex::Handle<vex::UILabel> shareStarLabel;
    vex::Handle<vex::GameObject> randomValues;
    vex::Handle<vex::GameObject> shareValues;
    vex::Handle<vex::UILabel> randomTitle;
    vex::Handle<vex::UILabel> shareTitle;
    std::pair<int, int> randomRewardValues{0, 0};
    std::pair<int, int> shareRewardValues{0, 0};
    // The daily gift was taken at the last refresh: when a new day turns its button back on,
    // the new day's amounts are read before it can be taken.
    bool shareTakenShown = false;
};
