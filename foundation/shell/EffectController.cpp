/*
 * Runs short visual effects: camera shakes, placed effect templates, stepwise widget fills and
 * particle motion during a pause. ShakeCamera only stores a request; ShakeStep, called from
 * Update, moves the cameras, counts the time down and puts them back, with restPositions_ as the
 * record of where they belong. Fills run apart from Update, as a chain of delayed calls on the hub
 * in which each step books the next. Shaken cameras and filled widgets are held through handles,
 * because they can be destroyed while an effect still runs.
 */
#include "foundation/shell/EffectController.h"
#include "foundation/hub/HubSlot.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/device/Random.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/UITools.h"
#include "foundation/shell/BackgroundController.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/TouchController.h"
#include "foundation/shell/UIController.h"

void EffectController::Awake() {
    HubSlot::Claim(Master::Effect, this, HubSlot::Rule::KeptAliveCopyDestroyed);
}

void EffectController::Update() {
    ParticleStep();
    ShakeStep();
}

void EffectController::OnDestroy() {
    // An empty keep list means no camera is still shaking, so every recorded one goes back to its
    // rest position.
    RestoreCameras({});
}

// --- Particles ---

void EffectController::ParticleStep() {
    // Hand stepping is limited to a stopped time scale; while scaled time runs, it would come on
    // top of the systems' ordinary progress.
    if (vex::Time::TimeScale() > 0) return;
    // Scaled frame time is 0 during a pause, so the step has to use unscaled time.
    const double dt = vex::Time::UnscaledDeltaTime();
    // Each active system is advanced alone: child systems are in the list themselves, so
    // advancing them with their parents as well would run them at double speed.
    // The systems joined the animation module when enabled; nothing scans the world for them.
    vex::AnimationModule* animation = vex::AnimationModule::Current();
    if (!animation) return;
    for (vex::ParticleSystem* system : animation->ActiveParticleSystems())
        if (system->IsActiveAndEnabled()) system->Simulate(dt, false);
}

// --- Camera shake ---

std::vector<vex::Camera*> EffectController::CamerasOf(int target) {
    using Sources = TouchController::CameraSources;
    auto background = [] {
        BackgroundController* b = Master::Background.Get();
        return b ? b->camera.Get() : nullptr;
    };
    auto dialog = [] { return UIController::DialogStack::dialogCamera.Get(); };
    std::vector<vex::Camera*> all;
    switch (target) {
        case ShakeBattle:
            all = {Sources::Get(Sources::gameplay)};
            break;
        case ShakeScreens:
            all = {Sources::Get(Sources::uiGameplay), Sources::Get(Sources::uiMenu)};
            break;
        case ShakeBackground:
            all = {background()};
            break;
        case ShakeDialog:
            all = {dialog()};
            break;
        case ShakeEverything:
            all = {Sources::Get(Sources::uiGameplay), Sources::Get(Sources::uiMenu),
                   Sources::Get(Sources::gameplay), background(), dialog()};
            break;
        default:
            break;
    }
    // Absent cameras are dropped, and a camera found under two roles is kept once, at its first
    // place in the order, so ShakeStep handles it a single time per frame.
    std::vector<vex::Camera*> out;
    for (vex::Camera* camera : all)
        if (camera && std::find(out.begin(), out.end(), camera) == out.end()) out.push_back(camera);
    return out;
}

void EffectController::ShakeCamera(int target, float duration, float amount, float factor) {
    shakeTarget = target;
    shakeDuration = duration;
    shakeAmount = amount;
    decreaseFactor = factor;
}

