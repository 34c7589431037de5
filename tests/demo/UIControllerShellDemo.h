#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/shell/UIController.h"

// The screen controller of the scene "ShellDemo": a screen with three buttons that opens the
// demo dialog over it, counts taps on a button behind the dialog (so a blocked tap shows as a
// count that does not move) and runs the door transition back into the same scene, whose next
// start hooks the transition's end through tempOnComplete.
//
// Scene data: buttons bound to "<this object>:Button_OnClick(object)" and named
// "Button_OpenDialog", "Button_Count", "Button_Transition"; labels "CountLabel", "VisitLabel"
// and "StatusLabel" under "UI Root".
class UIControllerShellDemo : public UIController {
public:
    // The scene the transition button loads.
    std::string nextScene = "ShellDemo";

    static void Fields(vex::FieldTable<UIControllerShellDemo>& t);
    VEX_COMPONENT(UIControllerShellDemo)
    const vex::MessageTable& Messages() const override;

    void AssignObject() override;
    void OnAwake() override;
    void OnStart() override;

    void Button_OnClick(vex::GameObject* button);

    // Opens "ShellDemoDialog" from the top with blocker and dim panel, as every game dialog.
    void OpenDemoDialog(const std::string& title, const std::string& body);
    // The door transition into nextScene.
    void GoToNextScene();

    // Scene loads counted over the run, so the second visit can tell it came through the doors.
    static int visits;
    int taps = 0;

private:
    void SetLabel(const vex::Handle<vex::GameObject>& label, const std::string& text);
    vex::Handle<vex::GameObject> countLabel_;
    vex::Handle<vex::GameObject> visitLabel_;
    vex::Handle<vex::GameObject> statusLabel_;
};
