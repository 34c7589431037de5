/*
 * Keeps, for each world, a tree-ordered listing of its enabled cameras and drawables. Enable and
 * disable hooks only edit an unordered set and mark the listing stale; the next Current call walks
 * the object tree and stores the result. Current returns a reference to that stored scan, so a
 * later rebuild changes it under whoever still holds it.
 */
#include "engine/render/DrawList.h"

#include <memory>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderRoot.h"
#include "engine/scene/World.h"

namespace vex {

DrawList& DrawList::Of(World& world) {
    // Every member leaves when its world clears, so a list left behind by a world that is gone
    // is empty and serves a new world at the same address as well as a new list would.
    static std::unordered_map<const World*, std::unique_ptr<DrawList>> lists;
    auto& list = lists[&world];
    if (!list) list = std::make_unique<DrawList>();
    return *list;
}

void DrawList::Join(Component& member) {
    if (members_.insert(&member).second) dirty_ = true;
}

void DrawList::Leave(Component& member) {
    if (members_.erase(&member) > 0) dirty_ = true;
}

const DrawList::Scan& DrawList::Current(World& world) {
    // A RenderRoot is not a member, so adding one never sets dirty_; the changed component count
    // is what brings the rebuild that assigns it.
    if (dirty_ || builtAtHierarchy_ != GameObject::HierarchyChanges() ||
        builtAtComponents_ != world.AllComponents().size())
        Rebuild(world);
    return scan_;
}

void DrawList::Rebuild(World& world) {
    scan_.cameras.clear();
    scan_.drawables.clear();
    if (!members_.empty())
        for (const auto& root : world.Roots()) Walk(*root, nullptr);
    dirty_ = false;
    builtAtHierarchy_ = GameObject::HierarchyChanges();
    builtAtComponents_ = world.AllComponents().size();
}

void DrawList::Walk(const GameObject& object, const GameObject* root) {
    if (!object.ActiveInHierarchy()) return;
    // The root is settled in a pass of its own, so a camera listed before the RenderRoot on the
    // same object still gets this object as its root.
    for (const auto& c : object.Components())
        if (!c->IsDestroyed() && dynamic_cast<const RenderRoot*>(c.get())) root = &object;
    for (const auto& c : object.Components()) {
        if (!members_.contains(c.get())) continue;
        if (auto* d = dynamic_cast<Drawable*>(c.get()))
            scan_.drawables.emplace_back(d, root);
        else if (auto* cam = dynamic_cast<Camera*>(c.get()))
            scan_.cameras.emplace_back(cam, root);
    }
    // root is passed by value, so a root found in one child's subtree does not reach its siblings.
    for (const auto& child : object.Children()) Walk(*child, root);
}

void Drawable::OnEnable() {
    DrawList::Of(gameObject()->GetWorld()).Join(*this);
}
void Drawable::OnDisable() {
    DrawList::Of(gameObject()->GetWorld()).Leave(*this);
}
void Camera::OnEnable() {
    DrawList::Of(gameObject()->GetWorld()).Join(*this);
}
void Camera::OnDisable() {
    DrawList::Of(gameObject()->GetWorld()).Leave(*this);
}

}  // namespace vex
