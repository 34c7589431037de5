#include "battle/skills/SkillSelect.h"

#include "battle/match/GameplayController.h"
#include "battle/match/LaneController.h"
#include "battle/skills/SkillController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITools.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/shell/EffectController.h"
#include "foundation/shell/TouchController.h"
#include "foundation/shell/Widgets.h"

namespace {

const vex::Color kLockedIcon{1, 1, 1, 0.7f};

}  // namespace

const vex::MessageTable& SkillSelect::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<SkillSelect>({
        {"OnTouchIn", &SkillSelect::OnTouchIn},
    });
    return table;
}

std::string SkillSelect::DumpInfo() const {
    std::string out = "skill=" + (skillData ? skillData->SkillID : std::string("?"));
    if (isLock) out += " locked";
    if (isCanSelect) out += " selectable";
    if (isCountingDown) out += " countdown";
    if (isDragging) out += " dragging";
    return out;
}

void SkillSelect::SetInfo() {
    vex::GameObject* self = gameObject();
    icon = Widgets::Find<vex::UIBasicSprite>(self, "Icon");
    countdown = Widgets::Find<vex::UIBasicSprite>(self, "Countdown");

    if (vex::UIBasicSprite* iconWidget = icon.Get()) {
        if (isLock) {
            iconWidget->SetTexture(LockIcon);
            iconWidget->color = kLockedIcon;
            if (vex::UIButton* button = iconWidget->gameObject()->GetComponent<vex::UIButton>())
                self->GetWorld().Destroy(button);
        } else if (skillData) {
            const std::string id = skillData->SkillID;
            iconWidget->SetTexture("Textures/Skills/Skill_" + id + "/Skill_" + id + "_Icon");
        }
    }
    if (vex::UIBasicSprite* overlay = countdown.Get()) overlay->gameObject()->SetActive(false);
    AddEvent();
}

void SkillSelect::AddEvent() {
    if (isLock) return;
    if (TouchController* touch = Master::Touch.Get()) {
        touch->AddTouchEvent(TouchController::TouchType::Touching,
                             TouchController::TouchEvent::Of(this, &SkillSelect::OnDragging));
        touch->AddTouchEvent(TouchController::TouchType::TouchUp,
                             TouchController::TouchEvent::Of(this, &SkillSelect::OnDrop));
    }
}

void SkillSelect::Start() {
    isCanSelect = true;
    if (skillData) skillTemplate = Master::GetSkillPrefabByID(skillData->SkillID);
}

void SkillSelect::OnDestroy() {
    StopAllRoutines();
    TouchController::RemoveTouchEventFromHub(
        TouchController::TouchType::Touching,
        TouchController::TouchEvent::Of(this, &SkillSelect::OnDragging));
    TouchController::RemoveTouchEventFromHub(
        TouchController::TouchType::TouchUp,
        TouchController::TouchEvent::Of(this, &SkillSelect::OnDrop));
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
    if (const vex::Camera* camera = gameplay->camera.Get()) {
        vex::Vec3 p = camera->ScreenToWorldPoint(vex::Input::PointerPosition());
        p.z = skill->transform.Position().z;
        skill->transform.SetPosition(p);
    }
}

SkillController* SkillSelect::DraggedController() const {
    vex::GameObject* skill = draggedSkill.Get();
    return skill ? skill->GetComponentInChildren<SkillController>(true) : nullptr;
}

void SkillSelect::OnDragging() {
    if (!isDragging || !IsBattleRunning()) return;
    if (SkillController* controller = DraggedController()) controller->OnChoosingPosition();
}

void SkillSelect::OnDrop() {
    if (!isDragging) return;
    isDragging = false;
    SkillController* controller = DraggedController();
    vex::GameObject* skill = draggedSkill.Get();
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
    controller->EnsureStarted();
    if (controller->Set()) StartCountdown();
}

void SkillSelect::StartCountdown() {
    isCountingDown = true;
    vex::UIBasicSprite* overlay = countdown.Get();
    EffectController* effect = Master::Effect.Get();
    if (!overlay || !effect || !skillData) {
        EndCountdown();
        return;
    }
    overlay->gameObject()->SetActive(true);
    vex::Handle<SkillSelect> self(this);
    effect->Fill(overlay, skillData->TimeCountdown, 1, 0, [self] {
        if (SkillSelect* button = self.Get()) button->EndCountdown();
    });
}

void SkillSelect::EndCountdown() {
    isCountingDown = false;
    if (vex::UIBasicSprite* overlay = countdown.Get()) {
        overlay->SetFillAmount(1);
        overlay->gameObject()->SetActive(false);
    }
}
