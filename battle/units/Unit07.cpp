#include "battle/units/Unit07.h"

#include "foundation/hub/Master.h"

void Unit07::Shoot() {
    if (action.Dead || action.Shoot || !status.IsCanShoot || status.IsFreezing) return;
    status.CurrentShoot += 1;
    status.CurrentAmmo -= 1;
    SetTimeToShoot();
    SetStatus("Shoot");
    if (vex::Animator* anim = animator.Get()) anim->speed = 0.6f;
    PlayAnimation("Shoot", [this] { OnShootDone(); });
    Master::WaitAndDo(
        0.1f, [this] { ShootDelayedBullet(); }, this, false);
}

void Unit07::ShootDelayedBullet() {
    CreateBullet(-1);
}
