#pragma once

#include "engine/core/GameObject.h"
#include "foundation/shell/DialogController.h"

// The demo scene's dialog: a title and a line of text from its arguments (0 title, 1 body),
// a close button bound to ".:Close" in the template, and two more bound to
// ".:Button_OnClick(object)": "Button_Stack" opens another one over it, "Button_Travel" closes
// it and, in the close action, runs the door transition (a scene change is only started from
// a close action or with no dialog open).
class ShellDemoDialog : public DialogController {
public:
    static void Fields(vex::FieldTable<ShellDemoDialog>& t) { DialogFields(t); }
    VEX_COMPONENT(ShellDemoDialog)
    const vex::MessageTable& Messages() const override;

    void AssignObjects() override;
    void OnOpen(const std::vector<std::string>& args, std::function<void()> onClose) override;
    void OnShowComplete() override;

    void Button_OnClick(vex::GameObject* button);

private:
    vex::Handle<vex::GameObject> title_;
    vex::Handle<vex::GameObject> body_;
};
