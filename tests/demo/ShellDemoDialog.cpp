/*
 * Fills a dialog's title and body from its opening arguments and routes its two extra buttons to
 * the demo screen held in Master::UI. The screen opens this dialog, and the dialog calls back into
 * it to stack another or to change scene.
 */
#include "demo/ShellDemoDialog.h"

#include "engine/core/Log.h"
#include "engine/ui/UILabel.h"
#include "foundation/hub/Master.h"
#include "demo/UIControllerShellDemo.h"

const vex::MessageTable& ShellDemoDialog::Messages() const {
    // Built once on first use. Extending the base table keeps inherited messages reachable beside
    // Button_OnClick.
    static const vex::MessageTable table =
        vex::MessageTable::Of<ShellDemoDialog>({{"Button_OnClick", &ShellDemoDialog::Button_OnClick}})
            .Extend(DialogController::Messages());
    return table;
}

void ShellDemoDialog::AssignObjects() {
    title_ = Master::GetChildByName(gameObject(), "Title");
    body_ = Master::GetChildByName(gameObject(), "Body");
}

void ShellDemoDialog::OnOpen(const std::vector<std::string>& args, std::function<void()> onClose) {
    DialogController::OnOpen(args, std::move(onClose));
    auto set = [](const vex::Handle<vex::GameObject>& o, const std::string& text) {
        // A missing child or label is passed over, leaving the template's text.
        if (vex::GameObject* g = o.Get())
            if (auto* l = g->GetComponent<vex::UILabel>()) l->SetText(text);
    };
    if (!args.empty()) set(title_, args[0]);
    if (args.size() > 1) set(body_, args[1]);
}

void ShellDemoDialog::OnShowComplete() { vex::Log::Info("ShellDemo: dialog shown"); }

void ShellDemoDialog::Button_OnClick(vex::GameObject* button) {
    Master::PlaySoundButtonClick();
    if (!button) return;
    auto* screen = dynamic_cast<UIControllerShellDemo*>(Master::UI.Get());
    if (button->name == "Button_Stack") {
        if (screen) screen->OpenDemoDialog("Second Dialog", "Stacked over the first one.");
    } else if (button->name == "Button_Travel") {
        // The close action may run after the screen is gone, so it holds a handle and checks it; a
        // failed cast simply gives an empty one.
        vex::Handle<UIControllerShellDemo> target(screen);
        Close([target] {
            if (UIControllerShellDemo* s = target.Get()) s->GoToNextScene();
        });
    }
}
