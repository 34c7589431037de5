/*
 * Runs one bar button from press to placement. SetInfo fills in the look, then starts the
 * repeating RefreshState and registers the drag; RefreshState keeps isCanSelect current, and
 * OnTouchIn reads it before StartDrag makes the unit. OnDragging moves that unit with the pointer,
 * and OnDrop either places and charges for it or destroys it. draggedUnit and isDragging carry the
 * drag between these calls. While the first-battle tutorial runs, a press skips the isCanSelect
 * test, and a successful drop starts the match.
 */
#include "battle/units/UnitSelect.h"

#include "battle/actors/ActorTimer.h"

#include "battle/match/GameplayController.h"
#include "battle/match/LaneController.h"
#include "battle/match/LevelController.h"
#include "battle/units/UnitController.h"
#include "engine/device/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITools.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/shell/TouchController.h"
#include "foundation/shell/Widgets.h"
#include "foundation/tutorial/TutorialController.h"

namespace {

const vex::Color kAvailableTint{1, 1, 1, 1};
const vex::Color kUnaffordableTint{159 / 255.0f, 159 / 255.0f, 159 / 255.0f, 1};
const vex::Color kAffordablePrice{1, 237 / 255.0f, 0, 1};
const vex::Color kUnaffordablePrice{1, 0, 0, 1};
// The price tag as the player can pay it (a dark tag, the price in yellow on a dark outline)
// and while the gold falls short (a pale tag, the price in red), so the two read apart at a
// glance and the red digits stand on a light ground.
const char* const kPriceTag = "Textures/UI/Gameplay/price_tag";
const char* const kPriceTagShort = "Textures/UI/Gameplay/price_tag_short";

// The lane number after the "_" of a lane object's name ("Lane_2" is 2); 0 when unreadable.
int LaneNumberOf(const vex::GameObject* lane) {
    // A missing object, a name without "_" and an unreadable number all give 0, which OnDrop takes
    // as no lane, since lanes count from 1.
    if (!lane) return 0;
    const std::string& name = lane->name;
    const size_t cut = name.find('_');
    if (cut == std::string::npos) return 0;
    int number = 0;
    return vex::FieldParse::ParseInt(name.substr(cut + 1), number) ? number : 0;
}

}  // namespace

const vex::MessageTable& UnitSelect::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<UnitSelect>({
        {"OnTouchIn", &UnitSelect::OnTouchIn},
        {"RefreshState", &UnitSelect::RefreshState},
    });
    return table;
}

std::string UnitSelect::DumpInfo() const {
    return DescribeState("unit=" + (unitData ? unitData->UnitID : std::string("?")));
}

void UnitSelect::SetInfo() {
    vex::GameObject* self = gameObject();
    // Cleared first, so a repeated call doesn't collect the same sprites twice.
    spriteRenderers.clear();
    for (vex::UIBasicSprite* sprite : self->GetComponentsInChildren<vex::UIBasicSprite>())
        spriteRenderers.emplace_back(sprite);
    priceLabel = Widgets::Find<vex::UILabel>(self, "PriceLabel");
    priceObject = Master::GetChildByName(self, "Price");
    blockByEnemy = Master::GetChildByName(self, "BlockByEnemy");
    if (vex::GameObject* block = blockByEnemy.Get()) block->SetActive(false);

    // Without a record the button stays inert: no refresh is scheduled and no drag is registered.
    if (!unitData) return;
    unitTemplate = Master::GetUnitPrefabByID(unitData->UnitID);
    SetLook("Icon", "BGCountdown", LockIcon,
            "Textures/Characters/Units/Unit_" + unitData->UnitID + "/Icon");
    // A locked button shows no price, yet it still gets the repeating refresh below, which keeps
    // its enemy block up to date.
    if (!isLock) {
        if (vex::UILabel* label = priceLabel.Get()) label->SetText(std::to_string(unitData->Price));
        if (vex::GameObject* price = priceObject.Get()) price->SetActive(true);
    } else if (vex::GameObject* price = priceObject.Get()) {
        price->SetActive(false);
    }

    InvokeRepeating("RefreshState", RefreshInterval, RefreshInterval);
    AddDragAndDrop();
}

