#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Easing.h"

namespace vex {

// What a tween writes. A new tween replaces a running one only when both have the same target
// and the same property, so MoveX and MoveY of one object run side by side, and AlphaTo and
// ColorTo are separate properties (ColorTo writes all four channels).
enum class TweenProperty {
    Position,       // world position (x, y, z)
    LocalPosition,  // (x, y, z) relative to the parent
    PositionX,      // world x only
    PositionY,      // world y only
    LocalX,
    LocalY,
    Scale,  // local scale (x, y, z)
    Alpha,  // the alpha of the object's first Tintable component
    Color,  // all four channels of the object's first Tintable component
};
const char* TweenPropertyName(TweenProperty property);

// Restart jumps back to the start value for every play; PingPong runs every other play backwards
// (the ease mirrored in time, so a ping-pong pair is symmetric).
enum class LoopType { Restart, PingPong };

// One running tween, owned by the TweenModule's list; reached from outside through a
// TweenHandle. Times are seconds (scaled or unscaled, as realTime says).
class TweenState {
public:
    using Values = std::array<float, 4>;  // the property's channels; unused ones stay 0

    TweenState(GameObject& target, TweenProperty property, Values to, float duration);

    enum class Step { Running, Finished, Lost };
    // Advances by dt seconds, writing the property. Finished: the last play ended this step and
    // the end value is written exactly. Lost: the target has nothing to write to (no Tintable).
    Step Advance(double dt);
    // Writes the value the last play ends on (the start value after an even number of
    // ping-pong plays); captures the start value first if the delay has not run out yet.
    void WriteFinalValue();

    // Progress of the current play, 0..1 (0 during the delay).
    float Progress() const;
    // Runs the completion callback (taken out of the tween) under the world's exception guard;
    // what it throws is logged with the property and the target's path.
    void RunCallback(std::function<void()> callback) const;

    Handle<GameObject> target;
    TweenProperty property;
    Values from{};  // captured when the delay runs out
    Values to{};
    float duration = 0;
    double delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1;  // plays in all; -1 endless; each leg of a ping-pong counts as one play
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    std::function<void()> onComplete;

    // Bookkeeping for the module.
    uint64_t createdFrame = 0;
    bool dead = false;
    bool started = false;
    bool reversed = false;
    double waited = 0;   // of the delay
    double elapsed = 0;  // within the current play
    int playsDone = 0;

private:
    bool Read(GameObject& object, Values& out) const;
    bool Write(GameObject& object, const Values& v) const;
    bool WriteAt(float linearProgress);
};

}  // namespace vex
