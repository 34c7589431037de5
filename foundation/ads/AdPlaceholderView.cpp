#include "foundation/ads/AdPlaceholderView.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "foundation/hub/Master.h"
#include "foundation/ads/AdPlaceholder.h"

namespace {
void SetText(const vex::Handle<vex::GameObject>& object, const std::string& text) {
    if (vex::GameObject* o = object.Get())
        if (auto* label = o->GetComponent<vex::UILabel>()) label->SetText(text);
}
}  // namespace

const vex::MessageTable& AdPlaceholderView::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<AdPlaceholderView>(
        {{"Close_OnClick", &AdPlaceholderView::Close_OnClick}});
    return table;
}

void AdPlaceholderView::Present(const std::string& kind, double endsAt) {
    endsAt_ = endsAt;
    shownSeconds_ = -1;
    SetText(kindLabel, kind == "rewarded video" ? "Watch to the end for your reward" : "A word from our sponsors");
    Update();
}

void AdPlaceholderView::Update() {
    int left = std::max(0, int(std::ceil(endsAt_ - vex::Time::RealtimeSinceStartup())));
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    SetText(countdownLabel, "Closes in " + std::to_string(left) + " s");
}

void AdPlaceholderView::Close_OnClick() {
    Master::PlaySoundButtonClick();
    if (auto shown = AdPlaceholder::Current()) shown->Close();
}