// Draws points in the cube from -1 to 1 until one falls inside the unit sphere, which keeps the
// offsets evenly spread. The sphere fills about 52 percent of the cube, so about two draws are
// needed on average.
vex::Vec3 EffectController::InsideUnitSphere() {
    for (;;) {
        vex::Vec3 p{vex::Random::Range(-1.0f, 1.0f), vex::Random::Range(-1.0f, 1.0f),
                    vex::Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

// Puts back and forgets each recorded camera that is not in keep. Records of destroyed cameras are
// dropped as well, so the list does not grow with dead handles.
void EffectController::RestoreCameras(const std::vector<vex::Camera*>& keep) {
    auto kept = [&](const RestPosition& r) {
        vex::Camera* camera = r.camera.Get();
        if (!camera) return false;  // gone: nothing to put back
        if (std::find(keep.begin(), keep.end(), camera) != keep.end()) return true;
        camera->transform().SetLocalPosition(r.position);
        return false;
    };
    // The predicate also moves cameras back as it decides. This works because remove_if calls it
    // exactly once for each record.
    restPositions_.erase(std::remove_if(restPositions_.begin(), restPositions_.end(),
                                        [&](const RestPosition& r) { return !kept(r); }),
                         restPositions_.end());
}

void EffectController::ShakeStep() {
    // The last countdown can leave a value below 0, so the shake ends on the following frame: the
    // time is set to exactly 0 and the cameras return.
    if (shakeDuration <= 0) {
        shakeDuration = 0;
        RestoreCameras({});
        return;
    }
    const std::vector<vex::Camera*> cameras = CamerasOf(shakeTarget);
    // A new shake of another target puts the cameras it no longer moves back at once.
    RestoreCameras(cameras);
    for (vex::Camera* camera : cameras) {
        auto it = std::find_if(restPositions_.begin(), restPositions_.end(),
                               [&](const RestPosition& r) { return r.camera.Get() == camera; });
        // The position is recorded before the first offset is applied. Later frames add their
        // offset to this record and not to the current position, so the camera cannot wander away.
        if (it == restPositions_.end()) {
            restPositions_.push_back(
                {vex::Handle<vex::Camera>(camera), camera->transform().LocalPosition()});
            it = restPositions_.end() - 1;
        }
        camera->transform().SetLocalPosition(it->position + InsideUnitSphere() * shakeAmount);
    }
    // With no scaled time passing, the shake would never run out, so a fixed amount per frame is
    // taken off instead. At factor 1, a shake of 0.5 seconds then ends after about 25 frames,
    // whatever the frame rate.
    const float dt = vex::Time::DeltaTime();
    if (dt == 0)
        shakeDuration -= PausedShakeStep * decreaseFactor;
    else
        shakeDuration -= dt * decreaseFactor;
}

// --- Placed effects ---

vex::GameObject* EffectController::CreateEffect(const std::string& name, vex::Vec3 localPosition,
                                                float lifeTime) {
    vex::World& world = gameObject()->GetWorld();
    // An exception thrown while the effect is being placed is logged and turned into a null
    // result, so a caller has one kind of failure to handle.
    try {
        vex::GameObject* root = world.Find(EffectRootName);
        if (!root) {
            auto rootTemplate = Master::GetGameObjectInPrefabs("UI/Effect Root");
            if (!rootTemplate) {
                vex::Log::Error("EffectController: no template Prefabs/UI/Effect Root");
                return nullptr;
            }
            root = vex::Instantiate(world, rootTemplate);
            root->transform.SetLocalPosition({0, 0, 0});
            root->transform.SetLocalRotation(0);
            // The name is what Find looks for on the next call; without it, each effect could end
            // up creating a root of its own.
            root->name = EffectRootName;
        }
        auto effectTemplate = vex::Template::Load("Prefabs/Effects/" + name);
        if (!effectTemplate) {
            vex::Log::Error("EffectController: no effect template Prefabs/Effects/" + name);
            return nullptr;
        }
        vex::GameObject* effect = vex::UITools::AddChild(root, effectTemplate);
        if (auto* particles = effect->GetComponent<vex::ParticleSystem>())
            particles->sortingOrder = EffectSortingOrder;
        effect->transform.SetLocalPosition(localPosition);
        // The returned pointer is good only until the life time runs out, so a caller that keeps
        // it longer has to allow for the object being gone.
        world.Destroy(effect, lifeTime);
        return effect;
    } catch (const std::exception& e) {
        vex::Log::Error(std::string("EffectController: cannot place effect ") + name + ": " +
                        e.what());
        return nullptr;
    }
}

// --- Fill ---

void EffectController::Fill(vex::UIBasicSprite* widget, float duration, float from, float to,
                            std::function<void()> onComplete) {
    if (!widget) return;
    widget->SetFillAmount(from);
    FillStep step;
    step.target = vex::Handle<vex::UIBasicSprite>(widget);
    step.from = from;
    step.to = to;
    float half = duration * 0.5f;
    // A duration of 2 gives 0.02 / 1 = 0.02 per step, so going from 0 to 1 takes about 50 steps,
    // or about one second. Without a positive duration the step is infinite, which passes any end
    // at once and also avoids dividing by zero.
    step.step = duration > 0 ? FillInterval / half : std::numeric_limits<float>::infinity();
    step.onComplete = std::move(onComplete);
    step.owner = vex::Handle<EffectController>(this);
    Master::WaitAndDo(
        FillInterval, [step] { RunFillStep(step); }, nullptr, false);
}

// Each step starts from the fill the widget shows now, while from and to only give the direction.
// Going from 1 to 0 with a step of 0.3 shows about 0.7, 0.4 and 0.1; the next value would be below
// 0, so the end is set exactly and onComplete runs.
void EffectController::RunFillStep(FillStep step) {
    vex::UIBasicSprite* widget = step.target.Get();
    if (!widget) return;
    // The widget keeps its fill within 0..1, so the end is the nearest amount it can show; an
    // end outside that range would otherwise never be reached.
    const float end = std::clamp(step.to, 0.0f, 1.0f);
    const float amount =
        step.from > step.to ? widget->FillAmount() - step.step : widget->FillAmount() + step.step;
    const bool goingOn = step.from > step.to ? amount > end : amount < end;
    widget->SetFillAmount(goingOn ? amount : end);
    if (goingOn) {
        Master::WaitAndDo(
            FillInterval, [step] { RunFillStep(step); }, nullptr, false);
    } else if (step.onComplete) {
        step.onComplete();
    }
}
