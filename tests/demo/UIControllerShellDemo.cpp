/*
 * Runs the demo screen: clicks are told apart by button name and open a dialog, raise a tap
 * counter or start the door transition to nextScene. AssignObject finds the labels that OnStart
 * and the clicks later write to. When the next scene holds this screen too, its OnStart looks for
 * the Transition object and hooks the moment the doors open.
 */
#include "demo/UIControllerShellDemo.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "foundation/hub/HubSlot.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/Transition.h"

// Static, so the count carries over when a scene load replaces the screen object; taps belongs to
// one screen.
int UIControllerShellDemo::visits = 0;

void UIControllerShellDemo::Fields(vex::FieldTable<UIControllerShellDemo>& t) {
    t.Field("nextScene", &UIControllerShellDemo::nextScene);
}

const vex::MessageTable& UIControllerShellDemo::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<UIControllerShellDemo>(
        {{"Button_OnClick", &UIControllerShellDemo::Button_OnClick}});
    return table;
}

void UIControllerShellDemo::AssignObject() {
    vex::GameObject* root = uiRoot.Get();
    // Without a root the label handles stay empty, and SetLabel then does nothing.
    if (!root) return;
    countLabel_ = Master::GetChildByName(root, "CountLabel");
    visitLabel_ = Master::GetChildByName(root, "VisitLabel");
    statusLabel_ = Master::GetChildByName(root, "StatusLabel");
}

void UIControllerShellDemo::OnAwake() {
    // The cast gives Claim the slot's own type, UIController.
    HubSlot::Claim(Master::UI, static_cast<UIController*>(this), HubSlot::Rule::SceneCopyStays);
}

void UIControllerShellDemo::OnStart() {
    ++visits;
    SetLabel(visitLabel_, "Visit " + std::to_string(visits));
    SetLabel(countLabel_, "Taps: 0");
    // A scene reached through the doors takes over the end of the transition that covered it.
    if (auto* transition = gameObject()->GetWorld().FindObjectOfType<::Transition>()) {
        // The callback fires later, so the label is reached through a handle; the static count
        // needs no capture.
        vex::Handle<UIControllerShellDemo> self(this);
        transition->tempOnComplete = [self] {
            vex::Log::Info("ShellDemo: doors opened on visit " + std::to_string(visits));
            if (UIControllerShellDemo* s = self.Get()) s->SetLabel(s->statusLabel_, "Welcome back!");
        };
    }
}

void UIControllerShellDemo::Button_OnClick(vex::GameObject* button) {
    Master::PlaySoundButtonClick();
    if (!button) return;
    const std::string& name = button->name;
    if (name == "Button_OpenDialog") {
        OpenDemoDialog("Supply Drop", "Gems dropped by the barricade!");
    } else if (name == "Button_Count") {
        ++taps;
        vex::Log::Info("ShellDemo: counter tapped " + std::to_string(taps));
        SetLabel(countLabel_, "Taps: " + std::to_string(taps));
    } else if (name == "Button_Transition") {
        GoToNextScene();
    }
}

void UIControllerShellDemo::OpenDemoDialog(const std::string& title, const std::string& body) {
    // The close action outlives this call, so it captures its own copy of the title.
    std::string opened = title;
    ShowDialog("ShellDemoDialog", 0.4f, {.args = {title, body}, .onClose = [opened] {
                                             vex::Log::Info("ShellDemo: dialog closed: " + opened);
                                         }});
}

void UIControllerShellDemo::GoToNextScene() {
    // Copied so that the load action does not read a member of a screen that may be gone. If the
    // screen has gone, the action logs but loads nothing.
    std::string scene = nextScene;
    vex::Handle<UIControllerShellDemo> self(this);
    Transition(
        [self, scene] {
            vex::Log::Info("ShellDemo: loading " + scene + " behind the doors");
            if (UIControllerShellDemo* s = self.Get()) s->gameObject()->GetWorld().LoadScene(scene);
        },
        nullptr, 0.6f, 0.2f);
}

void UIControllerShellDemo::SetLabel(const vex::Handle<vex::GameObject>& label,
                                     const std::string& text) {
    if (vex::GameObject* o = label.Get())
        if (auto* l = o->GetComponent<vex::UILabel>()) l->SetText(text);
}
