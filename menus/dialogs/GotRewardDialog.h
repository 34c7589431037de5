#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "foundation/shell/DialogController.h"

// Shows the gems and stars just paid by a quest claim or a free reward: arguments[0] the
// gems, arguments[1] the stars, in decimal. Opens with "snd_getReward" and a burst of stars
// instead of the show sound; closed through the base Close, with no action of its own.
class GotRewardDialog : public DialogController {
public:
    static void Fields(vex::FieldTable<GotRewardDialog>& t) { DialogFields(t); }
    VEX_COMPONENT(GotRewardDialog)

    void AssignObjects() override;
    void OnOpen(const std::vector<std::string>& args, std::function<void()> onClose) override;

private:
    vex::Handle<vex::UILabel> gemValueLabel;
    vex::Handle<vex::UILabel> starValueLabel;
};
