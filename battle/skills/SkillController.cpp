/*
 * Holds what the skills share: a start that runs at most once, following the pointer, and the
 * choice of the object that stands for the whole skill. Moving and destroying both go through
 * SkillObject, so they act on the same object. The blast helpers do nothing when their controller
 * is absent.
 */
#include "battle/skills/SkillController.h"

#include "battle/match/GameplayController.h"
#include "engine/scene/World.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/shell/EffectController.h"
#include "foundation/shell/TouchController.h"

void SkillController::OnDestroy() {
    StopAllRoutines();
    CancelInvoke();
}

void SkillController::EnsureStarted() {
    if (isStarted) return;
    // Raised before the lookup and OnStart, so a repeated call, even one made from within OnStart,
    // returns at once.
    isStarted = true;
    if (const SkillDataController* table = Master::SkillData.Get())
        data = table->GetSkillDataByID(skillID);
    OnStart();
}

void SkillController::OnChoosingPosition() {
    vex::GameObject* root = SkillObject();
    const TouchController* touch = Master::Touch.Get();
    if (!root || !touch) return;
    vex::Vec3 p = touch->mousePositionGameplay;
    // The root keeps its own z, so a drag changes only x and y and leaves the depth alone.
    p.z = root->transform.Position().z;
    root->transform.SetPosition(p);
}

vex::GameObject* SkillController::SkillObject() const {
    vex::GameObject* self = gameObject();
    vex::GameObject* parent = self->Parent();
    // A skill made straight under the skills root is its own skill object: the root is not ours.
    const GameplayController* driver = Master::Gameplay.Get();
    // Returning the skills root here would make DestroySkillObject take the other skills with it.
    if (!parent || (driver && driver->skillsRoot == parent)) return self;
    return parent;
}

void SkillController::DestroySkillObject() {
    vex::GameObject* root = SkillObject();
    root->GetWorld().Destroy(root);
}

void SkillController::BlastSound() {
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_explosion", -1);
}

void SkillController::BlastShake() {
    if (EffectController* effect = Master::Effect.Get())
        effect->ShakeCamera(EffectController::ShakeEverything, kShakeDuration, kShakeAmount,
                            kShakeDecrease);
}
