#pragma once

#include <utility>
#include <vector>

namespace vex {

class Camera;
class Canvas;
class Drawable;
class GameObject;
class World;

// One frame of a world onto a canvas, in the engine's draw order:
//   cameras by depth (lower first; equal depths in tree order), each active and enabled;
//   for each camera the active, enabled drawables whose object's layer is in its culling mask:
//   first every Sprite drawable by sortingOrder, then every Widget drawable by
//   (panelDepth, widgetDepth); equal keys in tree order (depth first, an object before its
//   children, children in sibling order).
// A camera inside a render root (RenderRoot.h) draws only the drawables of that same root.
class Renderer {
public:
    // BeginFrame, each camera's pass, EndFrame.
    static void Render(World& world, Canvas& canvas);

    // The order Render uses, for tests and the driver's dumps.
    static std::vector<Camera*> SortedCameras(World& world);
    static std::vector<Drawable*> SortedDrawables(World& world, const Camera& camera);

private:
    // Cameras and drawables with the nearest render root above each (none outside every root).
    struct Scan {
        std::vector<std::pair<Camera*, const GameObject*>> cameras;
        std::vector<std::pair<Drawable*, const GameObject*>> drawables;  // tree order
    };
    // Its culling mask, and a camera inside a render root only draws inside that root.
    static bool Draws(const Camera& camera, const GameObject* cameraRoot, const Drawable& drawable,
                      const GameObject* drawableRoot);
    static void Collect(World& world, Scan& scan);
    static void SortCameras(std::vector<std::pair<Camera*, const GameObject*>>& cameras);
};

}  // namespace vex
