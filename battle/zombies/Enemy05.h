#pragma once

#include "battle/zombies/EnemyController.h"
#include "engine/core/Math.h"

// The rock thrower. Its attack throws a rock instead of opening a hit-box window: 0.3 s into
// the attack the rock's hit box (the child "WeaponCollier", tagged "WeaponEnemy") appears at its
// start and flies 200 design pixels left in 0.7 s, with the rock's picture on the weapon's
// renderer tumbling through "Textures/Characters/Enemies/Enemy_05/Attack/Rocks" frames 0-5. The
// rock is taken back 0.2 s after its last frame, about 0.815 s after the attack began; the
// zombie counts as attacking until then. A template without "WeaponCollier" fails at wake.
class Enemy05 : public EnemyController {
public:
    VEX_COMPONENT(Enemy05)

    // The thrown rock's hit box; hidden at wake and between throws.
    vex::Handle<vex::GameObject> rockCollider;
    // The rock's local position at wake, where every throw starts.
    vex::Vec3 rockStartPosition;

    static constexpr const char* kRocksFolder = "Textures/Characters/Enemies/Enemy_05/Attack/Rocks";
    // Design pixels the rock flies, and in how many seconds of scaled time.
    static constexpr float kRockFlight = 200.0f;
    static constexpr float kRockFlightTime = 0.7f;

    void OnAwake() override;
    // The base attack, with ThrowRock 0.3 s in for the hit-box window and OnAttackDone below
    // at the end of the clip.
    void Attack() override;
    // Only Idle: the zombie stays attacking until ResetRock.
    void OnAttackDone();
    // Throws when a unit is still in reach; else ends the attack.
    void ThrowRock();
    void OnRockAnimationDone();
    void ResetRock();
};
