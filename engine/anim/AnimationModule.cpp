#include "engine/anim/AnimationModule.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"

namespace vex {

void AnimationModule::Install(Engine& engine) {
    Engine* e = &engine;  // the phase lives in, and dies with, the engine
    engine.AddPhase(Engine::Phase::Animation, [e] { Update(*e); });
}

void AnimationModule::Update(Engine& engine) {
    World& world = engine.world;
    const double dt = world.time.deltaTime;
    if (!(dt > 0)) return;
    // By index: components created meanwhile land at the end, and entries may turn null.
    const auto& all = world.AllComponents();
    for (size_t i = 0; i < all.size(); ++i) {
        Component* c = all[i];
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (auto* animator = dynamic_cast<Animator*>(c)) {
            World::Guard(animator, "Animate", [&] { animator->Advance(dt); });
        }
    }
    for (size_t i = 0; i < all.size(); ++i) {
        Component* c = all[i];
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (auto* system = dynamic_cast<ParticleSystem*>(c)) system->Step(dt);
    }
}

}  // namespace vex
