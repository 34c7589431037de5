/*
 * Prepares a scene's interface and runs its dialogs and door transitions. Awake finds the UI root,
 * its camera and five anchors, and readies the dialog root before it calls the AssignObject and
 * OnAwake hooks. ShowDialog builds a dialog below that root, adds it to a stack and slides it from
 * an anchor to the centre; CloseDialog slides it out and takes it off the stack only when the
 * movement ends. The stack and its root, blocker, dim panel and camera are static, so all
 * controllers share them until ResetDialogStack forgets them.
 */
#include "foundation/shell/UIController.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/Transition.h"

vex::Handle<vex::Camera> UIController::DialogStack::dialogCamera;
vex::Handle<vex::GameObject> UIController::DialogStack::dialogRoot;
vex::Handle<vex::GameObject> UIController::DialogStack::blackPanel;
vex::Handle<vex::GameObject> UIController::DialogStack::blockTouch;
std::vector<vex::Handle<vex::GameObject>> UIController::DialogStack::openDialogs;

namespace {

using Stack = UIController::DialogStack;

// Entry i fills pos[i], so this order must agree with the PosLeft to PosCenter indices passed to
// Anchor. Otherwise dialogs would enter from and leave to the wrong sides.
const char* const kAnchorNames[5] = {"Pos_Left", "Pos_Top", "Pos_Right", "Pos_Bottom",
                                     "Pos_Center"};

void SetActive(const vex::Handle<vex::GameObject>& object, bool active) {
    if (vex::GameObject* o = object.Get()) o->SetActive(active);
}

bool IsActiveSelf(const vex::Handle<vex::GameObject>& object) {
    vex::GameObject* o = object.Get();
    return o && o->ActiveSelf();
}

void SetDepth(vex::GameObject* dialog, int depth) {
    if (!dialog) return;
    if (auto* panel = dialog->GetComponent<vex::UIPanel>()) panel->depth = depth;
}

// A dialog without a panel reads as 0. Putting that value back does no harm, since SetDepth
// ignores such a dialog.
int DepthOf(vex::GameObject* dialog) {
    auto* panel = dialog ? dialog->GetComponent<vex::UIPanel>() : nullptr;
    return panel ? panel->depth : 0;
}

// Unlike SetDepth, this needs a dialog that is not null.
void SetPanelAlpha(vex::GameObject* dialog, float alpha) {
    if (auto* panel = dialog->GetComponent<vex::UIPanel>()) panel->alpha = alpha;
}

// Dialogs whose scene went away without closing them (a rule break elsewhere) leave dead
// handles; they are not dialogs any more.
void PruneDead() {
    // remove_if keeps the order of the remaining handles, so the list still runs from oldest to
    // youngest.
    auto& list = Stack::openDialogs;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& h) { return h == nullptr; }),
               list.end());
}

vex::Camera* CameraBelow(vex::GameObject* root) {
    vex::GameObject* object = root ? Master::GetChildByName(root, "Camera") : nullptr;
    return object ? object->GetComponent<vex::Camera>() : nullptr;
}

}  // namespace

// Drops the handles without destroying the objects. Until an Awake fills the dialog root again,
// ShowDialog logs an error and returns nullptr.
void UIController::ResetDialogStack() {
    Stack::dialogCamera = nullptr;
    Stack::dialogRoot = nullptr;
    Stack::blackPanel = nullptr;
    Stack::blockTouch = nullptr;
    Stack::openDialogs.clear();
}

// A bad index and a missing anchor both give nullptr; the dialog code then falls back to the
// dialog's own position.
vex::GameObject* UIController::Anchor(int index) const {
    return index >= 0 && index < 5 ? pos[static_cast<size_t>(index)].Get() : nullptr;
}

