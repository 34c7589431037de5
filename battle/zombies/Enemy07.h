#pragma once

#include "battle/zombies/EnemyController.h"

// The bloater: it bursts after its death. It dies like the base zombie (coins, kill, off its
// lane at once) but keeps its overlay and does not fade: at the end of its death clip a
// countdown sounds, and 0.8 s later (scaled time) the blast (the child "Explosion", a hit box
// tagged "WeaponEnemy") is shown over its hidden picture for the 12 frames of
// "Textures/Effects/Explosion", 0.05 s each; then the zombie is gone. A template without
// "Explosion" fails at wake.
class Enemy07 : public EnemyController {
public:
    VEX_COMPONENT(Enemy07)

    // The blast; hidden at wake.
    vex::Handle<vex::GameObject> explosion;

    static constexpr const char* kExplosionFolder = "Textures/Effects/Explosion";
    // Seconds of scaled time from the end of the death clip to the blast.
    static constexpr float kBombCountdown = 0.8f;

    void OnAwake() override;
    void Dead() override;
    // The countdown runs on the hub, not on the zombie.
    void StartBombCountdown();
    // The zombie is destroyed when the blast's last frame has shown.
    void Explode();
};
