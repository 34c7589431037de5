#pragma once

#include "engine/templates/ComponentRegistry.h"

// On the clickable part of a unit list button: the click sound, then the unit panel's
// UnitSelect_OnClick with this object.
class UnitSelectButtonController : public vex::Component {
public:
    static void Fields(vex::FieldTable<UnitSelectButtonController>&) {}
    VEX_COMPONENT(UnitSelectButtonController)
    const vex::MessageTable& Messages() const override;

    void OnClick();
};
