#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"

// The widgets of one stat row of the unit panel, made from "Prefabs/UI/StatsUpgradeItem" and
// named after its stat.
struct StatRow {
    vex::Handle<vex::UITexture> icon;            // "IconStats"
    vex::Handle<vex::UILabel> titleLabel;        // "TitleLabel"
    vex::Handle<vex::UILabel> valueLabel;        // "StatsValueLabel"
    vex::Handle<vex::UILabel> starRequireLabel;  // "StarRequireValueLabel": the price or "Max"
    // "UpgradeButton": its alpha shows the state; the first box collider below it takes clicks.
    vex::Handle<vex::UIPanel> upgradeButton;
    vex::Handle<vex::UILabel> alertLabel;          // "AlertLabel": the cannot-upgrade notice
    vex::Handle<vex::GameObject> upgradeProgress;  // "UpgradeProgress", parent of the icons
    // One per upgrade level, in child order.
    std::vector<vex::Handle<vex::UITexture>> progressIcons;
};
