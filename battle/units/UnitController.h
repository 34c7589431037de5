#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/actors/FrameSwap.h"
#include "battle/units/UnitShot.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIBasicSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "foundation/data/UnitData.h"

// The player's unit on the field; the base of Unit01..Unit08, which change only the shot: each
// kind's Shoot fires its row of UnitShot.
//
// Life: made by the unit bar under the pointer (inert, idle, drawn above everything), placed by
// SetActive(true) once dropped on a free build position, then it shoots zombies ahead of it in
// its lane, takes hits from zombie weapons, can be frozen, reloads when tapped and upgrades once
// when held. It dies when its health is gone: the death animation, a one-second fade, then its
// object is destroyed (which frees its build position).
//
// Its work runs in four repeating calls by method name started by SetActive (ShootController,
// HealthController, ReloadController, UpgradeController), in timed routines it owns and in its
// contact callbacks; all of them die with the object. Positions are the battle root's local
// units (design pixels); reach is Range / 100 world units.
class UnitController : public vex::Component {
public:
    // The unit's state. CurrentLane counts from 1; CurrentAmmo means nothing for a magazine of -1.
    struct Status {
        float CurrentHealth = 0;
        int CurrentShoot = 0;  // shots since the unit was placed (the upgrade's progress)
        int CurrentAmmo = 0;
        int CurrentLane = 0;
        bool IsActive = false;  // placed and running
        bool IsUpgraded = false;
        bool IsCanUpgrade = false;
        bool IsUpgrading = false;  // the upgrade bar is filling (or paused for gold)
        bool IsFreezing = false;
        bool IsCanShoot = false;  // the last range test found a target
        bool IsOutOfAmmo = false;
    };

    // Exactly one is set after the unit's start; Dead is never cleared.
    struct Action {
        bool Idle = false;
        bool Shoot = false;
        bool Reload = false;
        bool Dead = false;
    };

    static constexpr const char* UnitTag = "Unit";
    static constexpr const char* EnemyTag = "Enemy";
    static constexpr const char* WeaponEnemyTag = "WeaponEnemy";
    static constexpr const char* WeaponEnemyFreezeName = "WeaponEnemyFreeze";
    static constexpr const char* GeneralPrefab = "Characters/Units/General";
    static constexpr const char* BulletPrefabBase = "Prefabs/Bullets/Bullet_";
    static constexpr int DraggedSortingOrder = 1000;
    static constexpr int PlacedSortingOrder = -1000;
    // Local units the health bar moves up when the unit is upgraded (its gear is taller).
    static constexpr float UpgradedHealthBarRise = 11;

    // --- Fields (template: unitID, freezeTime) ---
    std::string unitID;
    std::shared_ptr<UnitData> data;
    Status status;
    Action action;
    float timeToShoot = 0;  // countdown units: 7 - 0.1 AttackSpeed, run down 15 x dt per check
    vex::Handle<vex::SpriteRenderer> spriteRenderer;
    vex::Handle<vex::Animator> animator;
    vex::Handle<vex::BoxCollider2D> boxCollider2D;
    vex::Handle<vex::GameObject> general;
    vex::Handle<vex::GameObject> normalSpawnBullet;
    vex::Handle<vex::GameObject> upgradeSpawnBullet;
    vex::Handle<vex::GameObject> healthShootBar;
    vex::Handle<vex::UIProgressBar> healthBar;
    vex::Handle<vex::UIProgressBar> shootBar;
    vex::Handle<vex::GameObject> reloadAlert;
    vex::Handle<vex::GameObject> upgradeAlert;
    vex::Handle<vex::UIProgressBar> upgradeBar;
    vex::Handle<vex::UILabel> priceUpgrade;
    vex::Handle<vex::UIBasicSprite> freezeEffect;

protected:
    const UnitShot* shot = nullptr;   // the row of the last shot; rows live for the run
    float controllerInterval = 0.2f;  // seconds; base period of the repeating calls

public:
    float freezeTime = 2;  // seconds of freeze from a freezing zombie weapon

protected:
    bool isEnoughGold = false;
    bool isShooting = false;  // a target was in range at the previous shoot check
    bool isReloadAlertShown = false;
    bool isUpgradePending = false;
    bool isTouchHeld = false;

public:
    static void Fields(vex::FieldTable<UnitController>& t) { UnitFields(t); }
    // The template fields, shared by the kinds' field tables.
    template <class T>
    static void UnitFields(vex::FieldTable<T>& t) {
        t.Field("unitID", &UnitController::unitID).Field("freezeTime", &UnitController::freezeTime);
    }
    VEX_COMPONENT(UnitController)
    const vex::MessageTable& Messages() const override;
    std::string DumpInfo() const override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(vex::GameObject* other) override;
    void OnCollisionEnter2D(vex::GameObject* other) override;

