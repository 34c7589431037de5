#pragma once

#include "battle/units/bullets/BulletController.h"

// The sniper's upgraded shot: a ray that, 0.15 s after it is made, strikes every zombie on
// its line toward +x at once, each further one for 0.3 of the damage of the one before.
// Contacts do nothing to it.
class Bullet03Upgrade : public BulletController {
public:
    static void Fields(vex::FieldTable<Bullet03Upgrade>& t) { BulletFields(t); }
    VEX_COMPONENT(Bullet03Upgrade)

    static constexpr float RayLength = 3000;  // world units
    static constexpr float HitDelay = 0.15f;  // seconds of scaled time after creation

    Bullet03Upgrade() { movement = MovementType::Move; }
    void OnStart() override;
    void CollisionController(vex::GameObject* other) override;
    void DelayedSendHit();
    void SendHitToEnemy();

    float DamageReducePercent() const { return damageReducePercent; }

private:
    float damageReducePercent = 70;  // percent of damage lost from one zombie to the next
};
