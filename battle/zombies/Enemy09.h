#pragma once

#include "battle/zombies/EnemyController.h"
#include "engine/audio/AudioSource.h"

// The jammer. It never strikes: it walks until its local x (design pixels on the field) is at
// most 490, then stands there showing its signal (the weapon, looping the ten frames of
// "Textures/Characters/Enemies/Enemy_09/Wifi") with its looping sound on, and while it does the
// match driver's isBlockUnitSelectByEnemy blocks the unit bar. A freeze lifts the block and
// silences it until the first attack decision after the freeze. Its death lifts the block, and
// so does its object going any other way (an escape, a scene change), so that no block outlives
// the jammer that set it. With two jammers, one that dies frees the bar until the other's next
// decision, at most 0.2 s later.
class Enemy09 : public EnemyController {
public:
    VEX_COMPONENT(Enemy09)

    // Whether the jamming sound plays.
    bool isSoundPlaying = false;
    // The audio source on the zombie's root object: the looping jamming sound.
    vex::Handle<vex::AudioSource> audioSource;

    static constexpr const char* kWifiFolder = "Textures/Characters/Enemies/Enemy_09/Wifi";
    // Local x (design pixels) at or left of which the jammer stops and jams.
    static constexpr float kJamX = 490.0f;

    void OnAwake() override;
    void OnStart() override;
    // Silent while the match is over or the time scale is 0.
    void OnUpdate() override;
    // Every 0.2 s, in place of the base's attack decision.
    void AttackController() override;
    void Dead() override;
    void OnDestroy() override;

private:
    void StopSound();
    void ReleaseBar();
};
