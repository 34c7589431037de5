/*
 * Drives game objects and their components through waking, starting, updating and deferred
 * destruction. Registered components sit in one flat list and in two update passes; Activate wakes
 * them and queues their Start, which RunStarts delivers in order. Destroy only marks and queues,
 * and ProcessDestroys later does the removal, so a frame's hooks can go on using plain pointers
 * until then. Hooks may change the tree while it is being walked, so the walks use copies, indexes
 * or handles and check again after a hook. Destroyed components leave null entries behind, which
 * are compacted between passes so that no running loop sees its indexes shift.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace vex {
namespace {
World* currentWorld = nullptr;
}

World::World() {
    // The first world claims the slot; one built while another is current leaves it alone and
    // needs SetCurrent.
    if (!currentWorld) currentWorld = this;
}

World::~World() {
    // Cleared before the slot is given up, so an OnDestroy that asks for Current() still finds
    // this world if it was the current one.
    Clear();
    if (currentWorld == this) currentWorld = nullptr;
}

World* World::Current() { return currentWorld; }
void World::SetCurrent(World* world) { currentWorld = world; }

void World::LogThrown(Component* component, const char* hook, const char* what) {
    if (!what) {
        Log::Error(std::string("Unknown exception in ") +
                   (component ? component->TypeName() : "?") + "." + hook);
        return;
    }
    std::string where = component && component->gameObject() ? component->gameObject()->Path()
                                                             : std::string("(no object)");
    Log::Error(std::string("Exception in ") + (component ? component->TypeName() : "?") + "." +
               hook + " on " + where + ": " + what);
}

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, name);
    // Objects and components draw from the same counter, so their numbers never coincide and can
    // be compared as age.
    object->creationOrder_ = nextCreationOrder_++;
    GameObject* raw = object.get();
    if (parent) {
        object->parent_ = parent;
        // Taken from the parent, so an object made under an inactive one is inactive too and
        // WakeTree passes it by.
        object->activeInHierarchy_ = parent->activeInHierarchy_;
        object->markedForDestroy_ = parent->markedForDestroy_;  // dies with its new parent
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return raw;
}

void World::Register(Component& c) {
    c.creationOrder_ = nextCreationOrder_++;
    // The stored index lets DestroyComponentNow clear the entry without a search. Every component
    // joins both passes at first; RunPass drops those whose hook is the default.
    c.registryIndex_ = components_.size();
    components_.push_back(&c);
    Join(updates_, c, &Component::updateSlot_);
    Join(lateUpdates_, c, &Component::lateUpdateSlot_);
}

void World::Join(Pass& pass, Component& c, size_t Component::*slot) {
    c.*slot = pass.entries.size();
    pass.entries.push_back(&c);
}

void World::Leave(Pass& pass, Component& c, size_t Component::*slot) {
    const size_t at = c.*slot;
    // The entry must still be this component: after an earlier Leave the slot is null, or holds
    // another component once the pass was compacted. That makes a second call harmless. The entry
    // is nulled, not erased, because RunPass may be walking the list.
    if (at < pass.entries.size() && pass.entries[at] == &c) {
        pass.entries[at] = nullptr;
        ++pass.nulls;
    }
}

void World::Compact(Pass& pass, size_t Component::*slot, bool always) {
    // Sweeping waits for at least 64 nulls that make up a quarter of the list: 100 nulls among 300
    // entries are swept (400 against 300), 100 among 500 are not. Entries move, so this must not
    // run while a pass is walking them.
    if (!always && (pass.nulls < 64 || pass.nulls * 4 < pass.entries.size())) return;
    std::erase(pass.entries, nullptr);
    for (size_t i = 0; i < pass.entries.size(); ++i) pass.entries[i]->*slot = i;
    pass.nulls = 0;
}

// May be called again at any time: a flag for each step, set before its hook runs, keeps Awake,
// OnEnable and the queuing of Start from repeating. Awake runs without a test that the object is
// active, so the caller has to make it.
void World::Activate(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Guard(&c, "Awake", [&] { c.Awake(); });
    }
    // Checked after Awake, which may have disabled or destroyed the component or deactivated its
    // object.
    if (c.enabled_ && !c.enableSent_ && c.object_->ActiveInHierarchy() && !c.destroyed_) {
        c.enableSent_ = true;
        Guard(&c, "OnEnable", [&] { c.OnEnable(); });
    }
    // A disabled component is queued as well; RunStarts sets it aside. startQueued_ stays true
    // while it waits, so a later activation takes the second branch.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    } else if (c.startWaiting_) {
        ReleaseStart(c);
    }
}

void World::ReleaseStart(Component& c) {
    if (!c.startWaiting_ || !c.IsActiveAndEnabled()) return;
    c.startWaiting_ = false;
    if (runningStarts_) {
        std::vector<StartEntry>& batch = *runningStarts_;
        const StartEntry entry{c.ExecutionOrder(), c.CreationOrder(), Handle<Component>(&c)};
        auto before = [](const StartEntry& a, const StartEntry& b) {
            return a.order != b.order ? a.order < b.order : a.creation < b.creation;
        };
        // With the pass at order 0, creation 10, a component of order 0 and creation 12 still has
        // its place ahead and is inserted there. One of creation 7 has missed its place and goes
        // to the next RunStarts. The search begins after the current entry, so runningStartAt_
        // keeps pointing at it.
        if (runningStartAt_ < batch.size() && before(batch[runningStartAt_], entry)) {
            batch.insert(std::upper_bound(batch.begin() + std::ptrdiff_t(runningStartAt_) + 1,
                                          batch.end(), entry, before),
                         entry);
            return;
        }
    }
    pendingStarts_.emplace_back(&c);
}

void World::WakeTree(GameObject& root) {
    if (!root.ActiveInHierarchy() || root.destroyed_ || root.markedForDestroy_) return;
    // Only what is there now: Awake may add components or children, which wake on their own.
    // Components are only ever appended before the frame's destroys, so the first `count` are
    // those.
    const size_t count = root.components_.size();
    // The second bound covers a hook that leaves the list shorter than it was.
    for (size_t i = 0; i < count && i < root.components_.size(); ++i)
        if (Component* c = root.components_[i].get(); !c->awoken_ || !c->enableSent_)
            Activate(*c);
    // Nested walks push above end and pop back to it: with two children here at 0 and 1, the first
    // child's own children start at 2. Indexes are used because the stack may reallocate as it
    // grows.
    const size_t base = PushChildren(root), end = walkStack_.size();
    // A child that a hook moved to another parent is skipped here.
    for (size_t i = base; i < end; ++i)
        if (GameObject* child = walkStack_[i]; child->parent_ == &root) WakeTree(*child);
    walkStack_.resize(base);
}

size_t World::PushChildren(const GameObject& object) {
    const size_t base = walkStack_.size();
    for (const auto& child : object.children_) walkStack_.push_back(child.get());
    return base;
}

void World::MarkSubtree(GameObject& object, bool underDestroyed) {
    bool marked = underDestroyed || object.destroyRequested_;
    // Components are told only when the mark really changes, but the walk goes on into the
    // children either way. A child destroyed in its own right stays marked when its parent's mark
    // is lifted.
    if (marked != object.markedForDestroy_) {
        object.markedForDestroy_ = marked;
        // Copied because the hooks may add components, which would upset a loop over the live
        // list.
        auto components = object.components_;
        for (auto& c : components) {
            if (c->destroyQueued_) continue;  // goes all the same, told once already
            if (marked) {
                Guard(c.get(), "OnMarkedForDestroy", [&] { c->OnMarkedForDestroy(); });
            } else {
                Guard(c.get(), "OnUnmarkedForDestroy", [&] { c->OnUnmarkedForDestroy(); });
                // It may have been activated while marked, which woke nothing.
                if (object.activeInHierarchy_) Activate(*c);
            }
        }
    }
    auto children = object.children_;
    for (auto& child : children)
        if (child->parent_ == &object) MarkSubtree(*child, marked);
}

void World::RefreshMark(GameObject& object) {
    bool underDestroyed = object.parent_ && object.parent_->markedForDestroy_;
    // When the mark already fits the new place, the subtree is not walked at all.
    if ((underDestroyed || object.destroyRequested_) != object.markedForDestroy_)
        MarkSubtree(object, underDestroyed);
}

void World::Destroy(GameObject* object) {
    // The request flag is set before any hook runs, so a hook that destroys the same object again
    // returns here and nothing is queued twice.
    if (!object || object->destroyed_ || object->destroyRequested_) return;
    // Queued for itself even when an ancestor is already marked: moved out from under that
    // ancestor before the frame ends, it still dies.
    object->destroyRequested_ = true;
    pendingDestroys_.emplace_back(object);
    RefreshMark(*object);
}

void World::Destroy(GameObject* object, double seconds) {
    if (!object || object->destroyed_) return;
    if (seconds <= 0) return Destroy(object);
    // Due in scaled time: at 10 seconds, a delay of 2.5 gives 12.5. The object is neither marked
    // nor told until ProcessDestroys finds it due.
    delayedDestroys_.push_back({Handle<GameObject>(object), time.scaledSinceStart + seconds});
}

void World::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    GameObject* owner = component->object_;
    for (auto& c : owner->components_)
        if (c.get() == component) {
            if (std::find(pendingComponentDestroys_.begin(), pendingComponentDestroys_.end(), c) ==
                pendingComponentDestroys_.end()) {
                // Set before the hook, so that MarkSubtree does not tell this component a second
                // time. Under an owner already marked, the component has had its call and gets
                // none here.
                component->destroyQueued_ = true;
                if (!owner->markedForDestroy_)
                    Guard(component, "OnMarkedForDestroy",
                          [&] { component->OnMarkedForDestroy(); });
                pendingComponentDestroys_.push_back(c);
            }
            return;
        }
}

void World::DestroyDetached(GameObject* object) {
    if (!object || object->destroyed_) return;
    // Marked first, so that leaving an inactive parent does not wake it on its way out.
    Destroy(object);
    object->Detach();
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // ProcessSceneLoad looks at the flag on roots alone, so it goes on whatever root the object
    // has at this moment.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    root->keepAlive_ = true;
}

GameObject* World::FindIn(const std::string& path, bool includeInactive) const {
    auto usable = [&](const GameObject& o) {
        return !o.destroyed_ && (includeInactive || o.ActiveInHierarchy());
    };
    if (path.find('/') == std::string::npos) {
        // Depth first over the roots in order.
        std::function<GameObject*(const GameObject&)> search = [&](const GameObject& o) -> GameObject* {
            // An object that is not usable is passed over, but its children are still searched;
            // the path walk below stops at such an object instead.
            if (usable(o) && o.name == path) return const_cast<GameObject*>(&o);
            for (const auto& child : o.children_)
                if (GameObject* found = search(*child)) return found;
            return nullptr;
        };
        for (const auto& root : roots_)
            if (GameObject* found = search(*root)) return found;
        return nullptr;
    }
    std::vector<std::string> parts;
    // A leading slash is optional: "/UI Root/Play" and "UI Root/Play" both give the parts "UI
    // Root" and "Play". A trailing slash adds an empty last part, which only an object with an
    // empty name matches.
    size_t start = path[0] == '/' ? 1 : 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    // Every branch whose names match, so that two siblings of one name do not hide the path.
    std::function<GameObject*(const GameObject&, size_t)> walk = [&](const GameObject& o,
                                                                      size_t i) -> GameObject* {
        if (!usable(o) || o.name != parts[i]) return nullptr;
        if (i + 1 == parts.size()) return const_cast<GameObject*>(&o);
        for (const auto& child : o.children_)
            if (GameObject* found = walk(*child, i + 1)) return found;
        return nullptr;
    };
    for (const auto& root : roots_)
        if (GameObject* found = walk(*root, 0)) return found;
    return nullptr;
}

GameObject* World::Find(const std::string& nameOrPath) const { return FindIn(nameOrPath, false); }

GameObject* World::FindIncludingInactive(const std::string& nameOrPath) const {
    return FindIn(nameOrPath, true);
}

void World::SendMessage(GameObject* object, const std::string& method, MessageArg arg) {
    if (!object || object->destroyed_) return;
    // The copy keeps the loop steady when a handler adds or removes components; the test below
    // skips one destroyed by an earlier handler.
    auto components = object->components_;
    for (auto& c : components) {
        if (c->destroyed_) continue;
        if (const MessageTable::Handler* handler = c->Messages().Find(method))
            Guard(c.get(), method.c_str(), [&] { (*handler)(*c, arg); });
    }
}

// Only the last name asked for before the load counts, and an empty one cancels a pending load.
void World::LoadScene(const std::string& name) { pendingScene_ = name; }

void World::RunStarts() {
    if (waitingStarts_.size() >= sweepWaitingAt_) {
        std::erase_if(waitingStarts_, [](const Handle<Component>& h) {
            return !h || !h->startWaiting_;
        });
        // The limit follows what is left: 100 still waiting puts the next sweep at 200, so the
        // cost of sweeping stays small per added entry.
        sweepWaitingAt_ = std::max<size_t>(64, waitingStarts_.size() * 2);
    }
    if (pendingStarts_.empty()) return;
    std::vector<StartEntry> batch;
    batch.reserve(pendingStarts_.size());
    for (auto& handle : pendingStarts_)
        if (Component* c = handle.Get()) batch.push_back({c->ExecutionOrder(), c->CreationOrder(), handle});
    // Emptied before any Start runs, so components queued by these hooks land in a fresh list for
    // the next RunStarts.
    pendingStarts_.clear();
    // Creation order, not the order of activation: an object made first and activated later
    // still starts first.
    std::sort(batch.begin(), batch.end(), [](const StartEntry& a, const StartEntry& b) {
        return a.order != b.order ? a.order < b.order : a.creation < b.creation;
    });
    runningStarts_ = &batch;
    // By index: a component released during the pass may be inserted after the current one.
    for (runningStartAt_ = 0; runningStartAt_ < batch.size(); ++runningStartAt_) {
        Component* c = batch[runningStartAt_].component.Get();
        // Destroyed by an earlier Start, or already started through another entry.
        if (!c || c->started_) continue;
        if (c->IsActiveAndEnabled()) {
            c->startQueued_ = false;
            // Set before the call, so a Start that throws is not tried again and the component
            // goes on to its updates.
            c->started_ = true;
            Guard(c, "Start", [&] { c->Start(); });
        } else if (!c->startWaiting_) {
            c->startWaiting_ = true;  // waits for its activation
            waitingStarts_.emplace_back(c);
        }
    }
    // The batch is local, so the pointer must not outlive this call; ReleaseStart reads it to tell
    // whether a pass is running.
    runningStarts_ = nullptr;
}

void World::RunPass(Pass& pass, size_t Component::*slot, bool Component::*usesDefault,
                    void (Component::*hook)(), const char* hookName) {
    Compact(pass, slot, false);
    // Fixed before the loop, as hooks may register components, which append to this list. The list
    // is read by index because appending may reallocate it.
    const size_t count = pass.entries.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = pass.entries[i];
        if (!c) continue;
        if (c->*usesDefault) {
            Leave(pass, *c, slot);
            continue;
        }
        // started_ keeps Update from running before Start. A disabled or inactive component keeps
        // its place and costs only this test.
        if (c->started_ && c->enabled_ && !c->destroyed_ && c->object_->activeInHierarchy_)
            Guard(c, hookName, [c, hook] { (c->*hook)(); });
    }
}

void World::RunUpdates() {
    RunPass(updates_, &Component::updateSlot_, &Component::defaultUpdate_, &Component::Update,
            "Update");
}

void World::RunScheduled() {
    scheduler.RunInvokes(time);
    scheduler.RunRoutines(time);
}

void World::RunLateUpdates() {
    RunPass(lateUpdates_, &Component::lateUpdateSlot_, &Component::defaultLateUpdate_,
            &Component::LateUpdate, "LateUpdate");
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    // Hooks come in pairs: OnDisable answers an OnEnable that was sent, and OnDestroy an Awake
    // that ran. A component that never woke goes silently.
    if (c.enableSent_) {
        c.enableSent_ = false;
        Guard(&c, "OnDisable", [&] { c.OnDisable(); });
    }
    if (c.awoken_) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
    // Set after both hooks, so during them the component does not count as destroyed yet.
    c.destroyed_ = true;
    ++c.routineEpoch_;
    scheduler.CancelInvokes(c);
    // Nulling the entry leaves all others in place, which the stored registry indexes and the type
    // indexes depend on.
    if (c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c) {
        components_[c.registryIndex_] = nullptr;
        ++nullComponents_;
    }
    Leave(updates_, c, &Component::updateSlot_);
    Leave(lateUpdates_, c, &Component::lateUpdateSlot_);
}

void World::CompactComponents() {
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    nullComponents_ = 0;
    // Tells IndexOf that its saved places no longer fit, so each type's index is rebuilt at its
    // next lookup.
    ++compactions_;
    Compact(updates_, &Component::updateSlot_, true);
    Compact(lateUpdates_, &Component::lateUpdateSlot_, true);
}

// The erase may drop the list's last reference, and the object is still written to afterwards, so
// the caller must hold one of its own, as DestroyNow does.
void World::Unlink(GameObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == &object) {
            siblings.erase(it);
            break;
        }
    object.parent_ = nullptr;
}

void World::DestroyNow(GameObject& object) {
    if (object.destroyed_) return;
    // Set before the hooks, so an object that OnDestroy creates under this one inherits the mark.
    object.markedForDestroy_ = true;
    std::shared_ptr<GameObject> keep = object.shared_from_this();
    // Components first, then children: a parent's OnDestroy still finds its parts.
    auto components = object.components_;
    for (auto& c : components) DestroyComponentNow(*c);
    // Taken after the component hooks, so children they added are included and those they moved
    // away are spared. A copy, because each child unlinks itself from the list as it goes.
    auto children = object.children_;
    for (auto& child : children) DestroyNow(*child);
    object.destroyed_ = true;
    Unlink(object);
    object.components_.clear();
}

void World::ProcessDestroys() {
    // The small margin lets a delay count as due when rounding leaves the clock a hair short of
    // it.
    for (auto& delayed : delayedDestroys_)
        if (GameObject* o = delayed.object.Get(); o && time.scaledSinceStart + Scheduler::kEpsilon >= delayed.due) {
            Destroy(o);
            delayed.object.Reset();
        }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.object == nullptr; });

    // OnDestroy may destroy more; loop until nothing is pending.
    while (!pendingDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // The queue is taken over whole, so requests made by the hooks below gather in an empty
        // one for the next round.
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (auto& c : components) {
            if (c->destroyed_) continue;
            GameObject* owner = c->object_;
            DestroyComponentNow(*c);
            // DestroyComponentNow leaves the component in its owner's list, so it is taken out
            // here; DestroyNow clears the whole list instead.
            std::erase(owner->components_, c);
        }
        auto objects = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (auto& handle : objects)
            if (GameObject* o = handle.Get()) DestroyNow(*o);
    }
    // Swept here, with the hooks done: 300 nulls among 1000 entries go (1200 against 1000), 300
    // among 1200 stay.
    if (nullComponents_ > 256 && nullComponents_ * 4 > components_.size()) CompactComponents();
}

void World::ProcessSceneLoad() {
    if (pendingScene_.empty()) return;
    // Taken out before any hook runs, so a LoadScene called during this load is kept for the next
    // ProcessSceneLoad.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    // Everything not kept alive goes before the new scene's objects wake.
    auto roots = roots_;
    for (auto& root : roots)
        if (!root->keepAlive_) {
            // The whole tree is marked and told before its first component is destroyed.
            MarkSubtree(*root, true);
            DestroyNow(*root);
        }
    // Finishes what the hooks above queued, and destroys still pending on objects that are kept
    // alive.
    ProcessDestroys();
    // Set before building, so objects that wake in the builder see the new name. It stays when the
    // build throws, as does whatever was built by then.
    sceneName_ = name;
    if (sceneBuilder) {
        try {
            sceneBuilder(*this, name);
        } catch (const std::exception& e) {
            Log::Error(std::string("Loading scene ") + name + " failed: " + e.what());
        }
    }
}

void World::SendApplicationPause(bool paused) {
    // Handles, because a hook may destroy a later target or register new components, which are not
    // told. Disabled components are told too, as long as they have woken on an active object.
    std::vector<Handle<Component>> targets(components_.begin(), components_.end());
    for (auto& h : targets)
        if (Component* c = h.Get(); c && c->awoken_ && c->object_->ActiveInHierarchy())
            Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    std::vector<Handle<Component>> targets(components_.begin(), components_.end());
    for (auto& h : targets)
        if (Component* c = h.Get(); c && c->awoken_ && c->object_->ActiveInHierarchy())
            Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

void World::Clear() {
    // A copy, since each DestroyNow removes its root from roots_.
    auto roots = roots_;
    for (auto& root : roots) {
        MarkSubtree(*root, true);
        DestroyNow(*root);
    }
    pendingDestroys_.clear();
    pendingComponentDestroys_.clear();
    pendingStarts_.clear();
    waitingStarts_.clear();
    delayedDestroys_.clear();
    // Unconditional, unlike the sweep in ProcessDestroys, so the null entries left by the
    // destroyed components go at once.
    CompactComponents();
}

}  // namespace vex
