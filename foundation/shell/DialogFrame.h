#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/ComponentRegistry.h"

// Puts the shared dialog frame ("Prefabs/UI/Dialogs/DialogFrame": the framed board, the title
// ribbon with its "Title" label and the round "Button_Close") under its own object when it
// wakes, so every dialog template gets the same frame with one line. Place it before the
// dialog's DialogController in the template: the frame's parts then exist when the dialog's
// AssignObjects looks for "Title". Its widgets take depths 0..4 of the dialog panel, so the
// dialog's own content uses 5 and up. The close button calls Close (no action) of the first
// DialogController on this object.
//
// Template fields: frame (template path under "Prefabs/"), size (design pixels of the board),
// title, closeButton (false hides it: dialogs that must be answered), ribbon (false hides the
// title ribbon: a dialog with a banner of its own).
class DialogFrame : public vex::Component {
public:
    std::string frame = "UI/Dialogs/DialogFrame";
    vex::Vec2 size{560, 400};
    std::string title;
    bool closeButton = true;
    bool ribbon = true;

    static void Fields(vex::FieldTable<DialogFrame>& t);
    VEX_COMPONENT(DialogFrame)
    void Awake() override;
};
