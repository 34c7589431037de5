#pragma once

#include <vector>

namespace vex {

class Camera;
class Canvas;
class Drawable;
class World;

// One frame of a world onto a canvas, in the engine's draw order:
//   cameras by depth (lower first; equal depths in tree order), each active and enabled;
//   for each camera the active, enabled drawables whose object's layer is in its culling mask:
//   first every Sprite drawable by sortingOrder, then every Widget drawable by
//   (panelDepth, widgetDepth); equal keys in tree order (depth first, an object before its
//   children, children in sibling order).
class Renderer {
public:
    // BeginFrame, each camera's pass, EndFrame.
    static void Render(World& world, Canvas& canvas);

    // The order Render uses, for tests and the driver's dumps.
    static std::vector<Camera*> SortedCameras(World& world);
    static std::vector<Drawable*> SortedDrawables(World& world, const Camera& camera);

private:
    struct Scan {
        std::vector<Camera*> cameras;
        std::vector<Drawable*> drawables;  // tree order
    };
    static void Collect(World& world, Scan& scan);
    static void SortCameras(std::vector<Camera*>& cameras);
    static void Select(const std::vector<Drawable*>& all, const Camera& camera,
                       std::vector<Drawable*>& out);
};

}  // namespace vex
