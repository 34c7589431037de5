#pragma once

#include "engine/templates/ComponentRegistry.h"

// On the clickable part of a stat row's upgrade button: "snd_buy" at 0.8, then the unit
// panel's UpgradeButton_OnClick with this object.
class UpgradeUnitButton : public vex::Component {
public:
    static void Fields(vex::FieldTable<UpgradeUnitButton>&) {}
    VEX_COMPONENT(UpgradeUnitButton)
    const vex::MessageTable& Messages() const override;

    void OnClick();
};
