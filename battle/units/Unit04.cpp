#include "battle/units/Unit04.h"

void Unit04::Shoot() {
    if (action.Dead || action.Shoot || !status.IsCanShoot || status.IsFreezing) return;
    status.CurrentShoot += 1;
    status.CurrentAmmo -= 1;
    SetTimeToShoot();
    SetStatus("Shoot");
    if (vex::Animator* anim = animator.Get()) anim->speed = 1;
    PlayAnimation("Shoot", [this] { OnShootDone(); });
    CreateBullet(4);
}
