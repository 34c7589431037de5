/*
 * Keeps one engine's tweens in a single list and advances them when the engine runs its Tweens
 * phase. Add appends to the list after marking a live rival as dead, and only the end of Update
 * removes entries, so the other methods have to skip dead ones. This split lets completion
 * callbacks add or kill tweens while Update walks the list by index.
 */
#include "engine/tween/TweenModule.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"

namespace vex {
TweenModule& TweenModule::Install(Engine& engine) {
    // Returning early keeps the phase from being registered twice, which would advance every tween
    // twice a frame.
    if (TweenModule* existing = engine.GetModule<TweenModule>()) return *existing;
    TweenModule* module = engine.AddModule(std::make_unique<TweenModule>(engine));
    engine.AddPhase(Engine::Phase::Tweens, [module] { module->Update(); });
    return *module;
}

TweenModule* TweenModule::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetModule<TweenModule>() : nullptr;
}

TweenModule::TweenModule(Engine& engine) : engine_(engine) {}

TweenHandle TweenModule::Add(std::shared_ptr<TweenState> tween) {
    GameObject* target = tween->target.Get();
    for (auto& other : tweens_)
        if (!other->dead && other->property == tween->property && other->target.Get() == target) {
            // Marked, not erased: Add may run from a callback inside Update, where erasing would
            // shift the indices still to be visited.
            other->dead = true;
            other->onComplete = nullptr;
        }
    tween->createdFrame = engine_.world.time.frameCount;
    tweens_.push_back(tween);
    return TweenHandle(tween);
}

void TweenModule::KillAll(GameObject* target, bool complete) {
    // Handles first: a completing callback may add tweens to the list being walked.
    std::vector<TweenHandle> doomed;
    for (auto& t : tweens_)
        if (!t->dead && (!target || t->target.Get() == target)) doomed.emplace_back(t);
    for (auto& h : doomed) h.Kill(complete);
}

bool TweenModule::IsTweening(const GameObject* target) const {
    for (auto& t : tweens_)
        if (!t->dead && t->target.Get() == target) return true;
    return false;
}

size_t TweenModule::Count() const {
    size_t n = 0;
    for (auto& t : tweens_)
        if (!t->dead && t->target.Get()) ++n;
    return n;
}

void TweenModule::Update() {
    const TimeState& time = engine_.world.time;
    // Tweens added by callbacks land past `count` and wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenState> t = tweens_[i];  // the list may grow under the callback
        if (t->dead || t->createdFrame == time.frameCount) continue;
        switch (t->Advance(t->realTime ? time.unscaledDeltaTime : time.deltaTime)) {
            case TweenState::Step::Running:
                break;
            case TweenState::Step::Lost:
                t->dead = true;
                t->onComplete = nullptr;
                break;
            case TweenState::Step::Finished: {
                // Dead before the callback runs, so a callback that tweens the same property of
                // the same target finds no live rival here.
                t->dead = true;
                auto callback = std::move(t->onComplete);
                // A moved-from std::function has an unspecified value, so it is emptied
                // explicitly.
                t->onComplete = nullptr;
                t->RunCallback(std::move(callback));
                break;
            }
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const auto& t) { return t->dead || !t->target.Get(); }),
                  tweens_.end());
}

}  // namespace vex
