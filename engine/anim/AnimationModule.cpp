/*
 * Advances animators and particle systems once per frame from the engine's Animation phase.
 * Components join a member list in OnEnable and leave it in OnDisable, both defined here. Update
 * walks the lists by index, animators first, and a member that leaves only empties its entry. Tidy
 * later drops the empty entries and restores creation order, so it must not run on a list that is
 * being walked.
 */
#include "engine/anim/AnimationModule.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"

namespace vex {

AnimationModule& AnimationModule::Install(Engine& engine) {
    // Calling Install again returns the same module; registering the phase twice would advance
    // everything twice a frame.
    if (AnimationModule* existing = engine.GetModule<AnimationModule>()) return *existing;
    AnimationModule* module = engine.AddModule(std::make_unique<AnimationModule>(engine));
    engine.AddPhase(Engine::Phase::Animation, [module] { module->Update(); });
    return *module;
}

AnimationModule* AnimationModule::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetModule<AnimationModule>() : nullptr;
}

// A member already listed is not added again. One that leaves and rejoins gets a new entry at the
// end: with creation orders 1, 2, 3, member 1 comes back after 3, which sets untidy_ so that Tidy
// moves it to the front.
template <class T>
void AnimationModule::Members<T>::Join(T& member) {
    for (const Entry& e : entries_)
        if (e.member.Get() == &member) return;
    if (!entries_.empty() && entries_.back().creationOrder > member.CreationOrder()) untidy_ = true;
    entries_.push_back({member.CreationOrder(), Handle<T>(&member)});
}

template <class T>
void AnimationModule::Members<T>::Leave(T& member) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->member.Get() == &member) {
            // Emptied, not erased: erasing would shift later entries under the loop in Update and
            // make it skip one.
            it->member.Reset();
            untidy_ = true;
            return;
        }
}

template <class T>
size_t AnimationModule::Members<T>::Count() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(),
                                [](const Entry& e) { return e.member.Get() != nullptr; }));
}

template <class T>
void AnimationModule::Members<T>::Tidy() {
    if (!untidy_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.member.Get() == nullptr; });
    // Stable, so entries of equal creation order keep the order they joined in.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.creationOrder < b.creationOrder;
    });
    untidy_ = false;
}

// The bodies above are visible only in this file, so these lines instantiate them for callers
// elsewhere. Another member type would need its own line.
template class AnimationModule::Members<Animator>;
template class AnimationModule::Members<ParticleSystem>;

// Tidies first, so the result is in creation order. For that reason it must not be called from
// within a particle system's Step, while Update is walking the same list.
std::vector<ParticleSystem*> AnimationModule::ActiveParticleSystems() {
    particles_.Tidy();
    std::vector<ParticleSystem*> out;
    out.reserve(particles_.Size());
    for (size_t i = 0; i < particles_.Size(); ++i)
        if (ParticleSystem* system = particles_.At(i); system && system->IsActiveAndEnabled())
            out.push_back(system);
    return out;
}

void AnimationModule::Update() {
    const double dt = engine_.world.time.deltaTime;
    // With no time passed nothing advances, but the lists are still tidied below.
    if (dt > 0) {
        // By index: members that join meanwhile land at the end, and entries may empty.
        for (size_t i = 0; i < animators_.Size(); ++i) {
            Animator* animator = animators_.At(i);
            if (!animator || !animator->IsActiveAndEnabled()) continue;
            World::Guard(animator, "Animate", [&] { animator->Advance(dt); });
        }
        // Runs after all animators, so a particle system enabled by one of them is stepped in the
        // same frame.
        for (size_t i = 0; i < particles_.Size(); ++i) {
            ParticleSystem* system = particles_.At(i);
            if (system && system->IsActiveAndEnabled()) system->Step(dt);
        }
    }
    animators_.Tidy();
    particles_.Tidy();
}

void Animator::OnEnable() {
    if (AnimationModule* module = AnimationModule::Current()) {
        module->Join(*this);
        // Remembered so that OnDisable leaves the module that was joined, whatever Current()
        // returns by then. Without a module it stays null and OnDisable has nothing to leave.
        module_ = module;
    }
}

void Animator::OnDisable() {
    if (module_) module_->Leave(*this);
    module_ = nullptr;
}

void ParticleSystem::OnEnable() {
    // The base is enabled first and disabled last, so the system is listed only while its Drawable
    // part is enabled.
    Drawable::OnEnable();
    if (AnimationModule* module = AnimationModule::Current()) {
        module->Join(*this);
        module_ = module;
    }
}

void ParticleSystem::OnDisable() {
    if (module_) module_->Leave(*this);
    module_ = nullptr;
    Drawable::OnDisable();
}

}  // namespace vex
