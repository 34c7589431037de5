#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/screen/BarButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/UIBasicSprite.h"
#include "engine/ui/UILabel.h"
#include "foundation/data/UnitData.h"

// One button of the battle's unit bar. The match driver makes it from
// "Prefabs/Characters/Units/UnitSelect", sets unitData and isLock and calls SetInfo. A press on
// an available button makes the unit under the pointer; the player drags it over the field and
// lets go: over a free build position the unit is placed and paid for and the button rests for
// the unit's TimeCountdownSelect seconds; anywhere else the unit is dropped for free.
//
// The object carrying this component carries the collider that the touch dispatcher hits, so
// it gets "OnTouchIn". SetInfo registers the drag and the drop (BarButton).
class UnitSelect : public BarButton {
public:
    static constexpr const char* PrefabPath = "Characters/Units/UnitSelect";
    static constexpr const char* LockIcon = "Textures/Characters/Units/UnitIconLock";
    static constexpr const char* UnitPositionTag = "UnitPosition";
    // Seconds of scaled time between two affordability checks.
    static constexpr float RefreshInterval = 0.2f;
    // Seconds a press in the first-battle tutorial must be held to reach the tutorial's next step.
    static constexpr float TutorialHoldTime = 0.7f;
    // Seconds the placed unit glides onto its build position.
    static constexpr float SnapTime = 0.3f;

    std::shared_ptr<UnitData> unitData;  // the table's shared record

private:
    vex::Handle<vex::GameObject> draggedUnit;
    std::shared_ptr<const vex::Template> unitTemplate;
    std::vector<vex::Handle<vex::UIBasicSprite>> spriteRenderers;
    vex::Handle<vex::GameObject> priceObject;
    vex::Handle<vex::UILabel> priceLabel;
    vex::Handle<vex::GameObject> blockByEnemy;
    bool isTutorialMode = false;

public:
    static void Fields(vex::FieldTable<UnitSelect>&) {}
    VEX_COMPONENT(UnitSelect)
    const vex::MessageTable& Messages() const override;
    std::string DumpInfo() const override;

    void Start() override;
    void OnDestroy() override;

    void SetInfo();
    void OnTouchIn();
    void OnDragging() override;
    void OnDrop() override;
    void RefreshState();

    vex::GameObject* DraggedUnit() const { return draggedUnit.Get(); }

private:
    void StartDrag();
    void TutorialCheckStillTouching();
    // The layer of the unit's own object (its pictures keep theirs), with its colliders rebuilt.
    static void SetRaycastLayer(vex::GameObject* unit, int layer);
    // The first-battle tutorial runs now: read at every press and drop, not kept from the start.
    static bool IsFirstBattleTutorialRunning();
};
