#pragma once

#include <memory>
#include <string>

#include "battle/screen/BarButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "foundation/data/SkillData.h"

class SkillController;

// One button of the battle's skill bar. The match driver makes it from "Prefabs/Skills/SkillSelect"
// for every record of the skill table, sets skillData and isLock and calls SetInfo. Skills cost
// nothing: a press on an available button makes the skill ("Prefabs/Skills/Skill_<id>") under
// the pointer, the skill follows the finger, and at the release the skill decides whether it was
// used there. A used skill rests the button for the record's TimeCountdown at the unit bar's fill
// pace; a refused one (a mine off the free build positions) leaves it available at once. The
// mine's drag shows the free build positions.
//
// While the battle is paused (time scale 0) or not running (before the start, after the end) a
// press does nothing, a drag in progress stands still, and a release discards the skill unused.
//
// The object carrying this component carries the collider that the touch dispatcher hits, so it
// gets "OnTouchIn". SetInfo registers the drag and the drop (BarButton).
class SkillSelect : public BarButton {
public:
    static constexpr const char* PrefabPath = "Skills/SkillSelect";
    static constexpr const char* LockIcon = "Textures/Skills/skill_locked";
    static constexpr const char* MineID = "01";

    // The table's record, set by the match driver.
    std::shared_ptr<SkillData> skillData;

private:
    std::shared_ptr<const vex::Template> skillTemplate;
    vex::Handle<vex::GameObject> draggedSkill;

public:
    static void Fields(vex::FieldTable<SkillSelect>&) {}
    VEX_COMPONENT(SkillSelect)
    const vex::MessageTable& Messages() const override;
    std::string DumpInfo() const override;

    // Before the first frame: selectable, and the skill's template.
    void Start() override;

    void SetInfo();
    void OnTouchIn();
    void OnDragging() override;
    void OnDrop() override;

    // A press now would make a skill.
    bool IsAvailable() const;
    vex::GameObject* DraggedSkill() const { return draggedSkill.Get(); }

    // The battle runs: the match has started, has not ended, and the time scale is not 0.
    static bool IsBattleRunning();

private:
    SkillController* DraggedController() const;
};
