#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UITexture.h"
#include "engine/templates/ComponentRegistry.h"

// Panel 0 of the main menu: the level map, a horizontally scrolled strip of level slots (the
// direct children of "LevelButtons", each named by its level number) with a level button in
// each, plus the audio switches, the free-reward button and the quest alert. Every opening
// ("OnOpen") rebuilds the buttons, glides the map towards the next level once twelve levels
// are done and starts the menu's tutorials when their conditions hold.
//
// Map bounds, in design pixels of the map's parent: local x from -2320 to 0.
class HomePanelController : public vex::Component {
public:
    static constexpr float kMapMinX = -2320;
    // The clip offset at the left bound is 2323, not 2320: the map's art is drawn for it.
    static constexpr float kMapMinClipOffset = 2323;

    static void Fields(vex::FieldTable<HomePanelController>&) {}
    VEX_COMPONENT(HomePanelController)
    const vex::MessageTable& Messages() const override;

    void Awake() override;
    void Start() override;
    void Update() override;

    void AssignObjects();
    void OnOpen();
    void SetSettings();
    void ToggleAudioSettingButton_OnClick(vex::GameObject* button);
    void UpdateQuestAlert();
    void UpdateFreeRewardButton();
    void FreeRewardButton_OnClick();
    void SetLevelButton();

private:
    void StartTutorials();

    vex::Handle<vex::GameObject> freeRewardButton;
    vex::Handle<vex::GameObject> freeRewardTitle;
    vex::Handle<vex::GameObject> levelButtons;
    vex::Handle<vex::GameObject> levelSelect;
    vex::Handle<vex::UITexture> soundButton;
    vex::Handle<vex::UITexture> musicButton;
    vex::Handle<vex::GameObject> alertQuestCompleteIcon;
};
