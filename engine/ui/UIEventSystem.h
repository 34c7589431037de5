#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vex {

class Camera;
class Component;
class GameObject;

// Pointer events for widgets. Install adds its work to the engine's physics phase
// (install it after PhysicsModule, so colliders stand where this frame's transforms put them)
// and sets engine.screenPointOf. Each frame, from Input:
//   pointer down: the top-most enabled collider under the pointer is pressed: "OnPress" (1)
//     goes to its object, the nearest drag target above it (scroll view, slider) starts;
//   pointer held: the drag target follows the pointer;
//   pointer up: "OnPress" (0) to the pressed object; when the pointer is still over it (top-most)
//     it gets "OnClick", unless a scroll view was dragged further than clickThreshold.
// Messages to an object with no UIButton of its own also go to the nearest UIButton above it
// (clicks come from the colliders on or under a button); a disabled button's clicks go nowhere.
//
// Which cameras see the pointer: active cameras whose culling mask holds the "UI" layer, the
// highest depth first; the first one with a hit under the pointer decides, counting only
// colliders on layers it draws. Without any such camera the pointer maps as under a UI root at
// the origin (the screen two world units tall, centred) and every layer counts.
//
// Top-most: among the hits of one camera (the point query of Physics2D::RaycastAll with no
// direction), the collider of the object drawn last wins: widgets above sprites, then higher
// panel depth, then higher widget depth, then later in tree order. An object's order is that
// of its own drawable, else the highest of the drawables below it, else its panel's depth.
// Colliders clipped away by a clipping panel do not count. So a dialog's full-screen blocker at
// a higher depth swallows what lies behind it.
class UIEventSystem : public EngineModule {
public:
    // Design pixels a scroll-view press may travel and still click.
    float clickThreshold = 10;

    static UIEventSystem& Install(Engine& engine);
    static UIEventSystem* Current();

    explicit UIEventSystem(Engine& engine) : engine_(engine) {}

    // One frame of pointer events (the installed phase calls it).
    void Process();

    struct Hit {
        GameObject* object = nullptr;
        const Camera* camera = nullptr;  // none with the default mapping
        Vec2 world;
    };
    // The top-most collider's object under a design-pixel point, or none.
    std::optional<Hit> Raycast(Vec2 design) const;

    // The pressed object while the pointer is held after a press on it.
    GameObject* Pressed() const { return pressed_.Get(); }
    // The pointer's world point through the camera of the current press (or the first event
    // camera when nothing is pressed).
    Vec2 PointerWorld() const;

    // Where a tap on `object` lands: the design-pixel centre of its collider (on it, else the
    // first enabled one below it) through the highest-depth camera that draws its layer; none
    // without a collider or off screen. Installed as engine.screenPointOf.
    std::optional<Vec2> ScreenPointOf(GameObject& object) const;

    // The event cameras, highest depth first.
    std::vector<const Camera*> EventCameras() const;
    // The mapping used without cameras.
    static Vec2 DefaultDesignToWorld(Vec2 design);
    static Vec2 DefaultWorldToDesign(Vec2 world);

private:
    void Press(Vec2 design);
    void Drag(Vec2 design);
    void Release(Vec2 design);
    void Send(GameObject* object, const std::string& message, std::optional<float> number);
    Vec2 ToWorld(const Camera* camera, Vec2 design) const;

    Engine& engine_;
    Handle<GameObject> pressed_;
    Handle<Component> dragTarget_;
    Handle<Camera> pressCamera_;
    Vec2 pressPoint_;
    float travelled_ = 0;
    bool wasHeld_ = false;
};

}  // namespace vex