void UIController::Awake() {
    vex::World& world = gameObject()->GetWorld();
    vex::GameObject* root = world.Find("UI Root");
    uiRoot = root;
    // A missing root is logged but does not stop the set-up: the camera and the anchors stay
    // empty, and the dialog root is still prepared.
    if (!root) {
        vex::Log::Error("UIController on " + gameObject()->Path() +
                        ": the scene has no active \"UI Root\"");
    } else {
        camera = CameraBelow(root);
        if (camera == nullptr)
            vex::Log::Error("UIController: \"UI Root\" has no descendant \"Camera\" with a camera");
    }
    transitionTemplate = Master::GetGameObjectInPrefabs("UI/Transition");

    // Must come before the anchor loop, which may find its anchors in this copy. A "PosUI" the
    // scene already has is kept as it is.
    if (root && !Master::GetChildByName(root, "PosUI")) {
        if (auto posTemplate = Master::GetGameObjectInPrefabs("PosUI")) {
            vex::GameObject* anchors = vex::UITools::AddChild(root, posTemplate);
            // Gives the copy the name the check above looks for, so a further controller waking
            // under this root does not add a second set.
            anchors->name = "PosUI";
        } else {
            vex::Log::Error("UIController: no template Prefabs/PosUI and no \"PosUI\" in the scene");
        }
    }
    for (size_t i = 0; i < pos.size(); ++i) {
        pos[i] = root ? Master::GetChildByName(root, kAnchorNames[i]) : nullptr;
        if (root && pos[i] == nullptr)
            vex::Log::Error(std::string("UIController: no anchor \"") + kAnchorNames[i] +
                            "\" under \"UI Root\"");
    }

    if (vex::GameObject* existing = world.Find("Dialog Root")) {
        Stack::dialogRoot = existing;
    } else if (auto rootTemplate = Master::GetGameObjectInPrefabs("UI/Dialogs/Dialog Root")) {
        vex::GameObject* made = vex::Instantiate(world, rootTemplate);
        made->transform.SetLocalPosition({0, 0, 0});
        made->transform.SetLocalRotation(0);
        Stack::dialogRoot = made;
    } else {
        vex::Log::Error("UIController: no template Prefabs/UI/Dialogs/Dialog Root");
    }
    if (vex::GameObject* dialogs = Stack::dialogRoot.Get()) {
        Stack::blackPanel = Master::GetChildByName(dialogs, "Blackpanel");
        Stack::blockTouch = Master::GetChildByName(dialogs, "BlockTouch");
        Stack::dialogCamera = CameraBelow(dialogs);
        // Hidden while no dialog is open: ShowDialog turns it on, and CloseDialog turns it off
        // again after the last one.
        dialogs->SetActive(false);
    }

    // The hooks come last so that they can already use the camera, the anchors and the dialog
    // root.
    AssignObject();
    OnAwake();
}

void UIController::Start() { OnStart(); }
void UIController::Update() { OnUpdate(); }
void UIController::LateUpdate() { OnLateUpdate(); }

void UIController::OnDestroy() {
    CancelInvoke();
    StopAllRoutines();
}

::Transition* UIController::Transition(std::function<void()> onHalf,
                                       std::function<void()> onComplete, float time, float wait) {
    vex::World& world = gameObject()->GetWorld();
    // A second request while the doors move (a double tap on a level button) would run the
    // half-way action, and so the scene load, twice.
    if (::Transition* running = world.FindObjectOfType<::Transition>()) {
        (void)running;
        vex::Log::Warning("Transition requested while one is running; ignored");
        // Neither action of a refused request is kept or run later, so a caller that depends on
        // them must check for nullptr.
        return nullptr;
    }
    if (!transitionTemplate) {
        vex::Log::Error("Transition: no template Prefabs/UI/Transition");
        return nullptr;
    }
    vex::GameObject* object = vex::Instantiate(world, transitionTemplate);
    object->transform.SetLocalPosition({0, 0, 0});
    object->transform.SetLocalRotation(0);
    auto* transition = object->GetComponent<::Transition>();
    if (!transition) {
        vex::Log::Error("Transition: Prefabs/UI/Transition has no Transition component");
        world.Destroy(object);
        return nullptr;
    }
    transition->doTransition(std::move(onHalf), std::move(onComplete), time, wait);
    return transition;
}

