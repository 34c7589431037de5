#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "foundation/data/UnitData.h"

// Panel 1 of the main menu: stars spent on permanent unit upgrades. A list of every unit of
// the unit table (locked ones greyed), a live preview of the selected unit with its price,
// cooldown, magazine and shots-to-upgrade, and the five stat rows of listStatsItem with the
// value, the star price of the next of ten levels, an upgrade button and a progress row. The
// Range of units "02", "06" and "08" cannot be upgraded; its row shows a notice instead.
//
// The panel keeps no data of its own: records, levels, prices and the purchase belong to the
// unit table, the stars to the wallet. The widgets are found once per panel object, when it
// wakes; the list is built at the first "OnOpen", so its lock states are those of that
// opening (the menu scene is loaded anew after every battle).
//
// List buttons carry their identity in their names: "Unit_<id>_Unlocked" or "Unit_<id>_Lock".
class UnitPanelController : public vex::Component {
public:
    std::string unitSelectedID = "01";
    // The selected unit with the menu upgrades applied; the source of every text shown.
    std::shared_ptr<UnitData> unitData;
    // The live preview under "UnitShow"; made anew at every refresh.
    vex::Handle<vex::GameObject> unitPreview;
    vex::Handle<vex::GameObject> panelRoot;
    vex::Handle<vex::GameObject> unitList;  // "UnitSelect/Units", a grid
    bool isListBuilt = false;
    bool isAssigned = false;
    std::shared_ptr<const vex::Template> unitButtonTemplate;  // "UI/UnitSelect_UnitPanel"
    // The list buttons of the unlocked units, in table order.
    std::vector<vex::Handle<vex::GameObject>> unlockedUnitButtons;

    static void Fields(vex::FieldTable<UnitPanelController>&) {}
    VEX_COMPONENT(UnitPanelController)
    const vex::MessageTable& Messages() const override;

    void Awake() override { AssignObjects(); }

    void OnOpen();
    void SetInfo();
    // A click on a list button; `button` is the clicked child of the button's root.
    void UnitSelect_OnClick(vex::GameObject* button);
    // A click on a row's upgrade button; `button`'s parent's parent's parent is the row.
    void UpgradeButton_OnClick(vex::GameObject* button);
    // Enabled exactly when level <= 9 and the wallet holds at least `price` stars: alpha 1 and
    // the first box collider below the button on; else alpha 0.6 and that collider off.
    bool SetUpgradeButton(int price, vex::UIPanel* button, int level);

    void AssignObjects();
    void SetListUnit();
    void HighlightSelectedUnit();
    void SetUnitPreview();
    void SetUpgradeStats();
    // Lights the first `level` icons (all of them when level is larger), greys the rest.
    static void SetUpgradeProgress(int level,
                                   const std::vector<vex::Handle<vex::UITexture>>& icons);
};
