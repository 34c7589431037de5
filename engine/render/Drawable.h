#pragma once

#include "engine/core/Component.h"

namespace vex {

class Canvas;

// Which ordering a drawable takes part in. Within one camera every Sprite drawable draws
// before every Widget drawable (the game gives the field and the UI cameras of their own, so
// the two never need to interleave).
enum class DrawKind { Sprite, Widget };

// The draw-order key. Sprites sort by sortingOrder; widgets by panelDepth, then widgetDepth;
// lower first. Equal keys draw in tree order (depth first: an object, then its children).
struct DrawOrder {
    DrawKind kind = DrawKind::Sprite;
    int sortingOrder = 0;  // sprites
    int panelDepth = 0;    // widgets: the depth of the panel the widget belongs to
    int widgetDepth = 0;   // widgets: the widget's own depth within the panel
};

// Anything the renderer draws. Only drawables that are active and enabled, on an object whose
// layer the camera sees, are asked to draw.
class Drawable : public Component {
public:
    // During the render phase (after the frame's destroys and scene load), once per camera that
    // sees the object, in draw order. Must not create, destroy or move objects: other drawables
    // of the same pass are already sorted. The canvas's current camera is the one drawing.
    virtual void Draw(Canvas& canvas) = 0;
    // Read once per frame, before sorting.
    virtual DrawOrder Order() const = 0;

    VEX_COMPONENT(Drawable)

    // Joins and leaves the world's DrawList; a subclass that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vex
