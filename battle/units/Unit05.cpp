#include "battle/units/Unit05.h"

void Unit05::Shoot() {
    if (action.Dead || action.Shoot || !status.IsCanShoot || status.IsFreezing) return;
    status.CurrentShoot += 1;
    status.CurrentAmmo -= 1;
    SetTimeToShoot();
    SetStatus("Shoot");
    if (vex::Animator* anim = animator.Get()) anim->speed = 0.5f;
    PlayAnimation("Shoot", [this] { OnShootDone(); });
    CreateBullet(-1);
}
