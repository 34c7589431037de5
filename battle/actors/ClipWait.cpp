/*
 * Plays a state and waits for its end in three stages that pass the same handles and callbacks
 * along: Play, the delayed StartWaitAnimationEnd, then Step once a frame. Step returns 0.0 to be
 * asked again and nullopt to finish.
 */
#include "battle/actors/ClipWait.h"

#include "foundation/hub/Master.h"

void ClipWait::Play(vex::Component* actor, vex::Handle<vex::Animator> animator,
                    const std::string& state, std::function<void()> onDone, Options options) {
    vex::Animator* anim = animator.Get();
    // Returning here also drops onDone, so a caller cannot count on it for a state that was
    // already current.
    if (options.keepCurrentState && (!anim || anim->CurrentState() == state)) return;
    if (anim) anim->Play(state, true);
    StartWaitAnimationEnd start{vex::Handle<vex::Component>(actor), std::move(animator),
                                std::move(onDone), std::move(options.holdWhile)};
    Master::WaitAndDo(0.01f, std::move(start), options.delayOnHub ? nullptr : actor, false);
}

void ClipWait::StartWaitAnimationEnd::operator()() const {
    vex::Component* owner = actor.Get();
    if (!owner) return;
    WaitAnimationEndRoutine routine{actor, animator, onDone, holdWhile};
    // The lambda holds a copy of the routine, so it does not depend on this object staying alive.
    owner->StartRoutine(0, false, [routine] { return routine.Step(); });
}

std::optional<double> ClipWait::WaitAnimationEndRoutine::Step() const {
    if (!actor.Get()) return std::nullopt;
    const vex::Animator* anim = animator.Get();
    if (!anim) return std::nullopt;
    // Exactly 1 still waits.
    if (anim->NormalizedTime() <= 1 || anim->IsInTransition()) return 0.0;
    if (holdWhile && holdWhile()) return 0.0;
    if (onDone) onDone();
    return std::nullopt;
}
