/*
 * Shows the units as selectable buttons, a preview of the chosen one and a row per stat where
 * stars buy upgrades. AssignObjects must run first: it finds the widgets and creates the stat rows
 * that the refresh methods write to. Opening the panel builds the unit list, which picks the first
 * unlocked unit, and then refreshes the preview and the stats in that order, since the stats read
 * the unitData loaded by the preview. Clicks find their unit or stat through object names, so
 * those names are part of the control flow. The selected id and unitData must describe the same
 * unit.
 */
#include "menus/units/UnitPanelController.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "foundation/ads/AdControl.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/Widgets.h"
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/StatsController.h"
#include "menus/DecimalText.h"
#include "menus/units/UnitPreviewWidgets.h"
#include "menus/units/UpgradeStatsWidgets.h"

namespace {

// Upgrades are sold at levels 0 to 9; at level 10 the price reads "Max" and the button is off.
constexpr int kMaxLevel = 10;
constexpr vex::Color kSelected{1, 1, 1, 1};
constexpr vex::Color kNotSelected{146 / 255.0f, 146 / 255.0f, 146 / 255.0f, 1};
constexpr vex::Color kLocked{110 / 255.0f, 110 / 255.0f, 110 / 255.0f, 1};

// Part `index` of `name` split on "_" ("Unit_03_Lock": 1 is "03", 2 is "Lock"); empty when
// the name has fewer parts.
std::string NamePart(const std::string& name, int index) {
    size_t begin = 0;
    for (int i = 0; i < index; ++i) {
        begin = name.find('_', begin);
        if (begin == std::string::npos) return "";
        ++begin;
    }
    // For the last part find returns npos, and substr cuts the oversized count at the end of the
    // string. "Unit_03_Lock" with index 2 starts at 8 and gives "Lock".
    return name.substr(begin, name.find('_', begin) - begin);
}

void SetActive(vex::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Gives null for an empty handle, which SetActive above accepts, so callers can chain the two
// without a check.
template <class T>
vex::GameObject* ObjectOf(const vex::Handle<T>& widget) {
    T* w = widget.Get();
    return w ? w->gameObject() : nullptr;
}

void SetText(const vex::Handle<vex::UILabel>& label, const std::string& text) {
    if (vex::UILabel* l = label.Get()) l->SetText(text);
}

// Alpha and the first box collider below the button, as one state.
void ShowButtonState(vex::UIPanel* button, bool enabled) {
    if (!button) return;
    button->alpha = enabled ? 1.0f : 0.6f;
    if (auto* collider = button->gameObject()->GetComponentInChildren<vex::BoxCollider2D>(true))
        collider->SetEnabled(enabled);
}

// Without level data this is 0, so units of unlock level 1 or less are still offered.
int LastLevel() {
    LevelDataController* levels = Master::LevelData.Get();
    return levels ? levels->lastLevel : 0;
}

// Maps a stat's name to its upgrade level. The names come from listStatsItem; one not handled here
// reads as level 0, and ValueOf must know the same names.
int LevelOf(const UnitUpgradeData& levels, const std::string& stat) {
    if (stat == UnitDataController::UnitStats::Damage) return levels.Damage;
    if (stat == UnitDataController::UnitStats::Health) return levels.Health;
    if (stat == UnitDataController::UnitStats::AttackSpeed) return levels.AttackSpeed;
    if (stat == UnitDataController::UnitStats::Range) return levels.Range;
    if (stat == UnitDataController::UnitStats::Critical) return levels.Critical;
    return 0;
}

float ValueOf(const UnitData& data, const std::string& stat) {
    if (stat == UnitDataController::UnitStats::Damage) return data.Damage;
    if (stat == UnitDataController::UnitStats::Health) return data.Health;
    if (stat == UnitDataController::UnitStats::AttackSpeed) return data.AttackSpeed;
    if (stat == UnitDataController::UnitStats::Range) return data.Range;
    if (stat == UnitDataController::UnitStats::Critical) return data.Critical;
    return 0;
}

}  // namespace

const vex::MessageTable& UnitPanelController::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<UnitPanelController>({
        {"OnOpen", &UnitPanelController::OnOpen},
        {"UnitSelect_OnClick", &UnitPanelController::UnitSelect_OnClick},
        {"UpgradeButton_OnClick", &UnitPanelController::UpgradeButton_OnClick},
    });
    return table;
}

