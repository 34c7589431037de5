/*
 * Holds the slots and flags that the whole run shares, and the helpers that other code calls
 * through them. Controllers fill the slots as they wake, and helpers test a slot before using it,
 * so a missing controller means a skipped sound or step and not a crash. Delays go through
 * WaitAndDo, which picks the component that carries the routine. Frame animation builds on it:
 * PlayAnimation prepares one state, and RunAnimationStep shows a frame and schedules itself again.
 */
#include "foundation/hub/Master.h"
#include "foundation/hub/HubSlot.h"

#include <cmath>

#include "engine/anim/FrameFolder.h"
#include "engine/scene/World.h"
#include "foundation/services/AudioController.h"
#include "foundation/wallet/StatsController.h"
#include "foundation/shell/UIController.h"

// Slots start empty and can become empty again when a controller's scene goes, so fetch the
// pointer at each use and test it.
vex::Handle<Master> Master::instance;
vex::Handle<AudioController> Master::Audio;
vex::Handle<IAPController> Master::IAP;
vex::Handle<SocialController> Master::Social;
vex::Handle<TouchController> Master::Touch;
vex::Handle<EffectController> Master::Effect;
vex::Handle<UnitDataController> Master::UnitData;
vex::Handle<EnemyDataController> Master::EnemyData;
vex::Handle<SkillDataController> Master::SkillData;
vex::Handle<ProductDataController> Master::ProductData;
vex::Handle<QuestDataController> Master::QuestData;
vex::Handle<StatsController> Master::Stats;
vex::Handle<GameplayController> Master::Gameplay;
vex::Handle<UIController> Master::UI;
vex::Handle<UIControllerGameplay> Master::UIGameplay;
vex::Handle<UIControllerMenu> Master::UIMenu;
vex::Handle<BackgroundController> Master::Background;
vex::Handle<LaneController> Master::Lane;
vex::Handle<LevelDataController> Master::LevelData;
vex::Handle<LevelController> Master::Level;
vex::Handle<TutorialController> Master::Tutorial;
vex::Handle<PushNotificationController> Master::PushNotification;

bool Master::isGameStart = false;
bool Master::isLevelComplete = false;
int Master::defaultPanelMenu = 0;

// Statics outlive an engine restarted in the same process. A slot or flag added above needs its
// line here too, or the next run starts with the old value.
void Master::ResetRun() {
    instance.Reset();
    Audio.Reset();
    IAP.Reset();
    Social.Reset();
    Touch.Reset();
    Effect.Reset();
    UnitData.Reset();
    EnemyData.Reset();
    SkillData.Reset();
    ProductData.Reset();
    QuestData.Reset();
    Stats.Reset();
    Gameplay.Reset();
    UI.Reset();
    UIGameplay.Reset();
    UIMenu.Reset();
    Background.Reset();
    Lane.Reset();
    LevelData.Reset();
    Level.Reset();
    Tutorial.Reset();
    PushNotification.Reset();
    isGameStart = false;
    isLevelComplete = false;
    defaultPanelMenu = 0;
}

// platform is not in this table, so template data cannot set it; Start does.
void Master::Fields(vex::FieldTable<Master>& t) {
    t.Field("timesLevelCompleteToShowRatingDialog", &Master::timesLevelCompleteToShowRatingDialog)
        .Field("linkGooglePlay", &Master::linkGooglePlay)
        .Field("linkAppStore", &Master::linkAppStore)
        .Field("linkGooglePlayDeveloperStore", &Master::linkGooglePlayDeveloperStore)
        .Field("linkAppsStoreDeveloperStore", &Master::linkAppsStoreDeveloperStore);
}

void Master::Awake() {
    // The rating rhythm divides by this; a scene that sets it below 1 is refused.
    if (timesLevelCompleteToShowRatingDialog < 1)
        throw vex::LoadError("Master: timesLevelCompleteToShowRatingDialog must be 1 or more, not " +
                             std::to_string(timesLevelCompleteToShowRatingDialog));
    // Claimed only after the check above, so a refused hub never takes the slot. A second copy is
    // destroyed inside Claim, so code added below must first test its result.
    HubSlot::Claim(instance, this, HubSlot::Rule::KeptAliveCopyDestroyed);
}

void Master::Start() { platform = Platform::Android; }

void Master::OnDestroy() {
    CancelInvoke();
    StopAllRoutines();
}

// A null from one child's subtree sends the search on to the next child. The returned pointer is
// borrowed; the tree keeps ownership.
vex::GameObject* Master::GetChildByName(vex::GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    if (parent->name == name) return parent;
    for (const auto& child : parent->Children())
        if (vex::GameObject* found = GetChildByName(child.get(), name)) return found;
    return nullptr;
}

