#pragma once

#include "battle/zombies/EnemyController.h"

// The suicide bomber. Its attack is only its clip, played at 0.7: at the clip's end it blows
// itself up (Explode): the weapon, which is the blast, is shown and the zombie dies, dropping
// its coins and counting a kill like any death. It sets no IsAttacking, so the walk decision
// keeps running; with a unit in reach it neither walks nor idles. The blast stays until the end
// of the death clip, then the zombie fades for 1 s and is gone.
class Enemy06 : public EnemyController {
public:
    VEX_COMPONENT(Enemy06)

    void Attack() override;
    // A bomber already dead (shot during its attack clip, or gone) does not blow up: its
    // corpse must not strike the units next to it at the end of its death clip.
    void Explode();
    // The base death without hiding the weapon, and with HideWeaponAndFadeOut at its end.
    void Dead() override;
    void HideWeaponAndFadeOut();
};
