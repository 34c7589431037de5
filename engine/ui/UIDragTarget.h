#pragma once

#include "engine/core/Math.h"

namespace vex {

// A component that follows the pointer while it is held after a press on its object or on a
// collider below it (scroll views, sliders). The event system finds the nearest one on the
// pressed object or its ancestors. Points are world units, mapped through the camera that saw
// the press.
class UIDragTarget {
public:
    virtual ~UIDragTarget() = default;
    // The press itself.
    virtual void OnDragStart(Vec2 world) = 0;
    // Each frame the pointer is held after the press, and on the release frame.
    virtual void OnDragMove(Vec2 world) = 0;
    // The release (also when the press ends because the pressed object went away).
    virtual void OnDragEnd() = 0;
    // True when a drag longer than the click threshold turns the release into no click (a
    // scrolled list must not click the item it was grabbed by).
    virtual bool CancelsClick() const { return false; }
};

}  // namespace vex