void UnitSelect::Start() {
    isTutorialMode = IsFirstBattleTutorialRunning();
}

bool UnitSelect::IsFirstBattleTutorialRunning() {
    const TutorialController* tutorial = Master::Tutorial.Get();
    return tutorial && tutorial->isDoingTutorial &&
           tutorial->currentTutorialIndex == TutorialController::TutorialID::FirstBattle;
}

void UnitSelect::OnDestroy() {
    CancelInvoke("RefreshState");
    BarButton::OnDestroy();
}

// Decides whether the button can be pressed and paints it to match. A locked or blocked button
// returns early and keeps the colours it last had.
void UnitSelect::RefreshState() {
    const GameplayController* gameplay = Master::Gameplay.Get();
    const bool blocked = gameplay && gameplay->isBlockUnitSelectByEnemy;
    if (vex::GameObject* block = blockByEnemy.Get()) block->SetActive(blocked);
    if (isLock || blocked || !unitData) {
        isCanSelect = false;
        return;
    }
    // Gold equal to the price is enough: 50 gold buys a unit priced 50, 49 does not. No gameplay
    // object counts as too little gold.
    const bool affordable = gameplay && gameplay->gold >= unitData->Price;
    isCanSelect = affordable;
    for (const auto& handle : spriteRenderers)
        if (vex::UIBasicSprite* sprite = handle.Get())
            sprite->color = affordable ? kAvailableTint : kUnaffordableTint;
    if (vex::UILabel* label = priceLabel.Get())
        label->color = affordable ? kAffordablePrice : kUnaffordablePrice;
    if (vex::GameObject* price = priceObject.Get())
        if (auto* tag = price->GetComponent<vex::UIBasicSprite>()) {
            const char* look = affordable ? kPriceTag : kPriceTagShort;
            // Runs at every refresh, so the texture is set only when the affordability has really
            // changed.
            if (tag->TexturePath() != look) tag->SetTexture(look);
        }
    // Comes after the painting, so a resting button still shows whether its price can be paid
    // while it refuses presses.
    if (isCountingDown) isCanSelect = false;
}

void UnitSelect::OnTouchIn() {
    if (isLock || isDragging) return;
    // The tutorial may have ended through another button since this one started.
    isTutorialMode = IsFirstBattleTutorialRunning();
    // The tutorial press goes ahead without asking for gold or a started game; Master::isGameStart
    // turns true only at the drop that finishes the tutorial.
    if (isTutorialMode) {
        if (TutorialController* tutorial = Master::Tutorial.Get()) tutorial->GoToNextStep(3);
        ActorTimer::After(this, TutorialHoldTime, &UnitSelect::TutorialCheckStillTouching);
    } else if (!isCanSelect || !Master::isGameStart) {
        return;
    }
    Master::PlaySoundButtonClick();
    StartDrag();
}

void UnitSelect::TutorialCheckStillTouching() {
    const TouchController* touch = Master::Touch.Get();
    // A finger lifted before the hold time is over leaves the tutorial at the step it has reached.
    if (!touch || !touch->isTouching) return;
    if (TutorialController* tutorial = Master::Tutorial.Get()) tutorial->GoToNextStep(4);
}

void UnitSelect::StartDrag() {
    GameplayController* gameplay = Master::Gameplay.Get();
    // Checked before anything is shown or made, so a failed start leaves no highlighted positions
    // and isDragging stays false.
    if (!gameplay || !unitTemplate) return;
    if (LaneController* lane = Master::Lane.Get()) lane->ShowUnitPositionsAvailable();
    vex::GameObject* unit = vex::UITools::AddChild(gameplay->unitsRoot.Get(), unitTemplate);
    draggedUnit = unit;
    // While held, the unit's own box stays out of the pointer's ray, so the build position under
    // the finger is what the lanes highlight; it still meets zombie weapons.
    SetRaycastLayer(unit, vex::Layers::IgnoreRaycast);
    if (const vex::Camera* camera = gameplay->camera.Get())
        unit->transform.SetPosition(camera->ScreenToWorldPoint(vex::Input::PointerPosition()));
    isDragging = true;
}

