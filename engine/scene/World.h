#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace vex {

// The scene tree and the lifecycle of its objects: creation and waking, the pending Starts,
// the per-frame hook passes, deferred destruction and scene loads. One world is current at a
// time (the running game, or a test's own).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    static void SetCurrent(World* world);

    TimeState time;
    Scheduler scheduler;

    // --- Creation ---
    // A new active object, last among its parent's children (or the roots).
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    // Wakes every not-yet-woken component of the subtree that is active in the hierarchy, in
    // tree order (an object's components, then its children), and queues their Starts.
    void WakeTree(GameObject& root);

    // --- Destruction ---
    // Marks the object and its subtree; at the end of the frame the object is removed with
    // whatever is under it then (OnDestroy, handles turn to none). A descendant moved out from
    // under it before that survives whole and unmarked, unless it was destroyed itself; an
    // object moved under it is marked and dies with it. A marked object never wakes.
    void Destroy(GameObject* object);
    // The same after `seconds` of scaled time.
    void Destroy(GameObject* object, double seconds);
    void Destroy(Component* component);
    // The widget layer's destroy: off its parent at once, removed at the end of the frame.
    void DestroyDetached(GameObject* object);
    // Keeps the object's root across scene loads.
    void DontDestroyOnLoad(GameObject* object);

    // --- Lookups ---
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }
    // An active object by exact name, or by a slash path from a root ("UI Root/Button_Play").
    GameObject* Find(const std::string& nameOrPath) const;
    // Like Find, but inactive objects count too.
    GameObject* FindIncludingInactive(const std::string& nameOrPath) const;
    // The first, or every, live component of type T (or deriving from it) on an object active
    // in the hierarchy, in creation order. Each type keeps an index of the registry's entries of
    // its kind, so a lookup passes only those and the components added since the last one.
    template <class T>
    T* FindObjectOfType() const {
        for (size_t i : IndexOf<T>())
            if (Component* c = components_[i];
                c && !c->IsDestroyed() && c->gameObject()->ActiveInHierarchy())
                return ComponentCast::To<T>(c);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (size_t i : IndexOf<T>())
            if (Component* c = components_[i];
                c && !c->IsDestroyed() && c->gameObject()->ActiveInHierarchy())
                out.push_back(ComponentCast::To<T>(c));
        return out;
    }
    // Every live component in creation order (entries may be null within a frame).
    const std::vector<Component*>& AllComponents() const { return components_; }
    // How many components the update and late-update passes still visit (those whose hook
    // was never seen to be the default, destroyed ones not yet swept); for tests.
    size_t UpdatePassSize() const { return updates_.entries.size() - updates_.nulls; }
    size_t LateUpdatePassSize() const { return lateUpdates_.entries.size() - lateUpdates_.nulls; }

    // Calls the handler named `method` on every component of the object that has one.
    void SendMessage(GameObject* object, const std::string& method, MessageArg arg = {});

    // --- Scenes ---
    // Takes effect after the frame's destroys (or at the next ProcessSceneLoad).
    void LoadScene(const std::string& name);
    const std::string& SceneName() const { return sceneName_; }
    bool IsSceneLoadPending() const { return !pendingScene_.empty(); }
    // Builds a scene's objects; set by the template layer so the world needs no file format.
    std::function<void(World&, const std::string&)> sceneBuilder;

    // --- The frame's passes, in frame order ---
    // The pending Starts of components that are active and enabled, by execution order, then
    // creation order. A queued component that is not (inactive, disabled) waits outside the
    // batch, costing nothing, until it becomes so; then it starts at the next RunStarts, or
    // in the running one when that has not yet reached its place in the order (as if it had
    // waited in the batch). One queued during the pass starts at the next RunStarts.
    void RunStarts();
    void RunUpdates();
    void RunScheduled();
    void RunLateUpdates();
    void ProcessDestroys();
    void ProcessSceneLoad();

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // Destroys every object at once (OnDestroy runs), keep-alive ones included.
    void Clear();

    // Runs `fn` and catches what it throws, logging the component, the hook and the object's
    // path; returns false when it threw. The exception boundary of every hook and callback.
    // A template, so that the frame's hook passes call through no std::function.
    template <typename F>
    static bool Guard(Component* component, const char* hook, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            LogThrown(component, hook, e.what());
        } catch (...) {
            LogThrown(component, hook, nullptr);
        }
        return false;
    }

