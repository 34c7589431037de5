#pragma once

#include "foundation/shell/DialogController.h"

// Asks the player to rate the game; opened by the hub's rating check over the result dialog,
// with no arguments. Accepting remembers it for good ("isClickedRating" = 1) and opens the
// store page of the hub's platform; the template's refusal button closes through the base's
// Close and leaves the flag unset. Either way the opener's close action runs after the dialog
// has moved out.
class RatingDialog : public DialogController {
public:
    static void Fields(vex::FieldTable<RatingDialog>& t) { DialogFields(t); }
    VEX_COMPONENT(RatingDialog)
    const vex::MessageTable& Messages() const override;

    void OnAwake() override;
    void OnOpen(const std::vector<std::string>& args, std::function<void()> onClose) override;

    void YesButton_OnClick();
};
