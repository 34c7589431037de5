#include "battle/units/Unit03.h"

void Unit03::Shoot() {
    if (action.Dead || action.Shoot || !status.IsCanShoot || status.IsFreezing) return;
    status.CurrentShoot += 1;
    status.CurrentAmmo -= 1;
    SetTimeToShoot();
    SetStatus("Shoot");
    if (vex::Animator* anim = animator.Get()) anim->speed = 1;
    PlayAnimation("Shoot", [this] { OnShootDone(); });
    // Unlimited life for the plain round; the upgraded ray goes a tenth of a second after it
    // strikes.
    CreateBullet(status.IsUpgraded ? 0.25f : -1);
}
