#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

// A rewarded-video tile of the shop, for "Gem" (50 gems) or "Star" (500 stars). Before its
// first frame and then each time more than 3 s of scaled time have passed, it refreshes: with
// a video loaded it reads "Watch Video" and shows the type's "_04" picture; otherwise it asks
// the advert controller for a video and reads "Not Available" over the "_NoAD" picture. Its
// button ("showRewardAD") starts the video; the payment and the shop's message follow from the
// advert controller's reward event.
//
// Template field: type ("Gem" | "Star").
class ClickRewardADS : public vex::Component {
public:
    static constexpr float kRefreshSeconds = 3;

    std::string type;

    static void Fields(vex::FieldTable<ClickRewardADS>& t) {
        t.Field("type", &ClickRewardADS::type);
    }
    VEX_COMPONENT(ClickRewardADS)
    const vex::MessageTable& Messages() const override;

    void Awake() override;
    void Start() override { Refresh(); }
    void Update() override;

    void Refresh();
    void showRewardAD();

    // Caption of the loaded and the not-loaded state in a language group (0 CN, 1 TW, 2 EN).
    static const std::string& Caption(bool loaded, int group);

private:
    vex::Handle<vex::UITexture> iconType;
    vex::Handle<vex::UITexture> icon;
    vex::Handle<vex::UILabel> valueLabel;
    vex::Handle<vex::UILabel> priceLabel;
    float refreshTimer = 0;
};
