/*
 * Adds three component types to the component registry, each under a string equal to its class
 * name.
 */
#include "foundation/FoundationComponents.h"

#include "foundation/AudioController.h"
#include "foundation/Master.h"

void RegisterFoundationComponents() {
    vex::ComponentRegistry::Register<Master>("Master");
    vex::ComponentRegistry::Register<DontDestroyOnLoad>("DontDestroyOnLoad");
    vex::ComponentRegistry::Register<AudioController>("AudioController");
}