// Works in a fixed order: find the template, note the current state, change root, blocker, panel
// and depths, build the dialog, open it, then stack it and start its movement. A failure after the
// state was changed goes through restore. The result is nullptr on failure and also when the
// dialog is destroyed during its own OnOpen.
DialogController* UIController::ShowDialog(const std::string& name, float time,
                                           DialogOptions options) {
    const std::string path = "UI/Dialogs/" + name;
    vex::GameObject* root = Stack::dialogRoot.Get();
    if (!root) {
        vex::Log::Error("ShowDialog " + name + ": this scene has no dialog root");
        return nullptr;
    }
    // A missing or malformed template must leave the stack, root, blocker and dim panel as
    // they were, so everything that can fail is tried before any of them changes.
    std::shared_ptr<const vex::Template> tmpl;
    try {
        tmpl = Master::GetGameObjectInPrefabs(path);
    } catch (const std::exception& e) {
        vex::Log::Error("ShowDialog " + name + ": " + e.what());
        return nullptr;
    }
    if (!tmpl) {
        vex::Log::Error("ShowDialog " + name + ": no template Prefabs/" + path);
        return nullptr;
    }
    // Done before the depths are saved, because restore matches saved depths to open dialogs by
    // index.
    PruneDead();

    struct Saved {
        bool root, blocker, dim;
        std::vector<int> depths;
    } saved{IsActiveSelf(Stack::dialogRoot), IsActiveSelf(Stack::blockTouch),
            IsActiveSelf(Stack::blackPanel), {}};
    for (const auto& d : Stack::openDialogs) saved.depths.push_back(DepthOf(d.Get()));
    // Holds a reference to the local state, so it must not outlive this call.
    auto restore = [&saved] {
        SetActive(Stack::dialogRoot, saved.root);
        SetActive(Stack::blockTouch, saved.blocker);
        SetActive(Stack::blackPanel, saved.dim);
        for (size_t i = 0; i < Stack::openDialogs.size() && i < saved.depths.size(); ++i)
            SetDepth(Stack::openDialogs[i].Get(), saved.depths[i]);
    };

    root->SetActive(true);
    // One blocker and one dim panel serve the whole stack, so the newest dialog's options replace
    // the setting of the one before.
    SetActive(Stack::blockTouch, options.useBlocker);
    SetActive(Stack::blackPanel, options.useDimPanel);
    // Lowers the dialogs already open, each to a depth of its own: with two open they get
    // kLoweredDepth and kLoweredDepth - 1. The new dialog does not exist yet and keeps its
    // template's depth.
    for (size_t i = 0; i < Stack::openDialogs.size(); ++i)
        SetDepth(Stack::openDialogs[i].Get(), kLoweredDepth - static_cast<int>(i));

    vex::GameObject* dialog = nullptr;
    try {
        dialog = vex::UITools::AddChild(root, tmpl);
    } catch (const std::exception& e) {
        vex::Log::Error("ShowDialog " + name + ": " + e.what());
        restore();
        return nullptr;
    }
    auto* controller = dialog->GetComponent<DialogController>();
    if (!controller) {
        vex::Log::Error("ShowDialog " + name + ": Prefabs/" + path + " has no DialogController");
        vex::UITools::Destroy(dialog);
        restore();
        return nullptr;
    }
    // OnOpen may destroy the dialog, which the raw pointers could not show. The handles reveal it
    // here and in the completion callback later.
    vex::Handle<vex::GameObject> dialogHandle(dialog);
    vex::Handle<DialogController> controllerHandle(controller);

    // The dialog is not in openDialogs yet while this runs, so code called from it sees only the
    // older ones. A dialog destroyed here is never stacked.
    controller->OnOpen(options.args, std::move(options.onClose));
    if (dialogHandle == nullptr) return nullptr;

    SetPanelAlpha(dialog, 0);
    vex::Tween::AlphaTo(dialog, 1, time).SetRealTime();

    Stack::openDialogs.push_back(dialogHandle);

    // The value of options.from serves directly as an anchor index, so its enumeration must follow
    // the order of kAnchorNames.
    vex::GameObject* start = Anchor(static_cast<int>(options.from));
    vex::GameObject* center = Anchor(PosCenter);
    if (start) dialog->transform.SetPosition(start->transform.Position());
    // Read after the jump to the start anchor. Without a centre anchor the target is where the
    // dialog now stands, yet the tween still runs, since its completion is what calls
    // OnShowComplete.
    vex::Vec3 target = center ? center->transform.Position() : dialog->transform.Position();
    vex::Tween::MoveTo(dialog, target, time)
        .SetRealTime()
        .SetOnComplete([controllerHandle, onShown = std::move(options.onShown)] {
            DialogController* c = controllerHandle.Get();
            if (!c) return;
            c->OnShowComplete();
            if (onShown) onShown();
        });
    return controller;
}

