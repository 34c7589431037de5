#include "engine/audio/AudioSource.h"
#include "engine/driver/DriverProbe.h"
#include "engine/physics/Collider2D.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

// Every component the engine itself offers to template data. Modules add their lines here.
void RegisterEngineComponents() {
    ComponentRegistry::Register<DriverProbe>("DriverProbe");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
}

}  // namespace vex