private:
    friend class GameObject;
    // WHAT is null for an exception that is not a std::exception.
    static void LogThrown(Component* component, const char* hook, const char* what);
    friend class Component;

    void Register(Component& c);
    void CompactComponents();
    void Activate(Component& c);
    // A waiting Start whose component may have become active and enabled joins the pending
    // ones (or the running batch, where its place has not been reached).
    void ReleaseStart(Component& c);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void Unlink(GameObject& object);
    // Sets the mark of `object` (marked when `underDestroyed` or destroyed itself) and of its
    // subtree, telling components whose mark changed.
    void MarkSubtree(GameObject& object, bool underDestroyed);
    // After a move: the mark that the object's new place gives it.
    void RefreshMark(GameObject& object);
    GameObject* FindIn(const std::string& nameOrPath, bool includeInactive) const;
    // The tree walks that call hooks (waking, activation) walk the children an object had
    // when they reached it: copied onto walkStack_, whose top they pop when done. A hook may
    // move children meanwhile, but nothing is freed before the frame's destroys, so plain
    // pointers serve, and the stack's storage is reused from walk to walk. Returns where the
    // object's children begin.
    size_t PushChildren(const GameObject& object);
    std::vector<GameObject*> walkStack_;

    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    size_t nullComponents_ = 0;
    // The components an update pass calls, in registration order: each registered one until
    // it shows that its hook is the default one (it has no Update or LateUpdate of its own) or
    // is destroyed; then its entry turns null, and the nulls go before a later pass.
    struct Pass {
        std::vector<Component*> entries;
        size_t nulls = 0;
    };
    Pass updates_, lateUpdates_;
    static void Join(Pass& pass, Component& c, size_t Component::*slot);
    static void Leave(Pass& pass, Component& c, size_t Component::*slot);
    static void Compact(Pass& pass, size_t Component::*slot, bool always);
    // Calls `hook` (named `hookName` in error reports) on each component in the pass when it
    // begins (those registered meanwhile wait for the next frame); one whose hook turned out to
    // be the default one leaves the pass instead.
    void RunPass(Pass& pass, size_t Component::*slot, bool Component::*usesDefault,
                 void (Component::*hook)(), const char* hookName);
    // Bumped whenever components_ is compacted (its entries move).
    uint64_t compactions_ = 0;

    // The places in components_ that held a T when they were looked at, up to `scanned`.
    // Between two compactions an entry only ever turns null, so the places stay good; a
    // compaction starts the index over.
    struct TypeIndex {
        uint64_t compactions = 0;
        size_t scanned = 0;
        std::vector<size_t> places;
    };
    mutable std::unordered_map<const void*, TypeIndex> typeIndexes_;
    template <class T>
    static const void* TypeKey() {
        static char key = 0;  // one address a type; never merged, as a constant could be
        return &key;
    }
    template <class T>
    const std::vector<size_t>& IndexOf() const {
        TypeIndex& index = typeIndexes_[TypeKey<std::remove_cv_t<T>>()];
        if (index.compactions != compactions_ || index.scanned > components_.size()) {
            index.places.clear();
            index.scanned = 0;
            index.compactions = compactions_;
        }
        for (; index.scanned < components_.size(); ++index.scanned)
            if (Component* c = components_[index.scanned]; c && ComponentCast::To<T>(c))
                index.places.push_back(index.scanned);
        return index.places;
    }
    std::vector<Handle<Component>> pendingStarts_;
    // Queued Starts of components that were not active and enabled; entries whose component
    // has been released or destroyed are swept out now and then.
    std::vector<Handle<Component>> waitingStarts_;
    size_t sweepWaitingAt_ = 64;
    struct StartEntry {
        int order;
        uint64_t creation;
        Handle<Component> component;
    };
    // The batch RunStarts is working through and the place it has reached; null outside it.
    std::vector<StartEntry>* runningStarts_ = nullptr;
    size_t runningStartAt_ = 0;
    std::vector<Handle<GameObject>> pendingDestroys_;
    std::vector<std::shared_ptr<Component>> pendingComponentDestroys_;
    struct DelayedDestroy {
        Handle<GameObject> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::string pendingScene_;
    std::string sceneName_;
    uint64_t nextCreationOrder_ = 1;
};

}  // namespace vex
