/*
 * Runs a projectile from wake to removal. Start settles its animation and damage, Update carries
 * it along its heading until it passes the right bound, and both contact callbacks lead into one
 * hit routine. That routine sets isHit, the flag that stops the flight and turns away later
 * contacts, then passes the damage to the zombie. Subclasses add behaviour through OnStart and
 * OnUpdate, which run after the shared steps.
 */
#include "battle/units/bullets/BulletController.h"

#include "battle/actors/ClipWait.h"

#include <cmath>
#include <stdexcept>

#include "battle/zombies/EnemyController.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"

void BulletController::Fields(vex::FieldTable<BulletController>& t) {
    BulletFields(t);
}

// A critical hit of 20 that has landed reads "damage=20.000000 crit hit".
std::string BulletController::DumpInfo() const {
    std::string out = "damage=" + std::to_string(damage);
    if (isCrit) out += " crit";
    if (isHit) out += " hit";
    return out;
}

void BulletController::Awake() {
    // On the projectile's own object, or on its direct child "Sprite" that carries the picture (the
    // engine's animator drives the renderer of its own object).
    animator = gameObject()->GetComponent<vex::Animator>();
    // With no animator in either place the handle stays null, and Start skips the automatic clip.
    if (!animator)
        for (const auto& child : gameObject()->Children())
            if (child->name == "Sprite") {
                animator = child->GetComponent<vex::Animator>();
                break;
            }
}

void BulletController::Start() {
    if (autoPlayAnimation)
        if (vex::Animator* anim = animator.Get()) anim->Play(animationName, true);
    if (isChild) {
        vex::GameObject* parent = gameObject()->Parent();
        const BulletController* holder =
            parent ? parent->GetComponent<BulletController>() : nullptr;
        if (!holder)
            throw std::runtime_error("a child projectile needs a projectile as its parent");
        // Only the damage is copied; isCrit stays as the child has it.
        damage = holder->damage;
    }
    OnStart();
}

void BulletController::Update() {
    vex::Transform& t = transform();
    // Tested before the move, so a projectile exactly at the bound flies on for a frame; the frame
    // that removes it skips OnUpdate.
    if (t.LocalPosition().x > BoundX) {
        DestroySelf();
        return;
    }
    if (movement == MovementType::Move && !isHit) {
        // Along the projectile's own x axis, in its parent's units.
        const float radians = t.LocalRotation() * 3.14159265f / 180;
        // At moveSpeed 600 and a frame of 0.02 s the step is 12: all in x at rotation 0, all in y
        // at 90 degrees.
        const float step = moveSpeed * vex::Time::DeltaTime();
        vex::Vec3 p = t.LocalPosition();
        p.x += std::cos(radians) * step;
        p.y += std::sin(radians) * step;
        t.SetLocalPosition(p);
    }
    OnUpdate();
}

void BulletController::OnTriggerEnter2D(vex::GameObject* other) {
    CollisionController(other);
}
void BulletController::OnCollisionEnter2D(vex::GameObject* other) {
    CollisionController(other);
}

void BulletController::CollisionController(vex::GameObject* other) {
    if (isHit || !other || other->tag != EnemyTag) return;
    // Set before the damage, so a second zombie or the other contact callback finds the hit
    // already taken.
    isHit = true;
    if (vex::BoxCollider2D* box = gameObject()->GetComponent<vex::BoxCollider2D>())
        gameObject()->GetWorld().Destroy(box);
    if (EnemyController* enemy = other->GetComponent<EnemyController>())
        enemy->GetHit(damage, isCrit);
    // The hit sound belongs to the hit clip: without the clip neither plays, and the object is not
    // destroyed here.
    if (!playAnimationWhenHitZombie) return;
    if (isPlaySoundWhenHitEnemy)
        if (AudioController* audio = Master::Audio.Get()) audio->PlaySound(soundName, -1);
    PlayAnimation(animationNameWhenHitZombie, [this] { DestroySelf(); });
}

void BulletController::PlayAnimation(const std::string& state, std::function<void()> onDone) {
    ClipWait::Play(this, animator, state, std::move(onDone), {.delayOnHub = true});
}

void BulletController::DestroySelf() {
    gameObject()->GetWorld().Destroy(gameObject());
}
