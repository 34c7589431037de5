#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"

// The unit panel's preview widgets, one set for the class: each new panel object refills it
// when it looks its widgets up (only one unit panel exists at a time).
struct UnitPreviewWidgets {
    static vex::Handle<vex::GameObject> unitShow;  // "UnitShow", parent of the live preview
    static vex::Handle<vex::UILabel> unitNameLabel;
    static vex::Handle<vex::UILabel> unitPriceLabel;
    static vex::Handle<vex::UILabel> unitTimeCountdownLabel;
    static vex::Handle<vex::UILabel> unitAmmoLabel;
    static vex::Handle<vex::UILabel> numberOfShootToUpgradeLabel;
};
