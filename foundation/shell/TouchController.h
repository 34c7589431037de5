#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/templates/ComponentRegistry.h"

// Turns the primary pointer into touches on game objects with 2D colliders: every frame it
// sends the touch messages "OnTouching" (held), "OnTouchIn" (went down) and "OnTouchUp" (came
// up) by method name to every object under the pointer, each followed by the callbacks
// registered for that kind of touch. Screen and dialog buttons are the widget library's
// business; this serves the battle's actors, coins, bars and skills.
//
// While an active object whose name contains "BlockTouch" (a dialog's blocker) is under the
// pointer, messages go only to objects tagged "CanNotBeBlockTouch"; callbacks always run.
//
// Frame step (Update): the three touch checks, then the pointer's battle-world position, so
// messages and callbacks of a frame read the position of the previous frame. Registers in
// Master::Touch when the slot is empty; does not keep its object alive.
class TouchController : public vex::Component {
public:
    enum class TouchType { TouchIn = 0, TouchUp = 1, Touching = 2 };

    // A parameterless callback known by its owner and its operation: two made from the same
    // owner and the same operation are equal, whatever their actions capture. It never runs
    // once its owner is destroyed.
    class TouchEvent {
    public:
        TouchEvent() = default;
        // A method of a component: `TouchEvent::Of(this, &UnitController::OnTouchUpEvent)`.
        template <class T>
        static TouchEvent Of(T* owner, void (T::*method)()) {
            TouchEvent e;
            e.owner_ = vex::Handle<vex::Component>(static_cast<vex::Component*>(owner)).Weak();
            e.hasOwner_ = owner != nullptr;
            e.operation_ = typeid(T).name();
            e.operation_.append(reinterpret_cast<const char*>(&method), sizeof(method));
            if (owner) e.action_ = [owner, method] { (owner->*method)(); };
            return e;
        }
        // Any action under an operation name of the caller's choosing; `owner` may be none (the
        // callback then lives until removed).
        static TouchEvent Named(vex::Component* owner, std::string operation,
                                std::function<void()> action);

        bool operator==(const TouchEvent& other) const;
        // False once the owner is gone (or for an empty callback).
        bool IsLive() const;
        void Run() const;
        vex::Component* Owner() const;

    private:
        std::weak_ptr<vex::Component> owner_;
        bool hasOwner_ = false;
        std::string operation_;
        std::function<void()> action_;
    };

    // Where the three ray cameras come from, in hit-test order: the battle camera (the match
    // driver's `camera`), the battle screen's camera and the main menu's camera (the `camera` of
    // Master::UIGameplay and Master::UIMenu). Each returns none while its owner does not exist;
    // the battle and menu controllers set these when they wake. The camera shake reads the same.
    struct CameraSources {
        static std::function<vex::Camera*()> gameplay;
        static std::function<vex::Camera*()> uiGameplay;
        static std::function<vex::Camera*()> uiMenu;
        // Calls a source, none when it is unset.
        static vex::Camera* Get(const std::function<vex::Camera*()>& source);
    };

    static constexpr const char* BlockTouchName = "BlockTouch";
    static constexpr const char* CanNotBeBlockTouchTag = "CanNotBeBlockTouch";

    // The pointer in the battle camera's world (world units), refreshed every frame while the
    // battle camera exists; otherwise it keeps its last value.
    vex::Vec3 mousePositionGameplay;
    // The objects under the pointer found by the latest hit test, without repeats. Entries turn
    // to none when their objects are destroyed after the test; readers skip those.
    std::vector<vex::Handle<vex::GameObject>> listGameObjectsAtMousePosition;
    // The primary pointer button was held at this frame's check.
    bool isTouching = false;

    static void Fields(vex::FieldTable<TouchController>&) {}
    VEX_COMPONENT(TouchController)
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Appends `callback` to the list of `type` unless an equal one is there; a type outside the
    // enumeration does nothing.
    void AddTouchEvent(TouchType type, TouchEvent callback);
    // Removes the equal callback from the list of `type`, if there.
    void RemoveTouchEvent(TouchType type, const TouchEvent& callback);
    // The hub's dispatcher's RemoveTouchEvent, or nothing when the dispatcher is already gone
    // (as it may be when a scene unloads): for components' OnDestroy.
    static void RemoveTouchEventFromHub(TouchType type, const TouchEvent& callback);

    // The hit test: clears the list, then for each camera that exists (battle, battle screen,
    // menu) adds the objects hit at the pointer, nearest first (ties: higher draw order), each
    // once. Returns the list.
    const std::vector<vex::Handle<vex::GameObject>>& GetGameObjectAtMousePosition();
    // Refreshes mousePositionGameplay from the pointer (design pixels, depth 0).
    void GetMousePosition();

    // Registered callbacks of one type, in registration order.
    size_t TouchEventCount(TouchType type) const;

private:
    void CheckTouch();
    void SendTouchMessage(const std::string& name);
    // Runs the callbacks of `type` from a copy of the list taken when the run starts: a
    // callback may add or remove callbacks (itself included) without disturbing the run; one
    // removed during the run does not run after its removal, one added waits for the next run.
    void InvokeTouchEvents(TouchType type);
    std::vector<TouchEvent>* ListOf(TouchType type);
    const std::vector<TouchEvent>* ListOf(TouchType type) const;

    std::vector<TouchEvent> touchInEvents;
    std::vector<TouchEvent> touchUpEvents;
    std::vector<TouchEvent> touchingEvents;
};
