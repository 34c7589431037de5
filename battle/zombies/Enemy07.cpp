/*
 * Replaces the base death with a chain of steps: the death clip, a countdown, the blast's frames,
 * then removal. Each step starts the next from its completion callback through a handle, so the
 * chain ends quietly if the zombie is gone. The coins, the kill and the lane are settled at the
 * start of the chain, not at the blast.
 */
#include "battle/zombies/Enemy07.h"

#include <stdexcept>

#include "foundation/hub/Master.h"

void Enemy07::OnAwake() {
    vex::GameObject* blast = Master::GetChildByName(gameObject(), "Explosion");
    if (!blast)
        throw std::runtime_error("zombie " + gameObject()->name + " has no child \"Explosion\"");
    explosion = blast;
    blast->SetActive(false);
}

void Enemy07::Dead() {
    if (stopAllAction) return;
    stopAllAction = true;
    RemoveAllEffect();
    // The base death hides the whole general object; here only the freeze effect and the health
    // bar are hidden.
    if (vex::UISlider* bar = healthBar.Get()) bar->gameObject()->SetActive(false);
    SetActionStatus("Dead");
    LeaveLane();
    RemoveBodyCollider();
    DropGoldController();
    PlayDeadSound();
    CountKill();
    CheckMatchEnd();
    vex::Handle<Enemy07> self(this);
    PlayAnimation("Dead", [self] {
        if (Enemy07* e = self.Get()) e->StartBombCountdown();
    });
}

void Enemy07::StartBombCountdown() {
    PlayOneShot("snd_countdownBomb", 0.25f);
    // On the hub: the countdown is not the zombie's routine. The zombie may be gone by the
    // time it ends (a scene change), and then nothing bursts.
    vex::Handle<Enemy07> self(this);
    Master::WaitAndDo(
        kBombCountdown,
        [self] {
            if (Enemy07* e = self.Get()) e->Explode();
        },
        nullptr, false);
}

void Enemy07::Explode() {
    vex::GameObject* blast = explosion.Get();
    if (blast) blast->SetActive(true);
    // Hides the object that holds the body's picture, not the zombie itself, which must live on to
    // show the blast and receive its completion.
    if (vex::SpriteRenderer* picture = spriteRenderer.Get())
        picture->gameObject()->SetActive(false);
    ShakeBattleCamera(0.19f, 3);
    PlayOneShot("snd_explosion", -1);
    vex::Handle<Enemy07> self(this);
    auto destroy = [self] {
        if (Enemy07* e = self.Get()) e->DestroySelf();
    };
    vex::SpriteRenderer* renderer = blast ? blast->GetComponent<vex::SpriteRenderer>() : nullptr;
    // With no renderer on the blast there is no last frame to wait for, so the zombie is destroyed
    // at once.
    if (renderer)
        Master::PlayAnimation(renderer, kExplosionFolder, 0, 11, 0.05f, false, destroy, nullptr);
    else
        destroy();
}
