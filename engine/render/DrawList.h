#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vex {

class Camera;
class Component;
class Drawable;
class GameObject;
class World;

// The cameras and drawables of one world that are active and enabled, kept by the world's
// draw list: they join when enabled (OnEnable) and leave when disabled, deactivated or
// destroyed (OnDisable), so the renderer never looks at the rest of the world's components.
// Tree order and each member's render root are worked out again only after a member joined
// or left, a component was added or an object changed parents.
class DrawList {
public:
    // The list of `world` (made on first use; it outlives the world's members).
    static DrawList& Of(World& world);

    void Join(Component& member);
    void Leave(Component& member);

    // Members with the nearest render root above each (none outside every root), in tree
    // order (depth first, an object before its children, children in sibling order).
    struct Scan {
        std::vector<std::pair<Camera*, const GameObject*>> cameras;
        std::vector<std::pair<Drawable*, const GameObject*>> drawables;
    };
    const Scan& Current(World& world);

private:
    void Rebuild(World& world);
    void Walk(const GameObject& object, const GameObject* root);

    std::unordered_set<const Component*> members_;
    Scan scan_;
    bool dirty_ = true;
    uint64_t builtAtHierarchy_ = 0;
    size_t builtAtComponents_ = 0;
};

}  // namespace vex
