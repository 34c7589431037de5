#include "engine/driver/DriverProbe.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

// Every component the engine itself offers to template data. Modules add their lines here.
void RegisterEngineComponents() {
    ComponentRegistry::Register<DriverProbe>("DriverProbe");
}

}  // namespace vex
