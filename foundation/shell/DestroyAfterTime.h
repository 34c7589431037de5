#pragma once

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// Destroys its object `lifeTime` seconds after its start (scaled time unless realTime): for
// short-lived markers such as "Prefabs/Critical", whose look is tweened by TweenPlayers.
class DestroyAfterTime : public vex::Component {
public:
    float lifeTime = 1;
    bool realTime = false;

    static void Fields(vex::FieldTable<DestroyAfterTime>& t);
    VEX_COMPONENT(DestroyAfterTime)
    void Start() override;
};
