#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UIDragTarget.h"
#include "engine/ui/UIProgressBar.h"

namespace vex {

class GameObject;

// A progress bar the player can drag: a press on its collider (or one below it) moves the
// value to the pointer, and it follows the pointer while held. The thumb, when set, sits on
// the foreground's full length at the value, centred across it.
//
// Template fields: those of UIProgressBar, thumb (path to an object), draggable (true).
class UISlider : public UIProgressBar, public UIDragTarget {
public:
    Handle<GameObject> thumb;
    bool draggable = true;

    static void Fields(FieldTable<UISlider>& t);
    VEX_COMPONENT(UISlider)

    // The value under a world point, along the foreground's full length (clamped).
    float ValueAt(Vec2 world) const;

    void OnDragStart(Vec2 world) override;
    void OnDragMove(Vec2 world) override;
    void OnDragEnd() override {}

protected:
    void Apply() override;
};

}  // namespace vex
