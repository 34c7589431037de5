/*
 * Registers the demo's screen and dialog with the component registry and returns the resource root
 * set by VEX_DEMO_RESOURCES.
 */
#include "demo/DemoComponents.h"

#include "demo/ShellDemoDialog.h"
#include "demo/UIControllerShellDemo.h"
#include "engine/templates/ComponentRegistry.h"

void RegisterDemoComponents() {
    vex::ComponentRegistry::Register<UIControllerShellDemo>();
    vex::ComponentRegistry::Register<ShellDemoDialog>();
}

std::string DemoResourceRoot() { return VEX_DEMO_RESOURCES; }
