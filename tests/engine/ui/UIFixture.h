#pragma once

#include <memory>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/templates/Template.h"
#include "engine/ui/UIEventSystem.h"

namespace vex::test {

// A headless engine with physics and the widget event system, every engine component
// registered, on a 1/60 s step.
class UITest : public EngineTest {
protected:
    UITest()
        : EngineTest(1.0 / 60),
          physics(PhysicsModule::Install(engine)),
          events(UIEventSystem::Install(engine)) {
        RegisterEngineComponents();
    }
    ~UITest() override { Input::Reset(); }

    GameObject* Build(const std::string& xml) {
        return Template::Parse(xml, "fixture.xml")->Instantiate(world());
    }
    void Tap(Vec2 design) {
        Down(design);
        Up(design);
    }

    PhysicsModule& physics;
    UIEventSystem& events;
};

}  // namespace vex::test