// Runs once per panel object. The preview and stat widgets are stored outside the panel object, so
// a new panel replaces the handles of an earlier one.
void UnitPanelController::AssignObjects() {
    if (isAssigned) return;
    isAssigned = true;
    vex::Log::Info("Assign Unit Panel");
    vex::GameObject* root = gameObject();
    panelRoot = root;
    unitList = Master::GetChildByName(Master::GetChildByName(root, "UnitSelect"), "Units");
    unitButtonTemplate = Master::GetGameObjectInPrefabs("UI/UnitSelect_UnitPanel");

    UnitPreviewWidgets::unitShow = Master::GetChildByName(root, "UnitShow");
    UnitPreviewWidgets::unitNameLabel = Widgets::Find<vex::UILabel>(root, "UnitNameLabel");
    UnitPreviewWidgets::unitPriceLabel = Widgets::Find<vex::UILabel>(root, "UnitPriceLabel");
    UnitPreviewWidgets::unitTimeCountdownLabel =
        Widgets::Find<vex::UILabel>(root, "UnitTimeCountdownLabel");
    UnitPreviewWidgets::unitAmmoLabel = Widgets::Find<vex::UILabel>(root, "UnitAmmoLabel");
    UnitPreviewWidgets::numberOfShootToUpgradeLabel =
        Widgets::Find<vex::UILabel>(root, "NumberOfShootToUpgradeLabel");

    UpgradeStatsWidgets::upgradeStats = Master::GetChildByName(root, "UpgradeStats");
    vex::GameObject* grid =
        Master::GetChildByName(UpgradeStatsWidgets::upgradeStats.Get(), "Stats");
    UpgradeStatsWidgets::statsGrid = grid;
    auto rowTemplate = Master::GetGameObjectInPrefabs("UI/StatsUpgradeItem");
    // Drops the rows of an earlier panel, whose handles would otherwise stay in the shared map.
    UpgradeStatsWidgets::statRows.clear();

    UnitDataController* table = Master::UnitData.Get();
    AdControl* language = AdControl::control.Get();
    if (!table || !grid) return;
    for (size_t i = 0; i < table->listStatsItem.size(); ++i) {
        const std::string& stat = table->listStatsItem[i];
        vex::GameObject* item = vex::UITools::AddChild(grid, rowTemplate);
        // The name is both the key in statRows and what UpgradeButton_OnClick passes on as the
        // stat to upgrade.
        item->name = stat;
        StatRow row;
        row.icon = Widgets::Find<vex::UITexture>(item, "IconStats");
        if (vex::UITexture* icon = row.icon.Get())
            icon->SetTexture("Textures/UI/UnitStats/" + stat);
        row.titleLabel = Widgets::Find<vex::UILabel>(item, "TitleLabel");
        if (vex::UILabel* title = row.titleLabel.Get(); title && language) {
            // The stat's position picks its wording, so the order of listStatsItem has to match
            // the wordings from 0 upward.
            title->SetText(language->getWording(int(i)));
            title->SetFont(language->getFont());
        }
        row.valueLabel = Widgets::Find<vex::UILabel>(item, "StatsValueLabel");
        row.starRequireLabel = Widgets::Find<vex::UILabel>(item, "StarRequireValueLabel");
        row.upgradeButton = Widgets::Find<vex::UIPanel>(item, "UpgradeButton");
        row.alertLabel = Widgets::Find<vex::UILabel>(item, "AlertLabel");
        // Hidden until SetUpgradeStats finds the range stat locked for the selected unit.
        SetActive(ObjectOf(row.alertLabel), false);
        row.upgradeProgress = Master::GetChildByName(item, "UpgradeProgress");
        if (vex::GameObject* progress = row.upgradeProgress.Get())
            for (const auto& child : progress->Children())
                row.progressIcons.emplace_back(child->GetComponent<vex::UITexture>());
        UpgradeStatsWidgets::statRows[item->name] = std::move(row);
    }
    // Laid out after the loop, when the grid holds all its rows.
    if (auto* layout = grid->GetComponent<vex::UIGrid>()) layout->Reposition();
}

