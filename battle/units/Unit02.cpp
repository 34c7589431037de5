#include "battle/units/Unit02.h"

void Unit02::Shoot() {
    if (action.Dead || action.Shoot || !status.IsCanShoot || status.IsFreezing) return;
    status.CurrentShoot += 1;
    // The shield guard's shots never use its magazine.
    SetTimeToShoot();
    SetStatus("Shoot");
    if (vex::Animator* anim = animator.Get()) anim->speed = 0.5f;
    PlayAnimation("Shoot", [this] { OnShootDone(); });
    CreateBullet(0.5f);
}