// Only starts the closing. The dialog stays in openDialogs until the movement ends, `time` seconds
// later; onClosed runs then, while the dialog object still exists. If the object is destroyed in
// the meantime, onClosed does not run.
void UIController::CloseDialog(vex::GameObject* dialog, float time, std::function<void()> onClosed,
                               DialogController::HideTo to, bool unusedA, bool unusedB,
                               bool unusedC) {
    (void)unusedA;
    (void)unusedB;
    (void)unusedC;
    if (!dialog) {
        vex::Log::Warning("CloseDialog: no dialog");
        return;
    }
    // The flag lets one close through, so a double tap cannot run onClosed twice. An object
    // without a DialogController has no flag and is not checked.
    if (auto* controller = dialog->GetComponent<DialogController>()) {
        if (controller->isClosing_) {
            vex::Log::Warning("CloseDialog " + dialog->name + ": already closing; ignored");
            return;
        }
        controller->isClosing_ = true;
    }

    int anchor = PosTop;
    switch (to) {
        case DialogController::HideTo::ToLeft: anchor = PosLeft; break;
        case DialogController::HideTo::ToRight: anchor = PosRight; break;
        case DialogController::HideTo::ToBottom: anchor = PosBottom; break;
        default: anchor = PosTop; break;
    }
    vex::GameObject* targetAnchor = Anchor(anchor);
    // Without the anchor the dialog fades out where it stands, and the tween still brings the
    // completion.
    vex::Vec3 target = targetAnchor ? targetAnchor->transform.Position() : dialog->transform.Position();

    SetPanelAlpha(dialog, 1);
    vex::Tween::AlphaTo(dialog, 0, time).SetRealTime();
    vex::Handle<vex::GameObject> handle(dialog);
    vex::Tween::MoveTo(dialog, target, time)
        .SetRealTime()
        .SetOnComplete([handle, onClosed = std::move(onClosed)] {
            vex::GameObject* closing = handle.Get();
            if (!closing) return;
            // Must precede the search for the dialog below. A dead handle reads as null, which
            // differs from the closing dialog, so the search would stop there and the root would
            // be hidden while other dialogs are open.
            PruneDead();
            auto& list = Stack::openDialogs;
            // The youngest dialog other than the closing one: the one below the top when the
            // closing dialog is the top, as every caller ensures.
            vex::GameObject* below = nullptr;
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (it->Get() != closing) {
                    below = it->Get();
                    break;
                }
            if (below) {
                // Undoes the lowering that ShowDialog applied when a younger dialog opened over
                // this one.
                SetDepth(below, kRaisedDepth);
            } else {
                // Hidden before onClosed runs: if that action opens another dialog, ShowDialog
                // turns the root on again. Hiding it afterwards would hide the new dialog too.
                SetActive(Stack::dialogRoot, false);
                SetActive(Stack::blockTouch, false);
                SetActive(Stack::blackPanel, false);
            }
            // The dialog leaves the stack even when its close action throws, so the stack
            // never keeps a dialog that is gone.
            struct Leave {
                vex::Handle<vex::GameObject> dialog;
                ~Leave() {
                    auto& l = Stack::openDialogs;
                    vex::GameObject* d = dialog.Get();
                    // Removes by identity and not from the end, because onClosed may have stacked
                    // a new dialog. If A closes and its action opens B, the list is A, B at this
                    // point and must become B.
                    l.erase(std::remove_if(l.begin(), l.end(),
                                           [d](const auto& h) { return h == nullptr || h.Get() == d; }),
                            l.end());
                    if (d) vex::UITools::Destroy(d);
                }
            } leave{handle};
            if (onClosed) onClosed();
        });
}
