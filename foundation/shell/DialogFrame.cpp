/*
 * Builds a dialog's frame from a template and fits it to the size, title and switches set on the
 * component. All of this happens once, in Awake: the template is added under the dialog's object,
 * then its parts are looked up by name and adjusted, and a part that is absent is skipped. The
 * dialog itself is looked up when the close button is clicked, not when the frame is built.
 */
#include "foundation/shell/DialogFrame.h"

#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITools.h"
#include "foundation/shell/DialogController.h"
#include "foundation/hub/Master.h"

void DialogFrame::Fields(vex::FieldTable<DialogFrame>& t) {
    t.Field("frame", &DialogFrame::frame)
        .Field("size", &DialogFrame::size)
        .Field("title", &DialogFrame::title)
        .Field("closeButton", &DialogFrame::closeButton)
        .Field("ribbon", &DialogFrame::ribbon);
}

void DialogFrame::Awake() {
    // Frame widgets use depths 0..4 of the dialog's panel; the dialog's own content uses 5 up.
    auto tmpl = Master::GetGameObjectInPrefabs(frame);
    if (!tmpl) {
        vex::Log::Error("DialogFrame on " + gameObject()->Path() + ": no template Prefabs/" + frame);
        return;
    }
    vex::GameObject* made = vex::UITools::AddChild(gameObject(), tmpl);
    made->name = "Frame";

    if (vex::GameObject* board = Master::GetChildByName(made, "Board"))
        if (auto* texture = board->GetComponent<vex::UITexture>()) texture->size = size;
    // Offsets count from the middle of the frame. With the default size of 560 by 400, top is 200,
    // so the ribbon sits at y 194 and the close button at (262, 182).
    const float top = size.y * 0.5f;
    if (vex::GameObject* band = Master::GetChildByName(made, "Ribbon")) {
        band->transform.SetLocalPosition({0, top - 6, 0});
        band->SetActive(ribbon);
    }
    if (vex::GameObject* label = Master::GetChildByName(made, "Title"))
        if (auto* l = label->GetComponent<vex::UILabel>()) l->SetText(title);
    vex::GameObject* close = Master::GetChildByName(made, "Button_Close");
    if (!close) return;
    if (!closeButton) {
        close->SetActive(false);
        return;
    }
    close->transform.SetLocalPosition({size.x * 0.5f - 18, top - 18, 0});
    if (auto* button = close->GetComponent<vex::UIButton>()) {
        // The click handler keeps a handle instead of a raw pointer, so a click that arrives after
        // the owner is gone gets null and does nothing.
        vex::Handle<vex::GameObject> owner(gameObject());
        button->AddOnClick([owner](vex::GameObject*) {
            vex::GameObject* o = owner.Get();
            if (!o) return;
            if (auto* dialog = o->GetComponent<DialogController>()) dialog->Close(nullptr);
        });
    }
}
