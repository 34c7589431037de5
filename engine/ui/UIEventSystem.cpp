/*
 * Turns the pointer state of Input into press, drag and click calls on scene objects. Process
 * calls Press, Drag and Release in that order; Press stores the object, camera and drag target in
 * handles that the other two read, and Release clears them. Raycast picks the target by comparing
 * PickKeys, which rebuild the draw order for colliders. Message handlers can destroy objects or
 * change the scene, so handles are read again after a Send. ScreenPointOf goes the other way, from
 * an object to the point where a tap would land.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragTarget.h"
#include "engine/ui/UIPanel.h"

namespace vex {
namespace {

// How late an object is drawn, for picking the top-most hit; greater is later.
struct PickKey {
    int kind = 0;  // 1 widget, 0 sprite
    // INT_MIN puts an object with neither a drawable nor a panel below any sprite with a greater
    // sorting order, and one with just a panel below that panel's widgets.
    int first = INT_MIN;
    int second = INT_MIN;
    // Compared element by element, with a prefix smaller than its extension: a parent at {0, 2}
    // loses to its child at {0, 2, 1}, and that child loses to {0, 3}.
    std::vector<size_t> tree;  // sibling indices from the root list down

    bool operator<(const PickKey& o) const {
        if (kind != o.kind) return kind < o.kind;
        if (first != o.first) return first < o.first;
        if (second != o.second) return second < o.second;
        return tree < o.tree;
    }
};

// Leaves tree empty, since Raycast fills it in for the collider's object and not for the
// drawable's.
PickKey KeyOf(const DrawOrder& order) {
    PickKey key;
    key.kind = order.kind == DrawKind::Widget ? 1 : 0;
    key.first = order.kind == DrawKind::Widget ? order.panelDepth : order.sortingOrder;
    key.second = order.kind == DrawKind::Widget ? order.widgetDepth : 0;
    return key;
}

bool Draws(const Drawable& d) {
    return d.IsActiveAndEnabled();
}

// The drawables' order that decides where a collider's object stands.
PickKey OrderKey(const GameObject& object) {
    // The object's own first active drawable settles the order, even when a child draws later.
    for (Drawable* d : object.GetComponents<Drawable>())
        if (Draws(*d)) return KeyOf(d->Order());
    std::optional<PickKey> best;
    for (Drawable* d : object.GetComponentsInChildren<Drawable>()) {
        if (!Draws(*d)) continue;
        PickKey k = KeyOf(d->Order());
        if (!best || *best < k) best = k;
    }
    if (best) return *best;
    PickKey key;
    if (const UIPanel* panel = UIPanel::Find(&object)) {
        key.kind = 1;
        key.first = panel->depth;
    }
    return key;
}

std::vector<size_t> TreePath(const GameObject& object) {
    std::vector<size_t> path;
    const GameObject* o = &object;
    for (; o->Parent(); o = o->Parent()) path.push_back(static_cast<size_t>(o->SiblingIndex()));
    const auto& roots = o->GetWorld().Roots();
    size_t rootIndex = 0;
    for (; rootIndex < roots.size(); ++rootIndex)
        if (roots[rootIndex].get() == o) break;
    path.push_back(rootIndex);
    std::reverse(path.begin(), path.end());
    return path;
}

bool Usable(const GameObject* o) {
    return o && !o->IsDestroyed() && !o->IsMarkedForDestroy() && o->ActiveInHierarchy();
}

UIButton* ButtonFor(GameObject* object) {
    return object ? object->GetComponentInParent<UIButton>() : nullptr;
}

}  // namespace

UIEventSystem& UIEventSystem::Install(Engine& engine) {
    // A repeat call returns the module already installed, so the phase callback is not added again
    // and Process does not run twice a frame.
    if (UIEventSystem* existing = engine.GetModule<UIEventSystem>()) return *existing;
    UIEventSystem* system = engine.AddModule(std::make_unique<UIEventSystem>(engine));
    engine.AddPhase(Engine::Phase::Physics, [system] { system->Process(); });
    engine.screenPointOf = [system](GameObject& o) { return system->ScreenPointOf(o); };
    return *system;
}

UIEventSystem* UIEventSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetModule<UIEventSystem>() : nullptr;
}

// Both axes use one factor, so pixels stay square: the screen centre maps to (0, 0), the top edge
// y = 0 to 1 and the bottom edge to -1. DefaultWorldToDesign is the inverse and must change with
// it.
Vec2 UIEventSystem::DefaultDesignToWorld(Vec2 design) {
    return {(design.x - Screen::DesignWidth * 0.5f) * (2.0f / Screen::DesignHeight),
            (Screen::DesignHeight * 0.5f - design.y) * (2.0f / Screen::DesignHeight)};
}

Vec2 UIEventSystem::DefaultWorldToDesign(Vec2 world) {
    return {world.x * (Screen::DesignHeight * 0.5f) + Screen::DesignWidth * 0.5f,
            Screen::DesignHeight * 0.5f - world.y * (Screen::DesignHeight * 0.5f)};
}

std::vector<const Camera*> UIEventSystem::EventCameras() const {
    std::vector<const Camera*> out;
    for (Camera* c : engine_.world.FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled() && c->Sees(Layers::UI)) out.push_back(c);
    // Highest depth first; among equals the later created (drawn over the earlier).
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth > b->depth;
        return a->CreationOrder() > b->CreationOrder();
    });
    return out;
}

Vec2 UIEventSystem::ToWorld(const Camera* camera, Vec2 design) const {
    return camera ? camera->ScreenToWorldPoint(design).xy() : DefaultDesignToWorld(design);
}

std::optional<UIEventSystem::Hit> UIEventSystem::Raycast(Vec2 design) const {
    auto pick = [&](const Camera* camera) -> std::optional<Hit> {
        Vec2 world = ToWorld(camera, design);
        std::optional<Hit> best;
        PickKey bestKey;
        for (const RaycastHit2D& h : Physics2D::RaycastAll(world, {0, 0})) {
            GameObject* o = h.object;
            if (!Usable(o)) continue;
            if (camera && !camera->Sees(o->layer)) continue;
            if (const UIPanel* panel = UIPanel::Find(o); panel && !panel->IsVisible(world))
                continue;
            PickKey key = OrderKey(*o);
            key.tree = TreePath(*o);
            // A tie keeps the earlier hit, which is what two colliders on one object give, as
            // their keys are equal.
            if (!best || bestKey < key) {
                best = Hit{o, camera, world};
                bestKey = std::move(key);
            }
        }
        return best;
    };
    std::vector<const Camera*> cameras = EventCameras();
    if (cameras.empty()) return pick(nullptr);
    for (const Camera* camera : cameras) {
        if (!camera->ViewportContains(design)) continue;
        // A camera with no usable hit lets the next lower one try.
        if (auto hit = pick(camera)) return hit;
    }
    return std::nullopt;
}

Vec2 UIEventSystem::PointerWorld() const {
    Vec2 design = Input::PointerPosition();
    // Keeps a drag in the mapping it began with, even when the pointer moves over another camera's
    // viewport.
    if (const Camera* c = pressCamera_.Get()) return ToWorld(c, design);
    std::vector<const Camera*> cameras = EventCameras();
    return ToWorld(cameras.empty() ? nullptr : cameras.front(), design);
}

void UIEventSystem::Send(GameObject* object, const std::string& message,
                         std::optional<float> number) {
    if (!Usable(object)) return;
    MessageArg arg;
    arg.number = number;
    Handle<GameObject> target(object);
    // The button is looked up before the first message, whose handlers may reparent or destroy
    // objects; its handle is tested again before the second.
    UIButton* button = ButtonFor(object);
    Handle<GameObject> buttonObject(button ? button->gameObject() : nullptr);
    engine_.world.SendMessage(object, message, arg);
    if (buttonObject && buttonObject.Get() != target.Get())
        engine_.world.SendMessage(buttonObject.Get(), message, arg);
}

void UIEventSystem::Press(Vec2 design) {
    std::optional<Hit> hit = Raycast(design);
    // State is stored before OnPress goes out, so a handler that calls Pressed sees this press. A
    // miss stores empty handles and so drops what an earlier press left.
    pressed_ = Handle<GameObject>(hit ? hit->object : nullptr);
    pressCamera_ = Handle<Camera>(hit ? const_cast<Camera*>(hit->camera) : nullptr);
    pressPoint_ = design;
    travelled_ = 0;
    dragTarget_.Reset();
    if (!hit) return;
    // A drag target on the hit object wins over one on its ancestors, so a slider within a scroll
    // view takes the drag.
    for (GameObject* o = hit->object; o; o = o->Parent()) {
        Component* found = nullptr;
        for (const auto& c : o->Components())
            if (!c->IsDestroyed() && c->IsActiveAndEnabled() &&
                dynamic_cast<UIDragTarget*>(c.get())) {
                found = c.get();
                break;
            }
        if (found) {
            dragTarget_ = Handle<Component>(found);
            break;
        }
    }
    Send(hit->object, "OnPress", 1.0f);
    if (auto* drag = dynamic_cast<UIDragTarget*>(dragTarget_.Get())) drag->OnDragStart(hit->world);
}

void UIEventSystem::Drag(Vec2 design) {
    // Keeps the largest distance, not the current one: a pointer that goes 15 px out and returns
    // to 2 px still has 15, which exceeds the default clickThreshold of 10.
    travelled_ = std::max(travelled_, (design - pressPoint_).Length());
    if (auto* drag = dynamic_cast<UIDragTarget*>(dragTarget_.Get()))
        drag->OnDragMove(PointerWorld());
}

void UIEventSystem::Release(Vec2 design) {
    // The members are cleared first, so handlers called from here find Pressed empty, while the
    // local handles carry the release through.
    Handle<GameObject> pressed = pressed_;
    Handle<Component> dragTarget = dragTarget_;
    pressed_.Reset();
    dragTarget_.Reset();
    auto* drag = dynamic_cast<UIDragTarget*>(dragTarget.Get());
    bool dragged = drag && drag->CancelsClick() && travelled_ > clickThreshold;
    if (drag) drag->OnDragEnd();
    // Reset after OnDragEnd, so that PointerWorld still uses the press camera within it.
    pressCamera_.Reset();
    if (!pressed) return;
    Send(pressed.Get(), "OnPress", 0.0f);
    if (dragged || !pressed) return;
    // Cast again after the OnPress handlers, which may have moved or closed things. The top-most
    // object must be the very one pressed, so sliding to another collider of the same button gives
    // no click.
    std::optional<Hit> hit = Raycast(design);
    if (!hit || hit->object != pressed.Get()) return;
    // A disabled button still got OnPress above; just the click is held back.
    if (UIButton* button = ButtonFor(pressed.Get()); button && !button->IsEnabled()) return;
    Send(pressed.Get(), "OnClick", std::nullopt);
}

void UIEventSystem::Process() {
    Vec2 p = Input::PointerPosition();
    bool held = Input::PointerHeld();
    // Edges from the held state too: input fed before a frame starts (the driver, tests) has
    // its this-frame edges cleared when the frame begins, but the held state survives.
    bool down = Input::PointerDown() || (held && !wasHeld_);
    bool up = Input::PointerUp() || (!held && wasHeld_);
    wasHeld_ = held;
    if (down) Press(p);
    // A press and release within one frame run all three calls. Drag comes before Release, so the
    // final movement counts towards the click threshold.
    if ((held || up) && (pressed_ || dragTarget_)) Drag(p);
    if (up) Release(p);
}

std::optional<Vec2> UIEventSystem::ScreenPointOf(GameObject& object) const {
    Collider2D* collider = nullptr;
    for (Collider2D* c : object.GetComponentsInChildren<Collider2D>())
        if (c->IsActiveAndEnabled()) {
            collider = c;
            break;
        }
    if (!collider) return std::nullopt;
    Vec2 world = collider->WorldCenter();
    int layer = collider->gameObject()->layer;
    const Camera* best = nullptr;
    for (Camera* c : engine_.world.FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled() && c->Sees(layer) && (!best || c->depth > best->depth))
            best = c;
    // Without any camera the default mapping applies; with cameras of which none draws the layer,
    // there is no point to tap.
    bool anyCamera = !engine_.world.FindObjectsOfType<Camera>().empty();
    if (!best && anyCamera) return std::nullopt;
    Vec2 design = best ? best->WorldToScreenPoint(Vec3(world)) : DefaultWorldToDesign(world);
    if (best && !best->ViewportContains(design)) return std::nullopt;
    if (design.x < 0 || design.y < 0 || design.x > Screen::DesignWidth ||
        design.y > Screen::DesignHeight)
        return std::nullopt;
    return design;
}

}  // namespace vex
