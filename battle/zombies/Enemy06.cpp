#include "battle/zombies/Enemy06.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

void Enemy06::Attack() {
    if (stopAllAction) return;
    if (vex::Animator* a = animator.Get()) a->speed = 0.7f;
    SetActionStatus("Attack");
    SetTimeToAttack();
    vex::Handle<Enemy06> self(this);
    PlayAnimation("Attack", [self] {
        if (Enemy06* e = self.Get()) e->Explode();
    });
}

// Also when the bomber was shot dead while its attack was under way: the attack's wait then
// watches the death clip and blows the dying bomber up at its end (the fuse was lit); its Dead
// call does nothing then.
void Enemy06::Explode() {
    ShakeBattleCamera(0.2f, 3);
    PlayOneShot("snd_explosion", -1);
    vex::GameObject* blast = weapon.Get();
    if (blast) blast->SetActive(true);
    vex::Log::Info("Explode: " + (blast ? blast->Path() : std::string("no weapon")));
    Dead();
}

void Enemy06::Dead() {
    if (stopAllAction) return;
    stopAllAction = true;
    if (vex::GameObject* g = general.Get()) g->SetActive(false);
    SetActionStatus("Dead");
    LeaveLane();
    RemoveBodyCollider();
    DropGoldController();
    PlayDeadSound();
    CountKill();
    CheckMatchEnd();
    vex::Handle<Enemy06> self(this);
    PlayAnimation("Dead", [self] {
        if (Enemy06* e = self.Get()) e->HideWeaponAndFadeOut();
    });
}

void Enemy06::HideWeaponAndFadeOut() {
    HideWeapon();
    FadeOutAndDestroy();
}
