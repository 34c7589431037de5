#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"

class AudioController;
class IAPController;
class SocialController;
class TouchController;
class EffectController;
class UnitDataController;
class EnemyDataController;
class SkillDataController;
class ProductDataController;
class QuestDataController;
class StatsController;
class GameplayController;
class UIController;
class UIControllerGameplay;
class UIControllerMenu;
class BackgroundController;
class LaneController;
class LevelDataController;
class LevelController;
class TutorialController;
class PushNotificationController;

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/data/Growth.h"

// The service hub: one slot per controller, filled by the controllers themselves when their
// objects are created (HubSlot holds the rule), the run's few flags, and the helpers every
// subsystem shares. The first hub stays for the whole run and is the owner of waits that have
// no owner of their own.
class Master : public vex::Component {
public:
    enum class Platform { Android = 0, iOS = 1 };

    // --- Slots ---
    static vex::Handle<Master> instance;
    static vex::Handle<AudioController> Audio;
    static vex::Handle<IAPController> IAP;
    static vex::Handle<SocialController> Social;
    static vex::Handle<TouchController> Touch;
    static vex::Handle<EffectController> Effect;
    static vex::Handle<UnitDataController> UnitData;
    static vex::Handle<EnemyDataController> EnemyData;
    static vex::Handle<SkillDataController> SkillData;
    static vex::Handle<ProductDataController> ProductData;
    static vex::Handle<QuestDataController> QuestData;
    static vex::Handle<StatsController> Stats;
    static vex::Handle<GameplayController> Gameplay;
    static vex::Handle<UIController> UI;
    static vex::Handle<UIControllerGameplay> UIGameplay;
    static vex::Handle<UIControllerMenu> UIMenu;
    static vex::Handle<BackgroundController> Background;
    static vex::Handle<LaneController> Lane;
    static vex::Handle<LevelDataController> LevelData;
    static vex::Handle<LevelController> Level;
    static vex::Handle<TutorialController> Tutorial;
    static vex::Handle<PushNotificationController> PushNotification;

    // --- Run flags ---
    static bool isGameStart;
    static bool isLevelComplete;
    static int defaultPanelMenu;
    // Empties every slot and puts the run flags back to a fresh start's (a restarted game
    // begins where a new process does).
    static void ResetRun();

    // --- Instance fields (template data) ---
    int timesLevelCompleteToShowRatingDialog = 5;
    Platform platform = Platform::Android;
    std::string linkGooglePlay;
    std::string linkAppStore;
    std::string linkGooglePlayDeveloperStore;
    std::string linkAppsStoreDeveloperStore;

    static void Fields(vex::FieldTable<Master>& t);
    VEX_COMPONENT(Master)
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The first object named exactly `name`: `parent` itself, then its descendants depth
    // first (a child before its own children), inactive ones included; none when no match.
    static vex::GameObject* GetChildByName(vex::GameObject* parent, const std::string& name);

    // Runs `action` once after `seconds` (scaled time unless `realTime`), as a timed routine of
    // `owner`, or of the hub when the owner is none or destroyed; dropped when there is no hub
    // either. The action never runs once its owner is destroyed, deactivated or stops its
    // routines.
    static void WaitAndDo(float seconds, std::function<void()> action, vex::Component* owner,
                          bool realTime);

    // Compound growth by `percent` per step, rounded to one decimal with halves to even: the
    // tables' Growth::IncreaseValues (foundation/data/Growth.h), offered here as the hub's.
    static float IncreaseValues(float value, int steps, float percent) {
        return Growth::IncreaseValues(value, steps, percent);
    }

    static std::shared_ptr<const vex::Template> GetUnitPrefabByID(const std::string& id);
    static std::shared_ptr<const vex::Template> GetEnemyPrefabByID(const std::string& id);
    static std::shared_ptr<const vex::Template> GetSkillPrefabByID(const std::string& id);
    static std::shared_ptr<const vex::Template> GetGameObjectInPrefabs(const std::string& path);

    // "snd_click" at 0.3 through `Audio`: the first step of nearly every button handler.
    static void PlaySoundButtonClick();

    // After a won level: opens "RatingDialog" (with `onDone` as its close action) when the
    // number of won levels is a multiple of timesLevelCompleteToShowRatingDialog and the player
    // has not rated; otherwise runs `onDone` at once. Without a wallet or a screen controller
    // there is nothing to ask with, and `onDone` runs at once too.
    void CheckShowRatingDialog(std::function<void()> onDone);

    // Plays the sprites of a texture folder (ordered by their names read as whole numbers) on
    // `target`, frames startFrame..endFrame one per frameTime of scaled time, the first one
    // frameTime after the call; loops, or runs onComplete one frameTime after the last frame.
    // Stops every timed routine of `owner` first. Throws when a sprite name is not a number.
    static void PlayAnimation(vex::SpriteRenderer* target, const std::string& folder, int startFrame,
                              int endFrame, float frameTime, bool isLoop,
                              std::function<void()> onComplete, vex::Component* owner);

    // The state of one frame animation, made anew for every frame.
    struct AnimationStep {
        vex::Handle<vex::SpriteRenderer> target;
        std::shared_ptr<const std::vector<vex::Sprite>> frames;
        int startFrame = 0;
        int nextFrame = 0;
        int endFrame = 0;
        bool isLoop = false;
        std::function<void()> onComplete;
        float frameTime = 0;
        vex::Handle<vex::Component> owner;
    };

private:
    static void RunAnimationStep(AnimationStep step);
};

// Keeps its object alive across scene loads; registers nothing.
class DontDestroyOnLoad : public vex::Component {
public:
    static void Fields(vex::FieldTable<DontDestroyOnLoad>&) {}
    VEX_COMPONENT(DontDestroyOnLoad)
    void Awake() override;
};
