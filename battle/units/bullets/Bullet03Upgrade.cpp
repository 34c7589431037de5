/*
 * Strikes by a single delayed raycast instead of by contact: OnStart sets the timer, and its end
 * sends the weakening hits along the ray.
 */
#include "battle/units/bullets/Bullet03Upgrade.h"

#include "battle/actors/ActorTimer.h"

#include "battle/zombies/EnemyController.h"
#include "engine/physics/Collider2D.h"
#include "foundation/hub/Master.h"

void Bullet03Upgrade::OnStart() {
    ActorTimer::After(this, HitDelay, &Bullet03Upgrade::DelayedSendHit);
}

void Bullet03Upgrade::CollisionController(vex::GameObject*) {}

void Bullet03Upgrade::DelayedSendHit() {
    SendHitToEnemy();
}

void Bullet03Upgrade::SendHitToEnemy() {
    const vex::Vec3 from = transform().Position();
    // With 70 percent lost this is 0.3, so 100 damage strikes as 100, 30, then 9.
    const float keep = (100 - damageReducePercent) / 100;
    float current = damage;
    bool first = true;
    for (const vex::RaycastHit2D& hit :
         vex::Physics2D::RaycastAll({from.x, from.y}, {1, 0}, RayLength)) {
        if (!hit.object || hit.object->tag != EnemyTag) continue;
        EnemyController* enemy = hit.object->GetComponent<EnemyController>();
        if (!enemy) continue;
        // Objects skipped above cost the ray nothing.
        if (!first) current *= keep;
        first = false;
        enemy->GetHit(current, isCrit);
    }
}
