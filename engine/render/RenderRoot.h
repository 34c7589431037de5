#pragma once

namespace vex {

// Marks the top of a tree that has its own cameras (a widget root: the screen's, the dialogs',
// the transition's). A camera inside such a tree draws only what lies inside the same tree, so
// several roots on one layer are each drawn once, by their own camera; a camera outside every
// root draws whatever its culling mask lets through.
class RenderRoot {
public:
    virtual ~RenderRoot() = default;
};

}  // namespace vex
