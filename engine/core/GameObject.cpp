/*
 * Keeps the scene tree consistent as objects are switched on and off, moved and given components.
 * An object's effective state is its own flag combined with its parent's, cached in
 * activeInHierarchy_ and pushed down the subtree by RefreshActive, which also wakes components or
 * sends OnDisable. SetParent relinks first and then runs the same refresh, so a move can trigger
 * those hooks too.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace vex {

namespace Layers {
int FromName(const std::string& name) {
    if (name.empty() || name == "Default") return Default;
    if (name == "Ignore Raycast") return IgnoreRaycast;
    if (name == "UI") return UI;
    if (name == "Gameplay") return Gameplay;
    return -1;
}
const char* Name(int layer) {
    switch (layer) {
        case IgnoreRaycast: return "Ignore Raycast";
        case UI: return "UI";
        case Gameplay: return "Gameplay";
        // Unknown numbers also read as "Default", so the -1 that FromName gives for an unknown
        // name does not survive a round trip.
        default: return "Default";
    }
}
}  // namespace Layers

GameObject::GameObject(World& world, std::string name_) : name(std::move(name_)), world_(world) {}

void GameObject::Attach(std::shared_ptr<Component> component, bool wakeNow) {
    component->object_ = this;
    world_.Register(*component);
    components_.push_back(component);
    if (wakeNow && activeInHierarchy_ && !destroyed_ && !markedForDestroy_)
        world_.Activate(*component);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Descendants depend on this object only through this value, so when it is unchanged the whole
    // subtree can be skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Only the components there now (hooks may append more, which see to themselves; nothing
    // is removed before the frame's destroys), and the children there now (see
    // World::PushChildren).
    const size_t count = components_.size();
    // Read once, so every component in this pass is treated alike even if a hook changes the mark.
    const bool dying = markedForDestroy_;
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now) {
            if (!dying)
                world_.Activate(*c);
            else
                // A dying object never wakes, but what had woken before still starts while it
                // is active, as on any other object.
                world_.ReleaseStart(*c);
        } else {
            if (c->enableSent_) {
                c->enableSent_ = false;
                World::Guard(c, "OnDisable", [c] { c->OnDisable(); });
            }
            // Runs even for components that never got OnEnable, since routines end with
            // deactivation whether or not the component was enabled.
            c->StopAllRoutines();
        }
    }
    // The stack is shared by nested refreshes. With base 3 and two children, end is 5; a child's
    // own refresh pushes from 5 and shrinks back to 5. Indexes stay valid if the vector
    // reallocates, and the parent test skips children that a hook has moved away.
    const size_t base = world_.PushChildren(*this), end = world_.walkStack_.size();
    for (size_t i = base; i < end; ++i)
        if (GameObject* child = world_.walkStack_[i]; child->parent_ == this)
            child->RefreshActive(now);
    world_.walkStack_.resize(base);
}

int GameObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : world_.Roots();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // A null parent passes through even for a root, which is then moved to the end of the roots.
    if (parent == parent_ && parent) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    Affine2 world = transform.WorldMatrix();
    // Holds the object alive while Unlink takes it out of its owner's list.
    std::shared_ptr<GameObject> self = shared_from_this();
    world_.Unlink(*this);
    parent_ = parent;
    if (parent) parent->children_.push_back(self);
    else world_.roots_.push_back(self);
    if (worldPositionStays) {
        // Only the position is recomputed; the other local values stay. Under an unrotated,
        // unscaled parent at x 10, an object at world x 12 gets local x 2.
        Affine2 local = parent ? parent->transform.WorldMatrix().Inverse() * world : world;
        transform.SetLocalPosition({local.tx, local.ty, local.tz});
    }
    transform.MarkChanged();
    ++hierarchyChanges_;
    // The mark first: activation below wakes nothing that is marked.
    world_.RefreshMark(*this);
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::Detach() { SetParent(nullptr, true); }

std::string GameObject::Path() const {
    std::string path = name;
    for (GameObject* p = parent_; p; p = p->parent_) path = p->name + "/" + path;
    return path;
}

}  // namespace vex
