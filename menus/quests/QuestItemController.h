#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITexture.h"
#include "foundation/data/QuestData.h"

// One row of the quest panel, made from "Prefabs/UI/QuestItem": icon, name, progress bar and
// text, and the stars and gems of the quest's current step. A complete quest is painted blue
// and its two colliders (the item's own and its background's) take touches; touching it claims
// the step (message "OnTouchIn" from the touch dispatcher). The claim rebuilds the whole list,
// which destroys this item inside its own handler: nothing of it is read after that.
class QuestItemController : public vex::Component {
public:
    static constexpr vex::Color kCompleteColor{0.23529412f, 0.4509804f, 0.61960787f, 1};
    static constexpr vex::Color kIncompleteColor{0.23529412f, 0.23529412f, 0.23529412f, 1};

    bool isComplete = false;

    static void Fields(vex::FieldTable<QuestItemController>&) {}
    VEX_COMPONENT(QuestItemController)
    const vex::MessageTable& Messages() const override;

    void Awake() override { AssignObjects(); }

    void AssignObjects();
    void SetAttribute(std::shared_ptr<QuestData> quest);
    void SetCompleteState();
    void OnTouchIn();

    const std::shared_ptr<QuestData>& Quest() const { return questData; }

private:
    std::shared_ptr<QuestData> questData;
    vex::Handle<vex::UITexture> background;
    vex::Handle<vex::UITexture> icon;
    vex::Handle<vex::UILabel> questNameLabel;
    vex::Handle<vex::UISlider> progressBar;
    vex::Handle<vex::UILabel> progressValueLabel;
    vex::Handle<vex::UILabel> starValueLabel;
    vex::Handle<vex::UILabel> gemValueLabel;
};
