#include "battle/units/Unit06.h"

#include "foundation/hub/Master.h"

// No shot animation: the action stays Idle (or Reload), and the pictures come from the Idle
// folders while it fires.
void Unit06::Shoot() {
    if (action.Dead || !status.IsCanShoot || status.IsFreezing) return;
    status.CurrentShoot += 1;
    status.CurrentAmmo -= 1;
    SetTimeToShoot();
    CreateBullet(0.4f);
    if (status.IsUpgraded)
        Master::WaitAndDo(
            0.3f, [this] { ShootSecondBullet(); }, this, false);
}

void Unit06::ShootSecondBullet() {
    CreateBullet(0.4f);
}
