#include "battle/zombies/Enemy09.h"

#include "battle/match/GameplayController.h"
#include "engine/time/Time.h"
#include "foundation/hub/Master.h"

void Enemy09::OnAwake() {
    audioSource = gameObject()->GetComponent<vex::AudioSource>();
}

// The signal's loop runs on the hub and ends by itself when the renderer goes with the zombie.
void Enemy09::OnStart() {
    vex::GameObject* signal = weapon.Get();
    if (vex::SpriteRenderer* renderer =
            signal ? signal->GetComponent<vex::SpriteRenderer>() : nullptr)
        Master::PlayAnimation(renderer, kWifiFolder, 0, 9, 0.05f, true, nullptr, nullptr);
}

void Enemy09::OnUpdate() {
    if (Master::isLevelComplete || vex::Time::TimeScale() == 0) StopSound();
}

void Enemy09::AttackController() {
    if (stopAllAction) return;
    status.IsCanAttack = gameObject()->transform.LocalPosition().x <= kJamX;
    if (vex::GameObject* signal = weapon.Get()) signal->SetActive(status.IsCanAttack);
    if (GameplayController* match = Master::Gameplay.Get())
        match->isBlockUnitSelectByEnemy = status.IsCanAttack;
    if (!status.IsCanAttack) {
        StopSound();
    } else if (!isSoundPlaying) {
        if (vex::AudioSource* source = audioSource.Get()) source->Play();
        isSoundPlaying = true;
    }
    if (status.IsFreezing) {
        HideWeapon();
        StopSound();
        ReleaseBar();
    }
}

void Enemy09::Dead() {
    StopSound();
    EnemyController::Dead();
    ReleaseBar();
}

// A jammer gone without dying still held the bar while it stood; nothing else would free it.
void Enemy09::OnDestroy() {
    if (!action.Dead && status.IsCanAttack && !status.IsFreezing) ReleaseBar();
    StopSound();
}

void Enemy09::StopSound() {
    if (vex::AudioSource* source = audioSource.Get()) source->Stop();
    isSoundPlaying = false;
}

void Enemy09::ReleaseBar() {
    if (GameplayController* match = Master::Gameplay.Get()) match->isBlockUnitSelectByEnemy = false;
}
