/*
 * Polls the pointer once a frame and turns it into two kinds of notice: messages sent by name to
 * the objects under it, and callbacks registered with the dispatcher. Update first runs
 * CheckTouch, which sends the message of each touch kind and then runs that kind's callbacks, and
 * afterwards refreshes the stored world position. Every message makes its own hit test through up
 * to three cameras, which come from static functions set elsewhere. Callbacks are compared by
 * owner and operation, so a caller can remove one with a newly built equal value instead of
 * keeping the first.
 */
#include "foundation/shell/TouchController.h"
#include "foundation/hub/HubSlot.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "foundation/hub/Master.h"

// Static, so one set of sources serves every dispatcher. Until assigned they are empty functions,
// which Get turns into no camera.
std::function<vex::Camera*()> TouchController::CameraSources::gameplay;
std::function<vex::Camera*()> TouchController::CameraSources::uiGameplay;
std::function<vex::Camera*()> TouchController::CameraSources::uiMenu;

vex::Camera* TouchController::CameraSources::Get(const std::function<vex::Camera*()>& source) {
    if (!source) return nullptr;
    vex::Camera* camera = source();
    return camera && !camera->IsDestroyed() ? camera : nullptr;
}

// --- TouchEvent ---

TouchController::TouchEvent TouchController::TouchEvent::Named(vex::Component* owner,
                                                               std::string operation,
                                                               std::function<void()> action) {
    // The flag is stored beside the weak pointer because lock() gives none both for an owner that
    // died and for one that was never given. Only the first case must silence the callback.
    TouchEvent e;
    if (owner) e.owner_ = vex::Handle<vex::Component>(owner).Weak();
    e.hasOwner_ = owner != nullptr;
    e.operation_ = std::move(operation);
    e.action_ = std::move(action);
    return e;
}

// The action takes no part, since std::function objects cannot be compared. Two ownerless
// callbacks with the same operation are therefore equal: after Named(nullptr, "x", f), adding
// Named(nullptr, "x", g) changes nothing.
bool TouchController::TouchEvent::operator==(const TouchEvent& other) const {
    if (hasOwner_ != other.hasOwner_ || operation_ != other.operation_) return false;
    // Same control block: the same owner, even after it died (an address could be reused).
    return !owner_.owner_before(other.owner_) && !other.owner_.owner_before(owner_);
}

// The shared pointer is released on return, so the result does not keep the owner alive. Use it at
// once and do not store it.
vex::Component* TouchController::TouchEvent::Owner() const {
    if (!hasOwner_) return nullptr;
    std::shared_ptr<vex::Component> owner = owner_.lock();
    return owner && !owner->IsDestroyed() ? owner.get() : nullptr;
}

bool TouchController::TouchEvent::IsLive() const {
    if (!action_) return false;
    return !hasOwner_ || Owner() != nullptr;
}

void TouchController::TouchEvent::Run() const {
    if (IsLive()) action_();
}

// --- TouchController ---

void TouchController::Awake() {
    HubSlot::Claim(Master::Touch, this, HubSlot::Rule::SceneCopyStays);
}

void TouchController::Update() {
    CheckTouch();
    GetMousePosition();
}

void TouchController::OnDestroy() {
    touchInEvents.clear();
    touchUpEvents.clear();
    touchingEvents.clear();
    listGameObjectsAtMousePosition.clear();
}

// A value cast from outside the enumeration, such as 3, reaches the final return; callers must
// check for nullptr.
std::vector<TouchController::TouchEvent>* TouchController::ListOf(TouchType type) {
    switch (type) {
        case TouchType::TouchIn:
            return &touchInEvents;
        case TouchType::TouchUp:
            return &touchUpEvents;
        case TouchType::Touching:
            return &touchingEvents;
    }
    return nullptr;
}

const std::vector<TouchController::TouchEvent>* TouchController::ListOf(TouchType type) const {
    return const_cast<TouchController*>(this)->ListOf(type);
}

void TouchController::AddTouchEvent(TouchType type, TouchEvent callback) {
    std::vector<TouchEvent>* list = ListOf(type);
    if (!list) return;
    // An equal entry keeps its place and its first action; the new action is dropped. To replace
    // an action, remove the callback first.
    if (std::find(list->begin(), list->end(), callback) != list->end()) return;
    list->push_back(std::move(callback));
}

void TouchController::RemoveTouchEvent(TouchType type, const TouchEvent& callback) {
    std::vector<TouchEvent>* list = ListOf(type);
    if (!list) return;
    // Adding refuses equals, so there is at most one match to erase.
    auto it = std::find(list->begin(), list->end(), callback);
    if (it != list->end()) list->erase(it);
}

void TouchController::RemoveTouchEventFromHub(TouchType type, const TouchEvent& callback) {
    if (TouchController* touch = Master::Touch.Get()) touch->RemoveTouchEvent(type, callback);
}