// SetInfo calls SetListUnit again, but that second call returns at once because the list is
// already marked as built.
void UnitPanelController::OnOpen() {
    SetListUnit();
    SetInfo();
}

void UnitPanelController::SetInfo() {
    SetListUnit();
    SetUnitPreview();
    SetUpgradeStats();
}

// Builds the unit buttons while isListBuilt is unset. Later calls leave the list alone, which also
// keeps the player's selection: a rebuild would set it back to the first unlocked unit.
void UnitPanelController::SetListUnit() {
    if (isListBuilt) return;
    isListBuilt = true;
    unlockedUnitButtons.clear();
    vex::GameObject* list = unitList.Get();
    UnitDataController* table = Master::UnitData.Get();
    if (!list || !table) return;
    auto* grid = list->GetComponent<vex::UIGrid>();
    // The children are collected first so that the loop destroying them does not walk the list it
    // is changing.
    std::vector<vex::GameObject*> old;
    for (const auto& child : list->Children()) old.push_back(child.get());
    for (vex::GameObject* child : old) vex::UITools::Destroy(child);
    if (grid) grid->Reposition();

    // With lastLevel 3, a unit of UnlockAtLevel 4 is open and one of 5 is locked.
    const int lastLevel = LastLevel();
    for (const auto& unit : table->listUnitData) {
        vex::GameObject* button = vex::UITools::AddChild(list, unitButtonTemplate);
        vex::Handle<vex::UITexture> icon = Widgets::Find<vex::UITexture>(button, "Icon");
        vex::Handle<vex::UILabel> unlockLevel =
            Widgets::Find<vex::UILabel>(button, "UnlockAtLevelValue");
        vex::GameObject* lockIcon = Master::GetChildByName(button, "LockIcon");
        // A unit that unlocks at the level the player may play next is already unlocked.
        const bool locked = unit->UnlockAtLevel > lastLevel + 1;
        // Lock icon and unlock caption are hidden for both kinds of button; a locked unit is told
        // by its picture and darker colour alone.
        SetActive(lockIcon, false);
        if (vex::GameObject* caption = ObjectOf(unlockLevel)) SetActive(caption->Parent(), false);
        if (locked) {
            if (vex::UITexture* i = icon.Get()) {
                i->SetTexture("Textures/Characters/Units/unit_lock");
                i->color = kLocked;
            }
            // The suffix is the only record of the lock state on the button: UnitSelect_OnClick
            // accepts "Unlocked" and ignores the rest. The id is read back as the part between
            // underscores, so a UnitID must not contain one.
            button->name = "Unit_" + unit->UnitID + "_Lock";
        } else {
            if (vex::UITexture* i = icon.Get())
                i->SetTexture("Textures/Characters/Units/Unit_" + unit->UnitID + "/Icon_Upgrade");
            button->name = "Unit_" + unit->UnitID + "_Unlocked";
            // Only these buttons are recoloured by HighlightSelectedUnit, so locked ones keep
            // kLocked.
            unlockedUnitButtons.emplace_back(button);
        }
    }
    if (grid) grid->Reposition();
    // With no unit unlocked (a table without a unit of level 1) the selection stays as it is.
    if (!unlockedUnitButtons.empty())
        unitSelectedID = NamePart(unlockedUnitButtons.front()->name, 1);
    // Needed here because the new buttons have not been coloured for the selection yet.
    HighlightSelectedUnit();
}

