/*
 * Turns a press on a bar button into a skill object, lets it follow the pointer, and settles its
 * fate at the release. OnTouchIn creates the object and raises isDragging; OnDragging and OnDrop
 * act only while that flag is up. The skill is kept as a handle, and its controller is looked up
 * again at each use. The cooldown starts only when the skill's Set returns true.
 */
#include "battle/skills/SkillSelect.h"

#include "battle/match/GameplayController.h"
#include "battle/match/LaneController.h"
#include "battle/skills/SkillController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UITools.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"

const vex::MessageTable& SkillSelect::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<SkillSelect>({
        {"OnTouchIn", &SkillSelect::OnTouchIn},
    });
    return table;
}

std::string SkillSelect::DumpInfo() const {
    return DescribeState("skill=" + (skillData ? skillData->SkillID : std::string("?")));
}

void SkillSelect::SetInfo() {
    std::string iconTexture;
    // Record "01" gives "Textures/Skills/Skill_01/Skill_01_Icon"; without a record the path stays
    // empty.
    if (skillData)
        iconTexture = "Textures/Skills/Skill_" + skillData->SkillID + "/Skill_" +
                      skillData->SkillID + "_Icon";
    SetLook("Icon", "Countdown", LockIcon, iconTexture);
    AddDragAndDrop();
}

void SkillSelect::Start() {
    isCanSelect = true;
    // Fetched once here; while it is null, OnTouchIn refuses the press.
    if (skillData) skillTemplate = Master::GetSkillPrefabByID(skillData->SkillID);
}

bool SkillSelect::IsBattleRunning() {
    return Master::isGameStart && !Master::isLevelComplete && vex::Time::TimeScale() != 0;
}

bool SkillSelect::IsAvailable() const {
    return isCanSelect && !isCountingDown && !isLock && !isDragging && IsBattleRunning();
}

void SkillSelect::OnTouchIn() {
    if (!IsAvailable() || !skillData || !skillTemplate) return;
    GameplayController* gameplay = Master::Gameplay.Get();
    if (!gameplay) return;
    isDragging = true;
    // The bar's own click, at the default volume (the widget buttons' click is quieter).
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_click", -1);
    if (skillData->SkillID == MineID)
        if (LaneController* lane = Master::Lane.Get()) lane->ShowUnitPositionsAvailable();
    vex::GameObject* skill = vex::UITools::AddChild(gameplay->skillsRoot.Get(), skillTemplate);
    draggedSkill = skill;
    // Places the new skill under the pointer right away instead of waiting for the first
    // OnDragging; its z is kept.
    if (const vex::Camera* camera = gameplay->camera.Get()) {
        vex::Vec3 p = camera->ScreenToWorldPoint(vex::Input::PointerPosition());
        p.z = skill->transform.Position().z;
        skill->transform.SetPosition(p);
    }
}

SkillController* SkillSelect::DraggedController() const {
    // Searching for the base class lets one button drive any kind of skill.
    vex::GameObject* skill = draggedSkill.Get();
    return skill ? skill->GetComponentInChildren<SkillController>(true) : nullptr;
}

void SkillSelect::OnDragging() {
    // A pause leaves isDragging up, so the skill follows the pointer again if the battle resumes
    // before the release.
    if (!isDragging || !IsBattleRunning()) return;
    if (SkillController* controller = DraggedController()) controller->OnChoosingPosition();
}

void SkillSelect::OnDrop() {
    if (!isDragging) return;
    isDragging = false;
    SkillController* controller = DraggedController();
    vex::GameObject* skill = draggedSkill.Get();
    // Cleared only after the controller and the object have been read, since both come from this
    // handle.
    draggedSkill = nullptr;
    if (!IsBattleRunning()) {
        // A pause or the end came during the drag: the skill is not set, and costs nothing.
        if (skill) skill->GetWorld().Destroy(skill);
        if (skillData && skillData->SkillID == MineID)
            if (LaneController* lane = Master::Lane.Get()) lane->HideUnitPosition();
        return;
    }
    if (!controller) {
        if (skill) skill->GetWorld().Destroy(skill);
        return;
    }
    // Set uses what OnStart prepares, such as the mine's collider or the air strike's airplane
    // template, so the start must have run even when press and release share a frame.
    controller->EnsureStarted();
    if (controller->Set()) StartCountdown(skillData ? skillData->TimeCountdown : 0);
}
