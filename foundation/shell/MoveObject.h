#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"

// Motion for a decorative object, set up entirely in scene data: a steady drift along one of
// its own axes, a back-and-forth drift that turns every timeToMoveReverse seconds, a tween to
// another object's position, a scale pulse, a turn, and destruction after a time. All of it
// runs on scaled time, so nothing moves while the time scale is 0.
//
// Before the first frame: the first direction flip is scheduled on the hub (in every mode),
// the scale pulse starts when isScale, the timed destruction when isAutoDestroy. Every frame
// while enabled: the movement step (when isMove), then the turn. Disabling the component stops
// only those two; flips, pulse and timed destruction go on until the object is destroyed.
//
// Units: drift steps are moveSpeed × scaled frame time / 100 world units per frame along the
// object's own axes (its rotation counts, scales do not); turns are rotateSpeed × 20 degrees per
// second; times are seconds; sizes are uniform local scales.
//
// Template fields: every public field below by its name; move, rotateDirection as numbers;
// toPosition as an object path.
class MoveObject : public vex::Component {
public:
    enum class MoveType {
        Horizontal = 0,
        LoopHorizontal = 1,
        Vertical = 2,
        LoopVertical = 3,
        ToPosition = 4,
        ToPositionLoop = 5,
        ToPositionLoopFromStart = 6,
    };
    enum class Axis { X = 0, Y = 1, Z = 2 };

    bool isMove = true;
    MoveType move = MoveType::Horizontal;
    float moveSpeed = 0;
    float timeToMoveReverse = 0;
    float timeToMoveToPosition = 0;
    vex::Handle<vex::GameObject> toPosition;
    bool isScale = false;
    float maxSize = 0;
    float minSize = 0;
    float time = 0;
    bool isRotation = false;
    Axis rotateDirection = Axis::X;
    // Read by nothing; kept for scene data.
    bool isRightRotate = false;
    float rotateSpeed = 0;
    bool isAutoDestroy = false;
    float timeToDestroy = 0;

    // Repeats of the ToPositionLoop tween.
    static constexpr int ToPositionLoopCount = 9999;

    static void Fields(vex::FieldTable<MoveObject>& t);
    VEX_COMPONENT(MoveObject)
    void Start() override;
    void Update() override;

    bool IsTweenStarted() const { return isTweenStarted; }
    bool IsMovingPositiveX() const { return isMovingPositiveX; }
    bool IsMovingPositiveY() const { return isMovingPositiveY; }
    // Degrees turned so far about the object's own X and Y axes. A flat transform turns only
    // about Z (its rotation); turns about X and Y are counted here and change nothing on screen.
    float TurnedAboutX() const { return turnedAboutX_; }
    float TurnedAboutY() const { return turnedAboutY_; }

private:
    void MoveStep();
    void Turn();
    // Moves by (x, y) world units along the object's own axes.
    void MoveAlongOwnAxes(float x, float y);
    static void ScheduleFlip(vex::Handle<MoveObject> self);
    static void ScaleUp(vex::Handle<MoveObject> self);
    static void ScaleDown(vex::Handle<MoveObject> self);

    bool isTweenStarted = false;
    bool isMovingPositiveX = false;
    bool isMovingPositiveY = false;
    // Its own object's transform, taken before the first frame.
    vex::Transform* cachedTransform = nullptr;
    float turnedAboutX_ = 0;
    float turnedAboutY_ = 0;
};
