#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/driver/DriverProbe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/physics/Collider2D.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIComponents.h"

namespace vex {

// Every component the engine itself offers to template data. Modules add their lines here.
void RegisterEngineComponents() {
    ComponentRegistry::Register<DriverProbe>("DriverProbe");
    RegisterUIComponents();
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<TweenPlayer>("TweenPlayer");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
}

}  // namespace vex