// Compares the id inside each button's name with the selected id. Buttons that no longer exist are
// skipped.
void UnitPanelController::HighlightSelectedUnit() {
    for (const auto& entry : unlockedUnitButtons) {
        vex::GameObject* button = entry.Get();
        if (!button) continue;
        if (auto* icon = button->GetComponentInChildren<vex::UITexture>(true))
            icon->color = NamePart(button->name, 1) == unitSelectedID ? kSelected : kNotSelected;
    }
}

// Replaces the preview object and reloads unitData with the unit's upgrades applied. Any change of
// unitSelectedID has to pass through here before SetUpgradeStats, or the stat values would belong
// to the former unit.
void UnitPanelController::SetUnitPreview() {
    if (vex::GameObject* old = unitPreview.Get()) vex::UITools::Destroy(old);
    unitPreview.Reset();
    UnitDataController* table = Master::UnitData.Get();
    unitData = table ? table->GetUnitDataWithUpgradeByID(unitSelectedID) : nullptr;
    // With no record for the id the old preview is already gone, while the labels keep their
    // former text.
    if (!unitData) return;
    if (auto unitTemplate = Master::GetUnitPrefabByID(unitSelectedID);
        unitTemplate && UnitPreviewWidgets::unitShow) {
        vex::GameObject* preview =
            vex::UITools::AddChild(UnitPreviewWidgets::unitShow.Get(), unitTemplate);
        unitPreview = preview;
        // Only direct children named "Sprite" change layer; the preview's other objects keep the
        // template's layer.
        for (const auto& child : preview->Children())
            if (child->name == "Sprite") child->layer = vex::Layers::FromName("UI");
    }
    SetText(UnitPreviewWidgets::unitNameLabel, unitData->UnitName);
    SetText(UnitPreviewWidgets::unitPriceLabel, std::to_string(unitData->Price));
    SetText(UnitPreviewWidgets::unitTimeCountdownLabel, DecimalText(unitData->TimeCountdownSelect));
    // A count of -1 stands for no reload and shows "No"; other values are printed as numbers.
    SetText(UnitPreviewWidgets::unitAmmoLabel,
            unitData->NumberOfAmmoToReload == -1 ? std::string("No")
                                                 : std::to_string(unitData->NumberOfAmmoToReload));
    SetText(UnitPreviewWidgets::numberOfShootToUpgradeLabel,
            std::to_string(unitData->NumberOfShootToUpgrade));
}

// Fills each stat row for the selected unit, then overrides the range row if that stat is locked
// for it.
void UnitPanelController::SetUpgradeStats() {
    auto& rows = UpgradeStatsWidgets::statRows;
    // Undoes the locked look that a previously selected unit may have left on this row. The button
    // state set here is provisional, as the loop below sets it again from price and level.
    if (auto range = rows.find(UnitDataController::UnitStats::Range); range != rows.end()) {
        SetActive(ObjectOf(range->second.alertLabel), false);
        SetActive(range->second.upgradeProgress.Get(), true);
        ShowButtonState(range->second.upgradeButton.Get(), true);
    }
    UnitDataController* table = Master::UnitData.Get();
    if (!table || !unitData) return;
    auto levels = table->GetUnitUpgradeDataByID(unitSelectedID);
    if (!levels) return;
    for (const std::string& stat : table->listStatsItem) {
        auto found = rows.find(stat);
        // A stat without a row is skipped; rows exist only for stats listed when AssignObjects
        // ran.
        if (found == rows.end()) continue;
        StatRow& row = found->second;
        const int level = LevelOf(*levels, stat);
        const int price = table->GetStarRequireUpgrade(unitSelectedID, stat);
        SetText(row.valueLabel, DecimalText(ValueOf(*unitData, stat)));
        // At level 9 the price of the last upgrade is shown; from level 10 on the text is "Max".
        SetText(row.starRequireLabel, level < kMaxLevel ? std::to_string(price) : "Max");
        SetUpgradeButton(price, row.upgradeButton.Get(), level);
        SetUpgradeProgress(level, row.progressIcons);
    }
    // This has to follow the loop, which writes price and button state for the range row like any
    // other and would undo the override.
    if (!UnitDataController::IsStatLocked(unitData->UnitID, UnitDataController::UnitStats::Range))
        return;
    auto range = rows.find(UnitDataController::UnitStats::Range);
    if (range == rows.end()) return;
    StatRow& row = range->second;
    if (vex::UILabel* alert = row.alertLabel.Get()) {
        if (AdControl* language = AdControl::control.Get()) {
            // The same wording list supplies the stat titles, so index 5 is the notice only while
            // the titles stay within 0 to 4.
            alert->SetText(language->getWording(5));
            alert->SetFont(language->getFont());
        }
        alert->SetFontSize(35);
        alert->gameObject()->SetActive(true);
    }
    // The notice is shown while the progress icons are hidden, and the button is off even when the
    // wallet holds enough stars.
    SetActive(row.upgradeProgress.Get(), false);
    ShowButtonState(row.upgradeButton.Get(), false);
    SetText(row.starRequireLabel, "0");
}

