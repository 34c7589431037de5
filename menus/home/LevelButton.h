#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/templates/ComponentRegistry.h"

// One button of the level map, made from "Prefabs/UI/LevelButton" by the home panel at every
// opening. Completed levels and the next one are shown and can be played; later levels are
// hidden, and their colliders and buttons are destroyed so they can never be pressed.
class LevelButton : public vex::Component {
public:
    int levelIndex = 0;
    // The level can be played: levelIndex <= lastLevel + 1.
    bool isActive = false;

    static void Fields(vex::FieldTable<LevelButton>&) {}
    VEX_COMPONENT(LevelButton)
    const vex::MessageTable& Messages() const override;

    void SetAttribute(int level);
    void DisableInput();
    void SetBackground();
    void SetStars();
    // Bound to the button's click: with no energy left the refill-energy dialog opens (it can
    // refill and go on to this level); otherwise the battle of this level loads behind the
    // doors. The energy point is spent by the battle when it starts.
    void onClick();
    void GoToLevel();

private:
    vex::Handle<vex::UITexture> background;
    vex::Handle<vex::UITexture> starTexture;
    vex::Handle<vex::UILabel> levelIndexLabel;
};
