/*
 * Replaces the base freeze with a marker that a timer hides again. GetFreeze leaves IsFreezing
 * alone and does not call the base, so walking, attacking and the animator's speed carry on
 * through a freeze try.
 */
#include "battle/zombies/Enemy03.h"

#include "battle/actors/ActorTimer.h"

#include <stdexcept>

#include "foundation/hub/Master.h"

void Enemy03::OnAwake() {
    vex::GameObject* marker = Master::GetChildByName(gameObject(), "CanNotEffectSkill2");
    if (!marker)
        throw std::runtime_error("zombie " + gameObject()->name +
                                 " has no child \"CanNotEffectSkill2\"");
    immuneMarker = marker;
    marker->SetActive(false);
}

void Enemy03::GetFreeze(float) {
    if (vex::GameObject* marker = immuneMarker.Get()) marker->SetActive(true);
    ActorTimer::After(this, kImmuneMarkerTime, &Enemy03::HideImmuneMarker);
}

void Enemy03::HideImmuneMarker() {
    if (vex::GameObject* marker = immuneMarker.Get()) marker->SetActive(false);
}
