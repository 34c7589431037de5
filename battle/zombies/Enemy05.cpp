/*
 * Turns the base attack into a throw that runs on two tracks: the clip, whose end only returns the
 * zombie to Idle, and a chain of timers and frames that launches the rock, waits for its picture
 * and takes it back. IsAttacking spans both tracks and keeps the zombie standing until the rock's
 * chain clears it.
 */
#include "battle/zombies/Enemy05.h"

#include "battle/actors/ActorTimer.h"

#include <stdexcept>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "foundation/hub/Master.h"

void Enemy05::OnAwake() {
    vex::GameObject* rock = Master::GetChildByName(gameObject(), "WeaponCollier");
    if (!rock)
        throw std::runtime_error("zombie " + gameObject()->name +
                                 " has no child \"WeaponCollier\"");
    rockCollider = rock;
    // Read before any throw moves the rock, since the later resets rely on it.
    rockStartPosition = rock->transform.LocalPosition();
    rock->SetActive(false);
}

void Enemy05::Attack() {
    if (stopAllAction || !status.IsCanAttack) return;
    status.IsAttacking = true;
    if (vex::Animator* a = animator.Get()) a->speed = 1;
    SetActionStatus("Attack");
    SetTimeToAttack();
    vex::Handle<Enemy05> self(this);
    PlayAnimation("Attack", [self] {
        if (Enemy05* e = self.Get()) e->OnAttackDone();
    });
    ActorTimer::After(this, 0.3f, &Enemy05::ThrowRock);
}

void Enemy05::OnAttackDone() {
    Idle();
}

void Enemy05::ThrowRock() {
    // The attack decisions keep refreshing IsCanAttack during the wind-up. Clearing IsAttacking
    // here lets the walk decision move the zombie again, as ResetRock will not run.
    if (!status.IsCanAttack) {
        status.IsAttacking = false;
        return;
    }
    PlayOneShot("snd_enemy05_attack", 0.2f);
    vex::GameObject* rock = rockCollider.Get();
    vex::GameObject* picture = weapon.Get();
    if (picture) picture->SetActive(true);
    if (rock) {
        rock->SetActive(true);
        rock->transform.SetLocalPosition(rockStartPosition);
        // The flight goes towards smaller x: a rock starting at local x -50 ends at -250.
        vex::Tween::MoveLocalX(rock, rockStartPosition.x - kRockFlight, kRockFlightTime);
    }
    vex::SpriteRenderer* renderer =
        picture ? picture->GetComponent<vex::SpriteRenderer>() : nullptr;
    if (renderer) renderer->SetSprite(vex::Sprite::Load(std::string(kRocksFolder) + "/1"));
    ShakeBattleCamera(0.17f, 3);
    vex::Handle<Enemy05> self(this);
    auto done = [self] {
        if (Enemy05* e = self.Get()) e->OnRockAnimationDone();
    };
    // Without a renderer there are no frames to wait for, so the chain goes straight on; otherwise
    // IsAttacking would stay set.
    if (renderer)
        Master::PlayAnimation(renderer, kRocksFolder, 0, 5, 0.045f, false, done, nullptr);
    else
        done();
}

void Enemy05::OnRockAnimationDone() {
    ActorTimer::After(this, 0.2f, &Enemy05::ResetRock);
}

// The rock's tween is left running: it moves the hidden rock to the end of its 0.7 s, and the
// next throw puts the rock back at its start first.
void Enemy05::ResetRock() {
    if (vex::GameObject* rock = rockCollider.Get()) {
        rock->transform.SetLocalPosition(rockStartPosition);
        rock->SetActive(false);
    }
    HideWeapon();
    status.IsAttacking = false;
}
