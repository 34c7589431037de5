#pragma once

#include "engine/templates/ComponentRegistry.h"

// On the clickable part of a skill row's upgrade button: "snd_buy" at 0.8, then the skill
// panel's UpgardeSkillButton_OnClick with this object.
class UpgradeSkillButton : public vex::Component {
public:
    static void Fields(vex::FieldTable<UpgradeSkillButton>&) {}
    VEX_COMPONENT(UpgradeSkillButton)
    const vex::MessageTable& Messages() const override;

    void OnClick();
};
