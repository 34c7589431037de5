#pragma once

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// Tells the player, without stopping the game, that progress is not being saved: while the
// preference store cannot reach its file (opened read-only or not at all, or its last save
// failed) the child "Label" is shown at the screen's edge (its panel's alpha 1, else 0; the
// label stays active so that its Language component localises it at start); it hides again
// once a save gets through. While saves fail it tries again every
// `retrySeconds` of real time, so the progress kept in memory is written as soon as the disk
// allows, even when the player changes nothing.
//
// One for the whole run: its object carries the keep-alive marker, a UI root and its camera.
class SaveNotice : public vex::Component {
public:
    float retrySeconds = 5;

    static void Fields(vex::FieldTable<SaveNotice>& t);
    VEX_COMPONENT(SaveNotice)
    void Start() override;
    void Update() override;

private:
    void Show(bool failing);

    float sinceRetry = 0;
};
