#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/MessageTable.h"

// Written once in the public part of every component class, with the class's own name: it is
// the name TypeName() gives logs and dumps and the name ComponentRegistry::Register<T>() files
// the class under (the element name in templates and scenes).
#define VEX_COMPONENT(T)                               \
    using ComponentSelf [[maybe_unused]] = T;          \
    static constexpr const char* ComponentTypeName() { \
        return #T;                                     \
    }                                                  \
    const char* TypeName() const override {            \
        return ComponentTypeName();                    \
    }

namespace vex {

class GameObject;
class Transform;
class World;

// Base of every behaviour attached to a scene object. All hooks run on the engine's one thread.
// A hook may create objects, call Destroy (deferred to the end of the frame) and request a
// scene load (deferred to after the frame's destroys); none of that takes effect under its feet.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return object_; }
    Transform& transform() const;

    // Disabled components get no Start, Update or LateUpdate until enabled again.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    // --- Hooks ---
    // When the object is created (scene load, instantiate, AddComponent) if it is active in the
    // hierarchy, else at its first activation. Fields from template data are already set.
    virtual void Awake() {}
    // After Awake, and after the component becomes enabled on an active object.
    virtual void OnEnable() {}
    // When it stops being enabled and active: deactivation, disabling, destruction.
    virtual void OnDisable() {}
    // Once, at the start of the next update phase after creation, while active and enabled.
    virtual void Start() {}
    // Every frame while active and enabled, after Start. The defaults do nothing but note that
    // they ran, and the passes skip the component from then on; an override never calls them.
    virtual void Update() { defaultUpdate_ = true; }
    // Every frame after animation, while active and enabled.
    virtual void LateUpdate() { defaultLateUpdate_ = true; }
    // When the object is removed at the end of the frame (only for components that woke).
    virtual void OnDestroy() {}
    // Delivered after the physics step; `other` is the other collider's object.
    virtual void OnTriggerEnter2D(GameObject* other) { (void)other; }
    virtual void OnCollisionEnter2D(GameObject* other) { (void)other; }
    // Focus loss or minimise (true) and their return (false); never at a cold start.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // The application's own quit path, before the loop ends.
    virtual void OnApplicationQuit() {}
    // Engine-internal: the object was marked for destruction; colliders leave queries at once.
    virtual void OnMarkedForDestroy() {}
    // Engine-internal: the object was moved out from under a destroyed ancestor and lives on;
    // colliders take part again.
    virtual void OnUnmarkedForDestroy() {}

    // Handlers by method name (messages and repeating calls).
    virtual const MessageTable& Messages() const { return MessageTable::Empty(); }
    // Sorts pending Starts of one frame: lower first, then creation order.
    virtual int ExecutionOrder() const { return 0; }
    // The registered type name, for logs and dumps; a component class says it once with
    // VEX_COMPONENT (below).
    virtual const char* TypeName() const { return "Component"; }
    // Extra text for the driver's dump (a field or two worth seeing); empty when nothing.
    virtual std::string DumpInfo() const { return {}; }
    // The text this component shows (labels), for the driver's expect-text; none otherwise.
    virtual const std::string* ShownText() const { return nullptr; }

    // --- Timed routines (scaled time unless realTime) ---
    // A routine is a step function called each time its wait ends; it returns the next wait in
    // seconds, or nothing to finish. It dies with its owner's destruction or deactivation, or
    // StopAllRoutines. The first wait starts now and never ends within this call.
    using RoutineStep = std::function<std::optional<double>()>;
    void StartRoutine(double firstWait, bool realTime, RoutineStep step);
    // One wait, then the action: the one-shot timer.
    void StartWait(double seconds, bool realTime, std::function<void()> action);
    void StopAllRoutines();

    // --- Repeating calls by method name, on scaled time; they go on while inactive. One call
    // for every period elapsed, at most Scheduler::kMaxCallsPerFrame a frame; a period of 0 or
    // less calls once a frame. ---
    void Invoke(const std::string& method, double delay);
    void InvokeRepeating(const std::string& method, double firstDelay, double period);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

    uint64_t CreationOrder() const { return creationOrder_; }
    uint32_t RoutineEpoch() const { return routineEpoch_; }

private:
    friend class GameObject;
    friend class World;

    GameObject* object_ = nullptr;
    uint64_t creationOrder_ = 0;
    size_t registryIndex_ = 0;
    size_t updateSlot_ = 0;      // place in the world's update pass, while in it
    size_t lateUpdateSlot_ = 0;  // place in the world's late-update pass, while in it
    uint32_t routineEpoch_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool startWaiting_ = false;  // queued, but not active and enabled: out of the sorted batch
    bool enableSent_ = false;
    bool destroyQueued_ = false;  // Destroy was called on this component itself
    bool destroyed_ = false;
    bool defaultUpdate_ = false;  // Update is the default one: the update pass skips it
    bool defaultLateUpdate_ = false;
};

}  // namespace vex