void Master::WaitAndDo(float seconds, std::function<void()> action, vex::Component* owner,
                       bool realTime) {
    vex::Component* runner = nullptr;
    // A given owner ties the action to its own lifetime. Falling back to the hub lets the action
    // outlast the caller, so whatever it captures must stay valid or be tested when it runs.
    if (owner && !owner->IsDestroyed()) runner = owner;
    else if (instance) runner = instance.Get();
    if (!runner) return;
    runner->StartWait(seconds, realTime, std::move(action));
}

// An id of "7" loads "Prefabs/Characters/Units/Unit_7"; the id is appended as it stands.
std::shared_ptr<const vex::Template> Master::GetUnitPrefabByID(const std::string& id) {
    return vex::Template::Load("Prefabs/Characters/Units/Unit_" + id);
}

std::shared_ptr<const vex::Template> Master::GetEnemyPrefabByID(const std::string& id) {
    return vex::Template::Load("Prefabs/Characters/Enemies/Enemy_" + id);
}

std::shared_ptr<const vex::Template> Master::GetSkillPrefabByID(const std::string& id) {
    return vex::Template::Load("Prefabs/Skills/Skill_" + id);
}

std::shared_ptr<const vex::Template> Master::GetGameObjectInPrefabs(const std::string& path) {
    return vex::Template::Load("Prefabs/" + path);
}

void Master::PlaySoundButtonClick() {
    if (AudioController* audio = Audio.Get()) audio->PlaySound("snd_click", 0.3f);
}

void Master::PlayAnimation(vex::SpriteRenderer* target, const std::string& folder, int startFrame,
                           int endFrame, float frameTime, bool isLoop,
                           std::function<void()> onComplete, vex::Component* owner) {
    // Ends an earlier animation on this owner, which would otherwise keep changing the sprite, but
    // also the owner's unrelated waits. Without an owner nothing is stopped, since the hub carries
    // other callers' waits.
    if (owner && !owner->IsDestroyed()) owner->StopAllRoutines();
    AnimationStep step;
    step.target = vex::Handle<vex::SpriteRenderer>(target);
    // Loaded once and shared, so the copy of the state made for each frame does not copy the
    // sprites.
    step.frames = std::make_shared<const std::vector<vex::Sprite>>(vex::FrameFolder::Load(folder));
    step.startFrame = startFrame;
    step.nextFrame = startFrame;
    step.endFrame = endFrame;
    step.isLoop = isLoop;
    step.onComplete = std::move(onComplete);
    step.frameTime = frameTime;
    step.owner = vex::Handle<vex::Component>(owner);
    vex::Component* runner = step.owner.Get();
    WaitAndDo(frameTime, [step] { RunAnimationStep(step); }, runner, false);
}

void Master::RunAnimationStep(AnimationStep step) {
    vex::SpriteRenderer* target = step.target.Get();
    // A destroyed target ends the chain here, and onComplete does not run.
    if (!target) return;
    const int count = int(step.frames->size());
    // With frames 0 to 2 and a frameTime of 0.1, sprites appear at about 0.1, 0.2 and 0.3. The
    // step at 0.4 finds nextFrame 3 past endFrame: it runs onComplete, or for a loop goes back to
    // 0 and shows that frame in the same step, leaving no gap. An endFrame beyond the folder is
    // cut at the last sprite.
    if (step.nextFrame > step.endFrame || step.nextFrame >= count) {
        if (!step.isLoop) {
            if (step.onComplete) step.onComplete();
            return;
        }
        step.nextFrame = step.startFrame;
    }
    // A start frame past the folder's frames (or below 0) shows nothing rather than reading
    // outside the frames.
    if (step.nextFrame <= step.endFrame && step.nextFrame >= 0 && step.nextFrame < count) {
        target->SetSprite((*step.frames)[size_t(step.nextFrame)]);
        ++step.nextFrame;
    } else if (step.isLoop) {
        step.nextFrame = step.endFrame + 1;  // try the loop again next time, harmlessly
    }
    // The lambda copies the state after nextFrame has moved on, so the next step shows the
    // following frame.
    WaitAndDo(step.frameTime, [step] { RunAnimationStep(step); }, step.owner.Get(), false);
}

// The null tests come first because the later ones read through stats, and the remainder relies on
// Awake having refused a divisor below 1. With the default 5, the 10th win asks and the 11th goes
// straight to onDone. onDone is copied into the dialog's options, so it is still there to run if
// the dialog fails to open.
void Master::CheckShowRatingDialog(std::function<void()> onDone) {
    StatsController* stats = Stats.Get();
    UIController* ui = UI.Get();
    if (!stats || !ui || stats->isClickedRating ||
        stats->TimesLevelComplete() % timesLevelCompleteToShowRatingDialog != 0) {
        if (onDone) onDone();
        return;
    }
    // A rating dialog that cannot open must not stall the result dialog's chain.
    if (!ui->ShowDialog("RatingDialog", 0.3f, {.onClose = onDone}) && onDone) onDone();
}

// Makes no check for duplicates, so each further copy created is kept as well.
void DontDestroyOnLoad::Awake() { gameObject()->GetWorld().DontDestroyOnLoad(gameObject()); }
