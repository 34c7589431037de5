#pragma once

#include "battle/zombies/EnemyController.h"

// The frost zombie: a freeze does not take on it. Each try shows its immunity marker (the
// child "CanNotEffectSkill2") for 2 s of scaled time instead; it is never frozen, plays no
// freeze sound and shows no freeze effect. A template without the marker fails at wake.
class Enemy03 : public EnemyController {
public:
    VEX_COMPONENT(Enemy03)

    // Hidden at wake; shown by every freeze try.
    vex::Handle<vex::GameObject> immuneMarker;

    static constexpr float kImmuneMarkerTime = 2.0f;

    void OnAwake() override;
    // Whatever `seconds` asks: the marker for 2 s. A second try within them schedules a
    // second hide; the first one due hides the marker.
    void GetFreeze(float seconds) override;
    void HideImmuneMarker();
};
