#include "battle/units/Unit01.h"

#include "foundation/hub/Master.h"

void Unit01::OnStart() {
    data->Damage /= 2;
}

void Unit01::Shoot() {
    if (action.Dead || action.Shoot || !status.IsCanShoot || status.IsFreezing) return;
    status.CurrentShoot += 1;
    status.CurrentAmmo -= 1;
    SetTimeToShoot();
    SetStatus("Shoot");
    if (vex::Animator* anim = animator.Get()) anim->speed = status.IsUpgraded ? 0.22f : 0.28f;
    PlayAnimation("Shoot", [this] { OnShootDone(); });
    Master::WaitAndDo(
        0.15f, [this] { ShootDelayedBullet(); }, this, false);
}

void Unit01::ShootDelayedBullet() {
    CreateBullet(3);
    Master::WaitAndDo(
        0.3f, [this] { ShootSecondBullet(); }, this, false);
}

void Unit01::ShootSecondBullet() {
    CreateBullet(3);
}