    // --- Called by others ---
    // Placement by the unit bar, after status.CurrentLane is set: starts the repeating calls.
    void SetActive(bool active);

    // --- Virtual operations, in slot order ---
    virtual void PlayShootSound();
    virtual void ShootController();
    virtual void ReloadController();
    virtual void HealthController();
    virtual void Idle();
    virtual void GetFreeze(float seconds);
    // Health falls by `damage`, unbounded; the death follows from the next health check.
    virtual void GetHit(float damage);
    virtual void Shoot();
    virtual void OnLateUpdate() {}
    virtual void Reload();
    virtual void OnTouching();
    virtual void OnUpdate() {}
    virtual void OnStart() {}
    virtual void OnTouchIn();
    virtual void UpgradeController();
    virtual void OnAwake() {}
    virtual void CheckIsCanShoot();
    virtual void SetTimeToShoot();
    virtual void Dead();

    // --- Building blocks for the kinds ---
    // A kind's Shoot: unless dead, frozen, without a target or (with a clip) already shooting,
    // counts the shot, takes its round, restarts the countdown, plays the clip and makes the
    // projectiles as the kind's row says (the base's Shoot uses the plain row).
    void ShootAsKind(const UnitShot& kind);
    // The shot's first projectile (a timed routine of the unit when the row delays it), and the
    // schedule of its second; then the second.
    void ShootDelayedBullet();
    void ShootSecondBullet();
    // Plays `state` from its start and runs `onDone` (when given) once it has played through
    // (ClipWait); a completion due while the unit is frozen and alive waits for the thaw.
    void PlayAnimation(const std::string& state, std::function<void()> onDone);
    // Clears the four actions and sets the one named.
    void SetStatus(const std::string& name);
    // Makes one projectile at the spawn point; `life` seconds (scaled) later it is removed,
    // never when -1.
    void CreateBullet(float life);
    // The end of a shot animation: back to Idle.
    void OnShootDone();
    // Release anywhere (the dispatcher's touch-up callback, and the message over the unit).
    void OnTouchUp();
    // Every frame, before OnUpdate: fills the upgrade bar while held.
    void UpgradeProgress();
    // Widens the collider by a fifth once upgraded; nothing calls it.
    void SetColliderSize();

    // The in-battle upgrade price: Price x 1.5, tested as a real number, paid truncated.
    float UpgradePrice() const;
    // The whole gold a player must hold for UpgradePrice to pass (38 for 37.5): what the price
    // label shows, since gold is whole everywhere the player sees it.
    int UpgradeGoldNeeded() const;
    // The upgrade badge's size and picture alpha while the gold does not cover the upgrade.
    static constexpr float kQuietBadgeScale = 0.7f;
    static constexpr float kQuietBadgeAlpha = 0.55f;
    bool IsMagazineEmpty() const;
    bool IsTouchHeld() const { return isTouchHeld; }
    bool IsShooting() const { return isShooting; }

protected:
    void AssignObjects();
    void StartControllers();
    void PreloadBullet();
    void CheckHitByEnemyWeapon(vex::GameObject* other);
    void Unfreeze();
    void FinishReload();
    void StartFollowUpTutorial();
    void FinishFollowUpTutorial();
    void StartUpgrading();
    void ApplyBattleUpgrade();
    void FadeOutAndDestroy();
    void DestroySelf();
    void UpdateSprite();
    // Shows or hides an object held by a handle; nothing when it is gone.
    static void Show(const vex::Handle<vex::GameObject>& object, bool shown);
    // The upgrade badge at full size and alpha (LOUD) or small and faint.
    void ShowBadgeLoud(bool loud);
    template <class W>
    static void ShowWidget(const vex::Handle<W>& widget, bool shown);
    bool IsShown(const vex::Handle<vex::GameObject>& object) const;
    // The name of the set action, for the sprite folder: one of a few literals.
    const char* ActionName() const;
    // The kind's sound volume for its shot.
    float ShootSoundVolume() const;
    // The touch-up callback as the dispatcher knows it.
    void OnTouchUpEvent() { OnTouchUp(); }

private:
    FrameSwap frameSwap;  // UpdateSprite's
    // UpdateSprite's folder, built again only when the record, the upgrade or the action
    // changes (the action's name compared by address: ActionName hands out literals).
    std::string spriteFolder;
    const UnitData* spriteFolderData = nullptr;
    bool spriteFolderUpgraded = false;
    const char* spriteFolderAction = nullptr;
};
