/*
 * Moves a rocket in a straight line to its end point, then turns it into a short-lived blast.
 * SetAttribute supplies the path and damage, OnStart switches the collider off, and OnUpdate
 * advances the root until it is close enough for Burst. Burst clears isFlying, so the flight code
 * stops and the burst happens once, and CollisionController then passes the damage on.
 */
#include "battle/skills/Skill_03_Rocket.h"

#include <cmath>

#include "battle/zombies/EnemyController.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "foundation/hub/Master.h"

void Skill_03_Rocket::Fields(vex::FieldTable<Skill_03_Rocket>& t) {
    SkillFields(t);
    t.Field("speed", &Skill_03_Rocket::speed);
}

void Skill_03_Rocket::SetAttribute(vex::Vec3 start, vex::Vec3 end, float rocketDamage) {
    startPos = start;
    endPos = end;
    damage = rocketDamage;
    SkillObject()->transform.SetLocalPosition(startPos);
}

void Skill_03_Rocket::OnStart() {
    spriteRenderer = gameObject()->GetComponent<vex::SpriteRenderer>();
    if (auto* box = gameObject()->GetComponent<vex::BoxCollider2D>()) box->SetEnabled(false);
    Master::PlayAnimation(spriteRenderer.Get(), kAnimationFolder, 0, 3, 0.1f, true, nullptr, this);
}

void Skill_03_Rocket::OnUpdate() {
    if (!isFlying) return;
    vex::GameObject* root = SkillObject();
    const vex::Vec3 p = root->transform.LocalPosition();
    const vex::Vec3 d = endPos - p;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float step = speed * kDesignFrameRate * vex::Time::DeltaTime();
    // Landing on endPos when the step covers the rest prevents overshoot and keeps a distance of 0
    // out of the division. With speed 5 and a 0.02 s frame the step is 5 * 60 * 0.02 = 6.
    root->transform.SetLocalPosition(distance <= step ? endPos : p + d * (step / distance));
    const vex::Vec3 left = endPos - root->transform.LocalPosition();
    if (std::sqrt(left.x * left.x + left.y * left.y + left.z * left.z) < kBurstDistance) Burst();
}

void Skill_03_Rocket::Burst() {
    isFlying = false;
    if (auto* box = gameObject()->GetComponent<vex::BoxCollider2D>()) box->SetEnabled(true);
    BlastSound();
    BlastShake();
    if (vex::SpriteRenderer* sprite = spriteRenderer.Get())
        sprite->sortingOrder = kBlastSortingOrder;
    // The callback goes through a handle because the rocket may be gone before the clip ends.
    vex::Handle<Skill_03_Rocket> self(this);
    Master::PlayAnimation(
        spriteRenderer.Get(), kAnimationFolder, 5, 16, 0.01f, false,
        [self] {
            if (Skill_03_Rocket* rocket = self.Get()) rocket->DestroySkillObject();
        },
        this);
}

void Skill_03_Rocket::CollisionController(vex::GameObject* other) {
    if (!other || other->tag != "Enemy") return;
    if (EnemyController* enemy = other->GetComponent<EnemyController>())
        enemy->GetHit(damage, false);
}
