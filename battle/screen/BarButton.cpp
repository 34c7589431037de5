/*
 * Gives a battle bar's buttons their look, their drag hooks and their rest period after use.
 * SetLook has to run before StartCountdown, because it finds the overlay that the countdown
 * drains; without one the rest ends at once. Widgets are held as handles and tested at each use,
 * so a button with missing parts still works.
 */
#include "battle/screen/BarButton.h"

#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/EffectController.h"
#include "foundation/shell/TouchController.h"
#include "foundation/shell/Widgets.h"

namespace {

const vex::Color kLockedIcon{1, 1, 1, 0.7f};

}  // namespace

void BarButton::SetLook(const std::string& iconName, const std::string& countdownName,
                        const char* lockTexture, const std::string& iconTexture) {
    vex::GameObject* self = gameObject();
    icon = Widgets::Find<vex::UIBasicSprite>(self, iconName);
    countdown = Widgets::Find<vex::UIBasicSprite>(self, countdownName);
    if (vex::UIBasicSprite* iconWidget = icon.Get()) {
        if (isLock) {
            iconWidget->SetTexture(lockTexture);
            iconWidget->color = kLockedIcon;
            // Only the button component is destroyed; the icon's object stays to show the lock
            // picture.
            if (vex::UIButton* button = iconWidget->gameObject()->GetComponent<vex::UIButton>())
                self->GetWorld().Destroy(button);
        } else if (!iconTexture.empty()) {
            iconWidget->SetTexture(iconTexture);
        }
    }
    if (vex::UIBasicSprite* overlay = countdown.Get()) overlay->gameObject()->SetActive(false);
}

std::string BarButton::DescribeState(std::string head) const {
    if (isLock) head += " locked";
    if (isCanSelect) head += " selectable";
    if (isCountingDown) head += " countdown";
    if (isDragging) head += " dragging";
    return head;
}

// OnDragging and OnDrop are virtual, so the pointers registered here reach the subclass's
// versions.
void BarButton::AddDragAndDrop() {
    if (isLock) return;
    TouchController* touch = Master::Touch.Get();
    if (!touch) return;
    touch->AddTouchEvent(TouchController::TouchType::Touching,
                         TouchController::TouchEvent::Of(this, &BarButton::OnDragging));
    touch->AddTouchEvent(TouchController::TouchType::TouchUp,
                         TouchController::TouchEvent::Of(this, &BarButton::OnDrop));
}

// Removal names the same object and method pairs that AddDragAndDrop registered, so the two lists
// must change together. It also runs for a locked button, which registered nothing.
void BarButton::OnDestroy() {
    StopAllRoutines();
    TouchController::RemoveTouchEventFromHub(
        TouchController::TouchType::Touching,
        TouchController::TouchEvent::Of(this, &BarButton::OnDragging));
    TouchController::RemoveTouchEventFromHub(
        TouchController::TouchType::TouchUp,
        TouchController::TouchEvent::Of(this, &BarButton::OnDrop));
}

void BarButton::StartCountdown(float seconds) {
    // Set before the fallback below, because EndCountdown clears it; the other way round the
    // button would rest forever.
    isCountingDown = true;
    vex::UIBasicSprite* overlay = countdown.Get();
    EffectController* effect = Master::Effect.Get();
    if (!overlay || !effect) {
        EndCountdown();
        return;
    }
    overlay->gameObject()->SetActive(true);
    vex::Handle<BarButton> self(this);
    // Fill runs from 1 down to 0. The callback holds a handle, as the button may be destroyed
    // before the time is up.
    effect->Fill(overlay, seconds, 1, 0, [self] {
        if (BarButton* button = self.Get()) button->EndCountdown();
    });
}

void BarButton::EndCountdown() {
    isCountingDown = false;
    if (vex::UIBasicSprite* overlay = countdown.Get()) {
        // The drain left the fill at 0, so it is made full again for the next use.
        overlay->SetFillAmount(1);
        overlay->gameObject()->SetActive(false);
    }
}
