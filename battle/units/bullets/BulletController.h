#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"

// A projectile: made by a unit's shot from "Prefabs/Bullets/Bullet_<id>[_Upgrade]" under the
// battle root, given its damage and critical flag before its first frame, and perhaps a life
// after which it is destroyed. It flies along its own x axis (or stays where it was made) and
// strikes the first zombie it touches, once; then it plays its hit state and goes, or stays
// without collider until its life ends. The template picks the subclass and the fields.
//
// Speeds are the parent's local units (design pixels) per second of scaled time.
class BulletController : public vex::Component {
public:
    enum class MovementType { Fixed = 0, Move = 1 };

    static constexpr const char* EnemyTag = "Enemy";
    // Local x beyond which a projectile has left the field.
    static constexpr float BoundX = 1280;

    // --- Fields (template: all but damage, isCrit and animator) ---
    float damage = 0;
    bool isCrit = false;
    vex::Handle<vex::Animator> animator;
    bool isChild = false;  // takes its damage from the projectile on its parent at start
    bool autoPlayAnimation = false;
    std::string animationName;
    bool playAnimationWhenHitZombie = false;
    std::string animationNameWhenHitZombie;
    MovementType movement = MovementType::Move;
    float moveSpeed = 0;
    bool isPlaySoundWhenHitEnemy = false;
    std::string soundName;

private:
    bool isHit = false;

public:
    static void Fields(vex::FieldTable<BulletController>& t);
    VEX_COMPONENT(BulletController)
    std::string DumpInfo() const override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vex::GameObject* other) override;
    void OnCollisionEnter2D(vex::GameObject* other) override;

    // --- Virtual operations, in slot order ---
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    // A contact: the first one with a zombie is the hit.
    virtual void CollisionController(vex::GameObject* other);

    // Plays `state` from its start and runs `onDone` once it has played through. The wait is
    // scheduled on the hub and then checks on this projectile once a frame.
    void PlayAnimation(const std::string& state, std::function<void()> onDone);
    void DestroySelf();

    bool IsHit() const { return isHit; }

protected:
    template <class T>
    static void BulletFields(vex::FieldTable<T>& t);
};

template <class T>
void BulletController::BulletFields(vex::FieldTable<T>& t) {
    t.Field("isChild", &BulletController::isChild)
        .Field("autoPlayAnimation", &BulletController::autoPlayAnimation)
        .Field("animationName", &BulletController::animationName)
        .Field("playAnimationWhenHitZombie", &BulletController::playAnimationWhenHitZombie)
        .Field("animationNameWhenHitZombie", &BulletController::animationNameWhenHitZombie)
        .Field("movement", &BulletController::movement)
        .Field("moveSpeed", &BulletController::moveSpeed)
        .Field("isPlaySoundWhenHitEnemy", &BulletController::isPlaySoundWhenHitEnemy)
        .Field("soundName", &BulletController::soundName);
}
