/*
 * Plays one door transition as a chain of delayed steps: closing tweens, the half-way action, a
 * wait, opening tweens, the end action, then destruction of the object. The completion callback of
 * the right door's tween starts the next step after each movement, and a timer bridges the wait. A
 * TransitionSteps value is copied from step to step and carries the actions, the timings and a
 * handle to the component, so a step that finds the component gone ends the chain without running
 * its action.
 */
#include "foundation/shell/Transition.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Tintable.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITexture.h"
#include "foundation/services/AudioController.h"
#include "foundation/hub/Master.h"

namespace {

void PlayDoorSound() {
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_transition", 1);
}

void CutSounds() {
    if (AudioController* audio = Master::Audio.Get()) audio->StopSound();
}

// Runs one of the transition's actions; a throwing action is logged and the doors still
// open, so the player is never left behind closed doors.
void RunAction(const std::function<void()>& action, const char* which) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        vex::Log::Error(std::string("Transition: the ") + which + " action failed: " + e.what());
    }
}

// The door halves are the largest pictures the menus hold and show only while a transition
// runs: once they have opened, the window lets go of their copies at the end of the first
// frame that does not draw them, and the next transition decodes them again.
void LetDoorPicturesGo(vex::GameObject* door) {
    if (!door) return;
    if (auto* picture = door->GetComponent<vex::UITexture>())
        if (const auto& texture = picture->GetTexture()) texture->SetDropCopyWhenUnseen(true);
}

// Takes the first component that implements Tintable, whatever its concrete type.
vex::Tintable* TintOf(vex::GameObject* object) {
    for (const auto& c : object->Components())
        if (auto* t = dynamic_cast<vex::Tintable*>(c.get())) return t;
    return nullptr;
}

}  // namespace

void Transition::Awake() { gameObject()->GetWorld().DontDestroyOnLoad(gameObject()); }

void Transition::doTransition(std::function<void()> onHalf, std::function<void()> onComplete,
                              float time, float wait) {
    TransitionSteps steps;
    steps.onHalf = std::move(onHalf);
    steps.onComplete = std::move(onComplete);
    steps.time = time;
    steps.wait = wait;
    steps.transition = this;

    vex::GameObject* self = gameObject();
    const char* parts[4] = {"LeftDoor", "RightDoor", "LoadingLabel", "Logo"};
    vex::Handle<vex::GameObject>* slots[4] = {&leftDoor_, &rightDoor_, &loadingLabel_, &logo_};
    for (int i = 0; i < 4; ++i) {
        vex::GameObject* part = Master::GetChildByName(self, parts[i]);
        if (!part)
            throw std::runtime_error(std::string("Transition on ") + self->Path() + ": no part \"" +
                                     parts[i] + "\"");
        *slots[i] = part;
    }

    vex::GameObject* logo = logo_.Get();
    // Made transparent first, so the fade to 1 starts from nothing and not from the alpha the
    // template has.
    if (vex::Tintable* tint = TintOf(logo)) tint->SetColor({1, 1, 1, 0});
    vex::Tween::AlphaTo(logo, 1, time).SetRealTime();
    loadingLabel_->SetActive(false);
    // Must be read before the tweens start: it is the only record of where the doors stood open.
    steps.startX = leftDoor_->transform.Position().x;
    PlayDoorSound();
    phase_ = Phase::Closing;

    vex::Tween::MoveX(leftDoor_.Get(), 0, time).SetRealTime();
    // Both doors take the same time, so one completion callback is enough, and it makes the next
    // step run once. The steps are captured by value because the local variable is gone by then.
    vex::Tween::MoveX(rightDoor_.Get(), 0, time).SetRealTime().SetOnComplete([steps] {
        TransitionSteps::OnDoorsClosed(steps);
    });
}

void Transition::TransitionSteps::OnDoorsClosed(TransitionSteps steps) {
    Transition* t = steps.transition.Get();
    if (!t) return;
    t->phase_ = Phase::Closed;
    t->loadingLabel_->SetActive(true);
    CutSounds();
    if (t->tempOnHalfComplete) {
        // Moved out and cleared before the call, so the action can set a new replacement without
        // having it wiped afterwards. The explicit nullptr is needed because a moved-from
        // std::function is not guaranteed to be empty.
        auto action = std::move(t->tempOnHalfComplete);
        t->tempOnHalfComplete = nullptr;
        RunAction(action, "half-way");
    } else {
        RunAction(steps.onHalf, "half-way");
    }
    // The pause belongs to the transition, which survives the load the action requested.
    Master::WaitAndDo(steps.wait, [steps] { OpenDoors(steps); }, t, true);
}

void Transition::TransitionSteps::OpenDoors(TransitionSteps steps) {
    Transition* t = steps.transition.Get();
    if (!t) return;
    t->phase_ = Phase::Opening;
    t->loadingLabel_->SetActive(false);
    PlayDoorSound();
    vex::Tween::AlphaTo(t->logo_.Get(), 0, steps.time * 0.5f).SetRealTime();
    vex::Tween::MoveX(t->leftDoor_.Get(), steps.startX, steps.time).SetRealTime();
    // The right door's own start was not stored; its place is derived from the mirrored layout. If
    // the left door began at x = -8, the right one goes back to 8.
    vex::Tween::MoveX(t->rightDoor_.Get(), -steps.startX, steps.time)
        .SetRealTime()
        .SetOnComplete([steps] { OnDoorsOpened(steps); });
}

void Transition::TransitionSteps::OnDoorsOpened(TransitionSteps steps) {
    Transition* t = steps.transition.Get();
    if (!t) return;
    CutSounds();
    LetDoorPicturesGo(t->leftDoor_.Get());
    LetDoorPicturesGo(t->rightDoor_.Get());
    // Read only now, so a replacement set at any moment until the doors have opened takes effect
    // over the action given to doTransition.
    if (t->tempOnComplete) {
        auto action = std::move(t->tempOnComplete);
        t->tempOnComplete = nullptr;
        RunAction(action, "end");
    } else {
        RunAction(steps.onComplete, "end");
    }
    // The end action may have destroyed this object, so the handle is asked again and the earlier
    // pointer is not used after the action.
    if (Transition* still = steps.transition.Get()) {
        still->phase_ = Phase::Idle;
        still->gameObject()->GetWorld().Destroy(still->gameObject());
    }
}
