#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "battle/actors/FrameSwap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/UIBasicSprite.h"
#include "engine/ui/UISlider.h"
#include "foundation/data/EnemyData.h"

// The behaviour of every zombie in a battle, base of one short class per kind (Enemy01 ...).
//
// A zombie is made by the wave spawning from "Prefabs/Characters/Enemies/Enemy_<id>" under the
// match driver's enemiesRoot; its wake runs inside that creation (before its lane is set), its
// start before its first frame. It works from three repeating calls by method name
// ("WalkController" and "AttackController" every controllerInterval, "HealthController" every
// tenth of it, all scaled time), from its frame step (movement) and its late step (sprite swap
// and draw order). Its animator plays the states "Idle", "Walk", "Attack", "Dead" by name;
// the pictures come per action from "Textures/Characters/Enemies/Enemy_<id>/<Action>/<frame>".
//
// Hit interface (used by units, projectiles and skills): tag "Enemy" on the root, a box
// collider on the root (removed at death), GetHit, GetFreeze (also the message "GetFreeze"
// with one number), and hit boxes tagged "WeaponEnemy" as direct children of the root, live
// only while shown; a unit that touches one takes data->Damage.
//
// Distances: the field is laid out in design pixels under a root scaled like a UI root, but
// the walk (0.006 × MoveSpeed world units a second) and the reach (Range / 100 world units)
// are world units, so both read the same on any field scale.
//
// Template fields: enemyID, weaponName, isAutoSetSprite.
class EnemyController : public vex::Component {
public:
    // Mutable state; everything cleared at creation. CurrentLane counts from 1 and is set by the
    // spawner. IsBurning, IsElectricShock and IsEscaped are read and written by nothing.
    struct Status {
        float CurrentHealth = 0;
        int CurrentLane = 0;
        bool IsCanAttack = false;
        bool IsAttacking = false;
        bool IsFreezing = false;
        bool IsBurning = false;
        bool IsElectricShock = false;
        bool IsEscaped = false;
    };
    // Which action the zombie shows; at most one set (SetActionStatus).
    struct Action {
        bool Idle = false;
        bool Walk = false;
        bool Attack = false;
        bool Dead = false;
    };

    // --- Fields (template data, then state) ---
    std::string enemyID;
    std::string weaponName = "Weapon";
    // This zombie's own copy of its record, grown for the current level at its start.
    std::shared_ptr<EnemyData> data;
    Status status;
    Action action;
    static constexpr float maxTimeToAttack = 7.0f;
    static constexpr float minTimeToAttack = 0.2f;
    // "Prefabs/Characters/Enemies/General" made under the zombie at wake: health bar and freeze
    // effect.
    vex::Handle<vex::GameObject> general;
    vex::Handle<vex::SpriteRenderer> spriteRenderer;
    // The root's animator, else the one on "Sprite" (an animator drives its own object's renderer).
    vex::Handle<vex::Animator> animator;
    // Counts down by 15 × the frame's duration at each attack decision with a target in reach.
    float timeToAttack = 0;
    // Set at death and escape: every decision and action does nothing from then on.
    bool stopAllAction = false;
    vex::Handle<vex::GameObject> weapon;
    vex::Handle<vex::UISlider> healthBar;
    std::shared_ptr<const vex::Template> critical;
    vex::Handle<vex::UIBasicSprite> freezeEffect;
    // Seconds between two walk or attack decisions; the health step runs ten times as often.
    float controllerInterval = 0.2f;
    bool isAutoSetSprite = true;
    bool isAttackStarted = false;

    static constexpr const char* kGeneralPath = "Characters/Enemies/General";
    static constexpr const char* kCriticalPath = "Critical";
    static constexpr const char* kGoldDropPath = "GoldDrop";
    static constexpr const char* kTexturesRoot = "Textures/Characters/Enemies/Enemy_";

    // The template fields, for this class and every kind derived from it.
    template <class T>
    static void Fields(vex::FieldTable<T>& t);
    VEX_COMPONENT(EnemyController)
    const vex::MessageTable& Messages() const override;
    std::string DumpInfo() const override;