// Needs a level of at most 9 and at least `price` stars: 50 stars at price 50 are enough. A
// missing wallet disables the button, and the result is valid without a button too.
bool UnitPanelController::SetUpgradeButton(int price, vex::UIPanel* button, int level) {
    StatsController* stats = Master::Stats.Get();
    const bool enabled = level <= kMaxLevel - 1 && stats && stats->Star() >= price;
    ShowButtonState(button, enabled);
    return enabled;
}

// Lights the icons with an index below `level`: level 4 lights 0 to 3. A level above the icon
// count lights them all.
void UnitPanelController::SetUpgradeProgress(
    int level, const std::vector<vex::Handle<vex::UITexture>>& icons) {
    for (size_t i = 0; i < icons.size(); ++i)
        if (vex::UITexture* icon = icons[i].Get())
            icon->SetTexture(int(i) < level ? "Textures/UI/upgrade_progress_icon_enable"
                                            : "Textures/UI/upgrade_progress_icon_disable");
}

// The clicked object's parent is the list button, whose name carries id and state:
// "Unit_03_Unlocked" selects "03". A click on a locked unit leaves selection and preview
// unchanged.
void UnitPanelController::UnitSelect_OnClick(vex::GameObject* button) {
    vex::GameObject* root = button ? button->Parent() : nullptr;
    if (root && NamePart(root->name, 2) == "Unlocked") {
        unitSelectedID = NamePart(root->name, 1);
        SetInfo();
    }
    // SetInfo does not recolour a list that is already built, so the highlight is moved here.
    HighlightSelectedUnit();
}

// Buys one level of the clicked stat for the selected unit.
void UnitPanelController::UpgradeButton_OnClick(vex::GameObject* button) {
    // The tutorial step is reported before the upgrade is tried, so it does not depend on its
    // outcome.
    if (TutorialController* tutorial = Master::Tutorial.Get())
        tutorial->CheckAndFinishTutorial(TutorialController::TutorialID::UpgradeUnit);
    vex::GameObject* row = button;
    // The stat row lies three parents above the clicked object; the climb stops early at null.
    for (int i = 0; i < 3 && row; ++i) row = row->Parent();
    UnitDataController* table = Master::UnitData.Get();
    if (!row || !table) return;
    // The row's name is the stat. The returned record replaces unitData, so the values drawn next
    // include the new level; a null one makes SetUpgradeStats stop before filling the rows.
    unitData = table->doUpgradeUnitData(unitSelectedID, row->name);
    // Only the stats are redrawn, which leaves the preview object and its labels in place. Every
    // row is refreshed because the spent stars may put other upgrades out of reach.
    SetUpgradeStats();
}
