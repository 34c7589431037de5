#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UITexture.h"
#include "foundation/shell/UIController.h"

// The title screen ("FirstMenu"): the menu music, the two audio switches and the buttons to
// play (the main menu behind the doors), rate, see more games and quit (the exit dialog).
// Button handlers are bound in the scene with the clicked object as their argument and
// dispatch on its name.
class UIControllerFirstMenu : public UIController {
public:
    static void Fields(vex::FieldTable<UIControllerFirstMenu>&) {}
    VEX_COMPONENT(UIControllerFirstMenu)
    const vex::MessageTable& Messages() const override;

    void AssignObject() override;
    void OnStart() override;
    void OnAwake() override;

    void SetSettings();
    void ToggleAudioSettingButton_OnClick(vex::GameObject* button);
    void Button_OnClick(vex::GameObject* button);
    void LoadMenuScene();

private:
    vex::Handle<vex::UITexture> soundButton;
    vex::Handle<vex::UITexture> musicButton;
};
