#include "battle/units/Unit08.h"

#include "foundation/hub/Master.h"

// No shot animation: the action stays Idle (or Reload), and the pictures come from the Idle
// folders while it fires.
void Unit08::Shoot() {
    if (action.Dead || !status.IsCanShoot || status.IsFreezing) return;
    status.CurrentShoot += 1;
    status.CurrentAmmo -= 1;
    SetTimeToShoot();
    CreateBullet(0.3f);
    if (status.IsUpgraded)
        Master::WaitAndDo(
            0.25f, [this] { ShootSecondBullet(); }, this, false);
}

void Unit08::ShootSecondBullet() {
    CreateBullet(0.3f);
}
