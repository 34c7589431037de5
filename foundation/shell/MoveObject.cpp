/*
 * Moves, pulses, turns and removes a decorative object according to its scene data. Start launches
 * what runs by itself: the timer that flips the drift direction, the scale tweens that start one
 * another, and the timed destruction. Update does the per-frame drift and turn. The two sides meet
 * in the direction flags, which the timer toggles and MoveStep reads. The timer and scale
 * callbacks carry a handle to the component, so their chains end once it is gone.
 */
#include "foundation/shell/MoveObject.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/hub/Master.h"

void MoveObject::Fields(vex::FieldTable<MoveObject>& t) {
    t.Field("isMove", &MoveObject::isMove)
        .Field("move", &MoveObject::move)
        .Field("moveSpeed", &MoveObject::moveSpeed)
        .Field("timeToMoveReverse", &MoveObject::timeToMoveReverse)
        .Field("timeToMoveToPosition", &MoveObject::timeToMoveToPosition)
        .Field("toPosition", &MoveObject::toPosition)
        .Field("isScale", &MoveObject::isScale)
        .Field("maxSize", &MoveObject::maxSize)
        .Field("minSize", &MoveObject::minSize)
        .Field("time", &MoveObject::time)
        .Field("isRotation", &MoveObject::isRotation)
        .Field("rotateDirection", &MoveObject::rotateDirection)
        .Field("isRightRotate", &MoveObject::isRightRotate)
        .Field("rotateSpeed", &MoveObject::rotateSpeed)
        .Field("isAutoDestroy", &MoveObject::isAutoDestroy)
        .Field("timeToDestroy", &MoveObject::timeToDestroy);
}

void MoveObject::Start() {
    cachedTransform = &transform();
    vex::Handle<MoveObject> self(this);
    ScheduleFlip(self);
    if (isScale) ScaleUp(self);
    if (isAutoDestroy) gameObject()->GetWorld().Destroy(gameObject(), timeToDestroy);
}

// Books one flip, and each flip books the next. The delay is read again every time, so a changed
// timeToMoveReverse counts from the following flip. Both direction flags start false, so the
// looping drifts go the negative way first.
void MoveObject::ScheduleFlip(vex::Handle<MoveObject> self) {
    MoveObject* m = self.Get();
    if (!m) return;
    // Owned by the hub, not the object: the flips go on while the object is inactive.
    Master::WaitAndDo(
        m->timeToMoveReverse,
        [self] {
            MoveObject* owner = self.Get();
            if (!owner) return;
            owner->isMovingPositiveX = !owner->isMovingPositiveX;
            owner->isMovingPositiveY = !owner->isMovingPositiveY;
            ScheduleFlip(self);
        },
        nullptr, false);
}

void MoveObject::ScaleUp(vex::Handle<MoveObject> self) {
    MoveObject* m = self.Get();
    if (!m) return;
    vex::Tween::ScaleTo(m->gameObject(), {m->maxSize, m->maxSize, m->maxSize}, m->time)
        .SetOnComplete([self] { ScaleDown(self); });
}

void MoveObject::ScaleDown(vex::Handle<MoveObject> self) {
    MoveObject* m = self.Get();
    if (!m) return;
    vex::Tween::ScaleTo(m->gameObject(), {m->minSize, m->minSize, m->minSize}, m->time)
        .SetOnComplete([self] {
            // isScale is checked here alone, at the bottom of the pulse. Clearing it lets the
            // current cycle finish and leaves the object at minSize.
            MoveObject* owner = self.Get();
            if (owner && owner->isScale) ScaleUp(self);
        });
}

void MoveObject::Update() {
    if (!cachedTransform) cachedTransform = &transform();
    if (isMove) MoveStep();
    Turn();
}

// Turns the step by the object's rotation to get a world offset: at 90 degrees, a step of (1, 0)
// becomes (0, 1), so horizontal drift moves the object up.
void MoveObject::MoveAlongOwnAxes(float x, float y) {
    const float radians = cachedTransform->Rotation() * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const vex::Vec3 delta{c * x - s * y, s * x + c * y, 0};
    cachedTransform->SetPosition(cachedTransform->Position() + delta);
}

void MoveObject::MoveStep() {
    // Once a tween has been started, the per-frame drift stays off for good, even if move is
    // changed later; otherwise both would write the position.
    if (isTweenStarted) return;
    // A moveSpeed of 200 and a frame of 0.02 seconds give 200 * 0.02 / 100 = 0.04 world units.
    const float step = moveSpeed * vex::Time::DeltaTime() / 100.0f;
    switch (move) {
        case MoveType::Horizontal:
            MoveAlongOwnAxes(step, 0);
            break;
        case MoveType::LoopHorizontal:
            MoveAlongOwnAxes(isMovingPositiveX ? step : -step, 0);
            break;
        case MoveType::Vertical:
            MoveAlongOwnAxes(0, step);
            break;
        case MoveType::LoopVertical:
            MoveAlongOwnAxes(0, isMovingPositiveY ? step : -step);
            break;
        case MoveType::ToPosition:
        case MoveType::ToPositionLoop: {
            // Set before the target is checked, so a missing target is warned about once and not
            // on every frame.
            isTweenStarted = true;
            vex::GameObject* target = toPosition.Get();
            if (!target) {
                vex::Log::Warning("MoveObject on " + gameObject()->Path() +
                                  ": no toPosition object to move to");
                break;
            }
            // The target's position is read once, here; if the target moves afterwards, the tween
            // still heads for the old place.
            auto tween = vex::Tween::MoveTo(gameObject(), target->transform.Position(),
                                            timeToMoveToPosition);
            if (move == MoveType::ToPositionLoop)
                tween.SetEase(vex::Ease::OutQuint)
                    .SetLoops(ToPositionLoopCount, vex::LoopType::Restart);
            break;
        }
        case MoveType::ToPositionLoopFromStart:
            MoveAlongOwnAxes(step, 0);
            isTweenStarted = true;
            break;
        default:
            break;
    }
}

void MoveObject::Turn() {
    if (!isRotation) return;
    // A rotateSpeed of 4.5 gives 90 degrees per second.
    const float angle = rotateSpeed * vex::Time::DeltaTime() * 20.0f;
    switch (rotateDirection) {
        case Axis::X:
            turnedAboutX_ += angle;
            break;
        case Axis::Y:
            turnedAboutY_ += angle;
            break;
        case Axis::Z:
            cachedTransform->SetLocalRotation(cachedTransform->LocalRotation() + angle);
            break;
        default:
            break;
    }
}