    // --- Engine hooks ---
    // AssignObjects, then OnAwake.
    void Awake() override;
    // The grown record, the sighting check 2.5 s later, full health, Walk, the repeating calls,
    // OnStart.
    void Start() override;
    // Movement, the frozen animator, OnUpdate.
    void Update() override;
    // UpdateSprite, then OnLateUpdate.
    void LateUpdate() override;
    void OnTriggerEnter2D(vex::GameObject* other) override;
    void OnCollisionEnter2D(vex::GameObject* other) override;

    // --- Virtual operations, for the kinds ---
    virtual void Attack();
    virtual void Idle();
    virtual void Dead();
    virtual void HealthController();
    virtual void OnLateUpdate() {}
    // A critical hit doubles `damage` and leaves a "Critical" marker.
    virtual void GetHit(float damage, bool isCrit);
    virtual void AttackController();
    virtual void Walk();
    virtual void WalkController();
    virtual void OnUpdate() {}
    virtual void OnStart() {}
    virtual void OnAwake() {}
    virtual void GetFreeze(float seconds);
    virtual void SetTimeToAttack();
    virtual void DropGoldController();

    // --- Shared operations ---
    // Clears the four action flags and sets the one named ("Idle", "Walk", "Attack", "Dead").
    void SetActionStatus(const std::string& name);
    // Hides the freeze effect.
    void RemoveAllEffect();
    // Plays `state` on the animator unless it already plays it; `onComplete` then runs once that
    // layer passes the end of the state it is in (checked once a frame from 0.01 s on).
    void PlayAnimation(const std::string& state, std::function<void()> onComplete);
    // The reach test: sets and returns status.IsCanAttack.
    bool CheckIsCanAttack();
    void StartControllers();
    void CheckNewEnemy();
    void ShowWeapon();
    void HideWeapon();
    void OnAttackDone();
    void Unfreeze();
    void FadeOutAndDestroy();
    void DestroySelf();
    void CheckEscaped(vex::GameObject* other);
    void UpdateSprite();
    // The touch message; a zombie does nothing with it.
    void OnTouching() {}

    // The folder name of the action shown now: "Idle", "Walk", "Attack", "Dead" or empty.
    std::string ActionFolder() const { return ActionName(); }
    // The same name, as the literal it is.
    const char* ActionName() const;
    // The world position of the zombie's own object.
    vex::Vec3 WorldPosition() const;

protected:
    // The steps of a death that the kinds' own deaths share with the base.
    // Takes the zombie's own box collider away, so later shots and skills miss it.
    void RemoveBodyCollider();
    // "snd_zombieDead" 1 to 3 at random, at the default volume.
    void PlayDeadSound();
    // One kill for the quests.
    void CountKill();
    // Off its lane's list of characters.
    void LeaveLane();
    // Asks the match driver whether the match is over (nothing outside a battle).
    static void CheckMatchEnd();
    // The match driver's camera shake (nothing outside a battle).
    static void ShakeBattleCamera(float duration, float amount);
    // A one-shot sound at `volume` (-1: the default) through the hub's audio.
    static void PlayOneShot(const std::string& name, float volume);

    // When the last hit flash began (seconds of scaled time since start); -1 before any.
    double hitFlashStart = -1;

private:
    void AssignObjects();
    void ApplyTint();

    FrameSwap frameSwap;  // UpdateSprite's
    // UpdateSprite's folder, built again only when the record or the action changes: the
    // action's name is one of ActionFolder's literals, compared by address.
    std::string spriteFolder;
    const EnemyData* spriteFolderData = nullptr;
    const char* spriteFolderAction = nullptr;
};

template <class T>
void EnemyController::Fields(vex::FieldTable<T>& t) {
    t.Field("enemyID", &EnemyController::enemyID)
        .Field("weaponName", &EnemyController::weaponName)
        .Field("isAutoSetSprite", &EnemyController::isAutoSetSprite);
}
