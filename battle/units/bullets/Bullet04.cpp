/*
 * Passes the shell's damage to its direct children at the start, and throws if one isn't a
 * projectile.
 */
#include "battle/units/bullets/Bullet04.h"

#include <stdexcept>

void Bullet04::OnStart() {
    for (const auto& child : gameObject()->Children()) {
        BulletController* shrapnel = child->GetComponent<BulletController>();
        if (!shrapnel) throw std::runtime_error("a shell's children must all be projectiles");
        shrapnel->damage = damage;
    }
}
