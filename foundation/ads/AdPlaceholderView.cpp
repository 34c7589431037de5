/*
 * Fills in the advert card and counts it down. Present stores the end time and writes the texts,
 * then Update rewrites the countdown when the whole second changes. Nothing here closes the card
 * when time runs out; that is the placeholder's timer, and the button only asks the current
 * placeholder to close.
 */
#include "foundation/ads/AdPlaceholderView.h"

#include <cmath>
#include <cstdio>

#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "foundation/hub/Master.h"
#include "foundation/ads/AdPlaceholder.h"
#include "foundation/services/Language.h"

namespace {

// The card's texts in the three groups, in the order CN, TW, EN.
struct Wording {
    const char* cn;
    const char* tw;
    const char* en;
    const char* In(LanguageGroup group) const { return PickByGroup(group, cn, tw, en); }
};
const Wording kRewarded{"看完即可领取奖励", "看完即可領取獎勵", "Watch to the end for your reward"};
const Wording kInterstitial{"快去商店补给吧", "快去商店補給吧", "Stock up before the next wave"};
// "%d" is the seconds left.
const Wording kCountdown{"%d 秒后关闭", "%d 秒後關閉", "Closes in %d s"};

// Does nothing when the handle is empty or the object has no label. The font follows the language
// group along with the text, and is set only when it differs.
void SetText(const vex::Handle<vex::GameObject>& object, const std::string& text) {
    if (vex::GameObject* o = object.Get())
        if (auto* label = o->GetComponent<vex::UILabel>()) {
            label->SetText(text);
            const char* font = PickByGroup(CurrentLanguageGroup(), kFontCN, kFontTW, kFontEN);
            if (label->font != font) label->SetFont(font);
        }
}

}  // namespace

const vex::MessageTable& AdPlaceholderView::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<AdPlaceholderView>(
        {{"Close_OnClick", &AdPlaceholderView::Close_OnClick}});
    return table;
}

void AdPlaceholderView::Present(const std::string& kind, double endsAt) {
    endsAt_ = endsAt;
    // No real count is negative, so the Update call below is sure to write the countdown.
    shownSeconds_ = -1;
    // The card's fixed texts in the player's language from its first frame, not one frame
    // after (when their own start would do it).
    for (Language* text : gameObject()->GetComponentsInChildren<Language>(true)) text->Start();
    const LanguageGroup group = CurrentLanguageGroup();
    // Only the exact kind "rewarded video" gets the reward text; any other kind gets the
    // interstitial one.
    SetText(kindLabel, (kind == "rewarded video" ? kRewarded : kInterstitial).In(group));
    Update();
}

void AdPlaceholderView::Update() {
    // Rounds up, so 2.3 seconds left shows 3, and 0 appears only once the end is reached. The
    // lower bound keeps a late frame from showing a negative number.
    int left = std::max(0, int(std::ceil(endsAt_ - vex::Time::RealtimeSinceStartup())));
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    char text[96];
    // The translated text is the format string itself, so each language's version needs exactly
    // one %d.
    std::snprintf(text, sizeof text, kCountdown.In(CurrentLanguageGroup()), left);
    SetText(countdownLabel, text);
}

void AdPlaceholderView::Close_OnClick() {
    Master::PlaySoundButtonClick();
    // Current gives null once the advert has closed, so a late second click only plays the sound.
    if (auto shown = AdPlaceholder::Current()) shown->Close();
}
