#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "foundation/shell/DialogController.h"

class Transition;

// How UIController::ShowDialog opens a dialog; a call names only what differs, e.g.
// `ShowDialog("GotRewardDialog", 0.3f, {.args = {gems, stars}})`. Every member has its own
// initializer, so designated initialisers may leave any of them out.
struct DialogOptions {
    // Handed to the dialog's OnOpen.
    std::vector<std::string> args{};
    // Runs once the dialog has moved in, after its OnShowComplete.
    std::function<void()> onShown{};
    // The dialog's close action (OnOpen's).
    std::function<void()> onClose{};
    // The anchor the dialog flies in from.
    DialogController::ShowFrom from = DialogController::ShowFrom::FromTop;
    bool useBlocker = true;
    bool unusedFlag = false;  // read by nothing
    bool useDimPanel = true;
};

// Base of every scene's screen controller (title, menu, battle). It finds the scene's widget
// root "UI Root" and its "Camera", the five screen anchors (from "Prefabs/PosUI" when the scene
// has none), and creates the scene's dialog root ("Prefabs/UI/Dialogs/Dialog Root"); it owns
// the one dialog stack of the run and starts the door transition.
//
// Hook order: on creation (wake) the base does its finding, then AssignObject, then OnAwake
// (where a subclass registers itself in Master::UI); before the first frame OnStart; every
// frame OnUpdate; after every frame's updates OnLateUpdate. On destruction it cancels its
// repeating calls and stops its timed routines.
//
// All dialog motion (fades, fly-in, fly-out) runs on unscaled time: dialogs open and close at
// full speed while the time scale is 0. Times are seconds.
class UIController : public vex::Component {
public:
    enum PosIndex { PosLeft = 0, PosTop = 1, PosRight = 2, PosBottom = 3, PosCenter = 4 };

    // The scene's widget root, "UI Root".
    vex::Handle<vex::GameObject> uiRoot;
    // The camera of uiRoot's descendant "Camera": the screen camera (touch rays, camera shake).
    vex::Handle<vex::Camera> camera;
    // "Prefabs/UI/Transition".
    std::shared_ptr<const vex::Template> transitionTemplate;
    // The anchors "Pos_Left", "Pos_Top", "Pos_Right", "Pos_Bottom", "Pos_Center" (PosIndex).
    std::array<vex::Handle<vex::GameObject>, 5> pos;

    // The run's dialog stack, shared by every screen controller. The root and its dialogs
    // belong to their scene; the list outlives scenes but is empty whenever one unloads.
    struct DialogStack {
        static vex::Handle<vex::Camera> dialogCamera;
        static vex::Handle<vex::GameObject> dialogRoot;
        static vex::Handle<vex::GameObject> blackPanel;
        static vex::Handle<vex::GameObject> blockTouch;
        // Oldest first.
        static std::vector<vex::Handle<vex::GameObject>> openDialogs;

        // The dialog names; each is also the template "Prefabs/UI/Dialogs/<name>".
        struct DialogName {
            static constexpr const char* FillEnergyDialog = "FillEnergyDialog";
            static constexpr const char* FreeRewardDialog = "FreeRewardDialog";
            static constexpr const char* GotRewardDialog = "GotRewardDialog";
            static constexpr const char* LevelCompleteDialog = "LevelCompleteDialog";
            static constexpr const char* NewUnitUnlockDialog = "NewUnitUnlockDialog";
            static constexpr const char* NewSkillUnlockDialog = "NewSkillUnlockDialog";
            static constexpr const char* PauseGame = "PauseGame";
            static constexpr const char* RatingDialog = "RatingDialog";
            static constexpr const char* EnemyInfoDialog = "EnemyInfoDialog";
            static constexpr const char* ExitGameDialog = "ExitGameDialog";
        };
    };

    // Depth given to each older dialog when a new one opens: 48 for the oldest, one less for
    // each younger one.
    static constexpr int kLoweredDepth = 48;
    // Depth given to the dialog that becomes the top when the one above it has closed.
    static constexpr int kRaisedDepth = 100;

    static void Fields(vex::FieldTable<UIController>&) {}
    VEX_COMPONENT(UIController)

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // --- Hooks (nothing in the base) ---
    virtual void OnLateUpdate() {}
    virtual void AssignObject() {}
    virtual void OnStart() {}
    virtual void OnAwake() {}
    // Instantiates transitionTemplate at the origin and runs its doTransition(onHalf,
    // onComplete, time, wait); callers pass their load or panel action, none, 0.6 and 0.2.
    // While a transition is already running the request is refused (logged) and none returned,
    // so a double tap cannot load a scene twice.
    virtual ::Transition* Transition(std::function<void()> onHalf,
                                     std::function<void()> onComplete, float time, float wait);
    virtual void OnUpdate() {}

    // Opens "Prefabs/UI/Dialogs/<name>" over the screen: root on, blocker and dim panel as
    // asked, older dialogs lowered to 48, 47, ..., the new one fades in and flies from the
    // anchor of `from` to "Pos_Center" over `time` (unscaled), then OnShowComplete and
    // `onShown`. Returns the dialog, or none (logged, stack and root untouched) when the
    // template is missing or has no DialogController.
    DialogController* ShowDialog(const std::string& name, float time, DialogOptions options = {});

    // Fades `dialog` out and flies it to the anchor of `to` over `time` (unscaled); then, in
    // this order: the dialog below is raised to 100 (or, when it was the last, root, blocker and
    // dim panel go off), `onClosed` runs (the dialog is still in the stack), the dialog leaves
    // the stack and is destroyed. A dialog already closing is left alone (logged), so its
    // action runs once. The three flags are read by nothing.
    void CloseDialog(vex::GameObject* dialog, float time, std::function<void()> onClosed,
                     DialogController::HideTo to, bool unusedA = false, bool unusedB = false,
                     bool unusedC = false);

    // The anchor object for a direction; none before the wake has found them.
    vex::GameObject* Anchor(int index) const;

    // For tests: empties the static stack (a fresh run).
    static void ResetDialogStack();
};
