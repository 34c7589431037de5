#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"

// What the player sees of the stand-in advert: its kind, the seconds left (real time), and a
// close button that ends it early through AdPlaceholder::Close.
class AdPlaceholderView : public vex::Component {
public:
    vex::Handle<vex::GameObject> kindLabel;
    vex::Handle<vex::GameObject> countdownLabel;

    static void Fields(vex::FieldTable<AdPlaceholderView>& t) {
        t.Field("kindLabel", &AdPlaceholderView::kindLabel)
            .Field("countdownLabel", &AdPlaceholderView::countdownLabel);
    }
    VEX_COMPONENT(AdPlaceholderView)
    const vex::MessageTable& Messages() const override;

    // Sets the texts for an advert of `kind` that ends at `endsAt` (unscaled seconds).
    void Present(const std::string& kind, double endsAt);
    void Update() override;
    void Close_OnClick();

private:
    double endsAt_ = 0;
    int shownSeconds_ = -1;
};
