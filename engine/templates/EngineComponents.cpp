/*
 * Registers the engine's component classes under their own names, which template files then use as
 * element names. It has to run before a template is parsed, because validation refuses an element
 * whose name the registry lacks. The order of the calls matters only if two classes share a name,
 * when the later one wins.
 */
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
    ComponentRegistry::Register<DriverProbe>();
    RegisterUIComponents();
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<SpriteRenderer>();
    ComponentRegistry::Register<TweenPlayer>();
    ComponentRegistry::Register<AudioSource>();
    ComponentRegistry::Register<BoxCollider2D>();
    ComponentRegistry::Register<CircleCollider2D>();
    ComponentRegistry::Register<Rigidbody2D>();
    ComponentRegistry::Register<Animator>();
    ComponentRegistry::Register<ParticleSystem>();
}

}  // namespace vex
