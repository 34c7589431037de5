#pragma once

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// A leftover: loads "Play" at once (no transition) when an object named exactly
// "Button_GoToLevel" receives the touch message "OnTouchIn". Nothing adds it to an object.
class ButtonController : public vex::Component {
public:
    static void Fields(vex::FieldTable<ButtonController>&) {}
    VEX_COMPONENT(ButtonController)
    const vex::MessageTable& Messages() const override;
    void OnTouchIn();
};
