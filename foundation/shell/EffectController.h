#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIBasicSprite.h"

// Short visual effects for the whole run: camera shakes, particle effects placed under the
// scene's "Effect Root" for a life time, step-by-step fills of widgets (freeze and cooldown
// overlays), and particle systems advanced by hand while the time scale is 0 so effects keep
// moving under a paused battle.
//
// Wake: keeps its object alive across scene loads and takes Master::Effect, or destroys its own
// object when a live controller holds the slot. Frame step (Update): the particle step, then the
// shake step. On destruction a running shake puts its cameras back.
class EffectController : public vex::Component {
public:
    // Shake targets (ShakeCamera's first argument); any other value shakes no camera.
    enum ShakeTargets {
        ShakeBattle = 1,      // the match driver's camera
        ShakeScreens = 2,     // the battle screen's camera, then the main menu's
        ShakeBackground = 3,  // Master::Background's camera
        ShakeDialog = 4,      // the dialog root's camera
        ShakeEverything = 5,  // screens, battle, background, dialog
    };

    // One pending fill step; a new record is made for every step.
    struct FillStep {
        vex::Handle<vex::UIBasicSprite> target;
        float from = 0;
        float to = 0;
        float step = 0;  // fill change per step
        std::function<void()> onComplete;
        vex::Handle<EffectController> owner;
    };

    static constexpr const char* EffectRootName = "Effect Root";
    // Seconds of scaled time between two fill steps.
    static constexpr float FillInterval = 0.02f;
    // What a shake takes off per frame (× decreaseFactor) while the time scale is 0.
    static constexpr float PausedShakeStep = 0.02f;
    // The sorting order given to a placed particle effect, above the field's sprites.
    static constexpr int EffectSortingOrder = 1000;

    static void Fields(vex::FieldTable<EffectController>&) {}
    VEX_COMPONENT(EffectController)
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Starts a shake of the cameras of `target` for `duration` seconds with offsets of radius
    // `amount` (the cameras' local units: design pixels for UI cameras) and the run-down speed
    // `decreaseFactor`; replaces a running shake. The cameras return to where they were when
    // it ends.
    void ShakeCamera(int target, float duration, float amount, float decreaseFactor);

    // Places "Prefabs/Effects/<name>" under the scene's "Effect Root" (made from
    // "Prefabs/UI/Effect Root" when the scene has none) at `localPosition` (the root's units:
    // design pixels) and destroys it after `lifeTime` seconds of scaled time. Returns the
    // effect, or none (logged) when a template is missing.
    vex::GameObject* CreateEffect(const std::string& name, vex::Vec3 localPosition, float lifeTime);

    // Sets the widget's fill to `from`, then every 0.02 s of scaled time moves it by
    // 0.02 / (duration × 0.5) towards `to` until it gets there (never past it), then runs
    // `onComplete`. The steps run on the hub (Master::instance), so they outlive the caller;
    // they stop, without `onComplete`, when the widget is destroyed. A duration that is not
    // above 0 completes at the first step.
    void Fill(vex::UIBasicSprite* widget, float duration, float from, float to,
              std::function<void()> onComplete);

    // Seconds of shake left (0 when none runs).
    float ShakeDuration() const { return shakeDuration; }
    int ShakeTarget() const { return shakeTarget; }

    // The cameras a target moves, in the order they are moved; absent ones are left out.
    static std::vector<vex::Camera*> CamerasOf(int target);

private:
    void ParticleStep();
    void ShakeStep();
    void RestoreCameras(const std::vector<vex::Camera*>& keep);
    static void RunFillStep(FillStep step);
    static vex::Vec3 InsideUnitSphere();

    float shakeAmount = 3;
    float decreaseFactor = 1;
    float shakeDuration = 0;
    int shakeTarget = 1;

    // Where each shaken camera stood before the shake moved it (local position).
    struct RestPosition {
        vex::Handle<vex::Camera> camera;
        vex::Vec3 position;
    };
    std::vector<RestPosition> restPositions_;
};