void UnitSelect::OnDragging() {
    if (!isDragging) return;
    vex::GameObject* unit = draggedUnit.Get();
    const TouchController* touch = Master::Touch.Get();
    if (unit && touch) {
        vex::Vec3 p = touch->mousePositionGameplay;
        // Only x and y follow the pointer; the unit keeps its own depth.
        p.z = unit->transform.Position().z;
        unit->transform.SetPosition(p);
    }
    // Called after the unit has moved, and also when the unit is gone, so the highlight follows
    // the pointer until the drop.
    if (LaneController* lane = Master::Lane.Get()) lane->ChangeColorPosition();
}

// Ends the drag in one of two ways, then clears the drag state and hides the build positions in
// both.
void UnitSelect::OnDrop() {
    if (!isDragging) return;
    vex::GameObject* unit = draggedUnit.Get();
    vex::GameObject* position = nullptr;
    if (const TouchController* touch = Master::Touch.Get())
        for (const auto& handle : touch->listGameObjectsAtMousePosition)
            if (vex::GameObject* hit = handle.Get(); hit && hit->tag == UnitPositionTag) {
                // The first build position in the touch list wins; the objects around it are
                // ignored.
                position = hit;
                break;
            }
    const int laneNumber = position ? LaneNumberOf(position->Parent()) : 0;
    LaneController* lane = Master::Lane.Get();
    GameplayController* gameplay = Master::Gameplay.Get();

    // All four must hold before anything is changed or paid, so an unreadable lane name counts as
    // a miss.
    if (unit && position && laneNumber > 0 && lane) {
        // Undoes the layer set in StartDrag, so pointer rays can meet the placed unit again; it
        // takes its parent's layer, or the default one without a parent.
        SetRaycastLayer(unit, unit->Parent() ? unit->Parent()->layer : vex::Layers::Default);
        lane->SetUnitAtPosition(position, unit);
        lane->SetCharacterAtLane(unit, laneNumber);
        if (UnitController* controller = unit->GetComponent<UnitController>()) {
            // Written before SetActive, which starts the unit's repeating calls and expects the
            // lane to be known.
            controller->status.CurrentLane = laneNumber;
            controller->SetActive(true);
        }
        // Only the picture's arrival is delayed: the unit is already registered and running while
        // it glides.
        vex::Tween::MoveTo(unit, position->transform.Position(), SnapTime)
            .SetEase(vex::Ease::OutQuad);
        if (gameplay) gameplay->gold -= unitData->Price;
        if (AudioController* audio = Master::Audio.Get())
            audio->PlaySound("snd_unitSet" + std::to_string(vex::Random::Range(1, 3)), -1);
        StartCountdown(unitData->TimeCountdownSelect);
        TutorialController* tutorial = Master::Tutorial.Get();
        // Finishing the tutorial opens the match: the level is marked as running before its
        // enemies are started.
        if (tutorial &&
            tutorial->CheckAndFinishTutorial(TutorialController::TutorialID::FirstBattle)) {
            isTutorialMode = false;
            Master::isLevelComplete = false;
            Master::isGameStart = true;
            if (LevelController* level = Master::Level.Get()) level->StartInitEnenmy();
        }
    } else {
        if (unit) unit->GetWorld().Destroy(unit);
        // A missed drop sends the tutorial back, so the player is asked to drag again.
        if (IsFirstBattleTutorialRunning())
            if (TutorialController* tutorial = Master::Tutorial.Get())
                tutorial->GoToPreviousStep(2);
    }
    draggedUnit = nullptr;
    isDragging = false;
    if (lane) lane->HideUnitPosition();
}

void UnitSelect::SetRaycastLayer(vex::GameObject* unit, int layer) {
    // The layer is written first, so the colliders are rebuilt with the new one in place.
    unit->layer = layer;
    for (vex::Collider2D* collider : unit->GetComponents<vex::Collider2D>()) collider->Rebuild();
}
