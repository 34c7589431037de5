#pragma once

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// The ending after the last level: a screen of its own laid over the battle, the template
// "Prefabs/UI/Ending", whose root carries this component.
class EndingController : public vex::Component {
public:
    static constexpr const char* kTemplate = "UI/Ending";

    static void Fields(vex::FieldTable<EndingController>&) {}
    const char* TypeName() const override { return "EndingController"; }

    // Makes an instance of "Prefabs/UI/Ending" at the scene's top level. Throws
    // std::runtime_error when the template is missing.
    static void StartEnding();
};
