#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace vex {

class World;

// Named layers; masks are 1 << layer.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
inline constexpr int Gameplay = 8;
int FromName(const std::string& name);  // -1 when unknown
const char* Name(int layer);
}  // namespace Layers

// A node of the scene tree. Owned by its parent (or by the world when it is a root); reach it
// through Handle<GameObject> wherever the reference can outlive the object.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    int layer = Layers::Default;
    Transform transform{*this};

    World& GetWorld() const { return world_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating wakes components that never woke, then sends OnEnable; deactivating sends
    // OnDisable and ends every timed routine of the subtree's components.
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    int SiblingIndex() const;
    // Moves this object under `parent` (none: to the roots), last among its siblings. The local
    // transform is kept unless worldPositionStays.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    // Takes the object off its parent at once (the widget layer's destroy does this).
    void Detach();
    // Grows whenever any object changes parents (tree order may have changed); for caches of
    // tree order (the renderer's).
    static uint64_t HierarchyChanges() { return hierarchyChanges_; }
    // "Root/Child/Grandchild".
    std::string Path() const;

    // Adds a component and wakes it at once when the object is active in the hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), true);
        return raw;
    }
    // Attaches without waking; the template loader wakes the whole tree afterwards.
    void Attach(std::shared_ptr<Component> component, bool wakeNow);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = ComponentCast::To<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = ComponentCast::To<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object's and its descendants' components, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    bool IsDestroyed() const { return destroyed_; }
    bool IsMarkedForDestroy() const { return markedForDestroy_; }
    bool IsKeptAlive() const { return keepAlive_; }
    uint64_t CreationOrder() const { return creationOrder_; }

private:
    friend class World;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = ComponentCast::To<T>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    void RefreshActive(bool parentActive);

    World& world_;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    uint64_t creationOrder_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool markedForDestroy_ = false;  // it or an ancestor is queued for destruction
    bool destroyRequested_ = false;  // Destroy was called on this object itself
    bool destroyed_ = false;
    bool keepAlive_ = false;
    static inline uint64_t hierarchyChanges_ = 0;
};

}  // namespace vex