size_t TouchController::TouchEventCount(TouchType type) const {
    const std::vector<TouchEvent>* list = ListOf(type);
    return list ? list->size() : 0;
}

// The three checks are independent. In a frame where the pointer reads as both held and down,
// "OnTouching" goes out before "OnTouchIn".
void TouchController::CheckTouch() {
    isTouching = vex::Input::PointerHeld();
    if (isTouching) {
        SendTouchMessage("OnTouching");
        InvokeTouchEvents(TouchType::Touching);
    }
    if (vex::Input::PointerDown()) {
        SendTouchMessage("OnTouchIn");
        InvokeTouchEvents(TouchType::TouchIn);
    }
    if (vex::Input::PointerUp()) {
        SendTouchMessage("OnTouchUp");
        InvokeTouchEvents(TouchType::TouchUp);
    }
}

void TouchController::SendTouchMessage(const std::string& name) {
    GetGameObjectAtMousePosition();
    // A copy: receivers may run a hit test of their own, which rebuilds the list.
    const std::vector<vex::Handle<vex::GameObject>> hits = listGameObjectsAtMousePosition;
    // The whole list is searched before anything is sent, so a blocker stops objects hit before it
    // too. With hits Coin, BlockTouch, the coin gets nothing unless it carries the exempt tag.
    bool blocked = false;
    for (const auto& hit : hits) {
        vex::GameObject* object = hit.Get();
        if (object && object->ActiveSelf() &&
            object->name.find(BlockTouchName) != std::string::npos) {
            blocked = true;
            break;
        }
    }
    vex::World& world = gameObject()->GetWorld();
    for (const auto& hit : hits) {
        // An earlier receiver may have destroyed a later object of the list: it gets nothing.
        vex::GameObject* object = hit.Get();
        if (!object || object->IsMarkedForDestroy()) continue;
        if (blocked && object->tag != CanNotBeBlockTouchTag) continue;
        world.SendMessage(object, name);
    }
}

void TouchController::InvokeTouchEvents(TouchType type) {
    std::vector<TouchEvent>* list = ListOf(type);
    if (!list) return;
    // Callbacks whose owners are gone are dropped before the run.
    list->erase(
        std::remove_if(list->begin(), list->end(), [](const TouchEvent& e) { return !e.IsLive(); }),
        list->end());
    const std::vector<TouchEvent> snapshot = *list;
    for (const TouchEvent& callback : snapshot) {
        // Looked up in the live list, because the snapshot still holds callbacks that an earlier
        // one in this run removed.
        if (std::find(list->begin(), list->end(), callback) == list->end()) continue;
        // Needed again after the clean-up above: an earlier callback may have destroyed this one's
        // owner while its entry stayed in the list.
        if (!callback.IsLive()) continue;
        vex::Component* guardOwner = callback.Owner() ? callback.Owner() : this;
        vex::World::Guard(guardOwner, "touch callback", [&] { callback.Run(); });
        // The callback may have destroyed this dispatcher's object; its lists are still here
        // until the end of the frame, so the run goes on.
    }
}

const std::vector<vex::Handle<vex::GameObject>>& TouchController::GetGameObjectAtMousePosition() {
    listGameObjectsAtMousePosition.clear();
    const vex::Vec2 pointer = vex::Input::PointerPosition();
    vex::Camera* cameras[] = {CameraSources::Get(CameraSources::gameplay),
                              CameraSources::Get(CameraSources::uiGameplay),
                              CameraSources::Get(CameraSources::uiMenu)};
    for (vex::Camera* camera : cameras) {
        if (!camera) continue;
        const vex::Ray ray = camera->ScreenPointToRay(pointer);
        // Only x and y go to the 2D physics. A ray straight along z becomes direction (0, 0),
        // which leaves just the point under the pointer.
        const vex::Vec2 direction{ray.direction.x, ray.direction.y};
        for (const vex::RaycastHit2D& hit :
             vex::Physics2D::RaycastAll(ray.origin.xy(), direction)) {
            if (!hit.object) continue;
            vex::Handle<vex::GameObject> handle(hit.object);
            // An object seen by several cameras keeps the place its first camera gave it: hits A,
            // B from one and B, C from the next give A, B, C.
            if (std::find(listGameObjectsAtMousePosition.begin(),
                          listGameObjectsAtMousePosition.end(),
                          handle) == listGameObjectsAtMousePosition.end())
                listGameObjectsAtMousePosition.push_back(handle);
        }
    }
    return listGameObjectsAtMousePosition;
}

void TouchController::GetMousePosition() {
    vex::Camera* camera = CameraSources::Get(CameraSources::gameplay);
    if (!camera) return;
    mousePositionGameplay = camera->ScreenToWorldPoint(vex::Input::PointerPosition(), 0);
}
