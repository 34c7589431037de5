/*
 * Runs the mine from drag to blast, with isPlaced and isExploded marking its progress. OnStart
 * switches the collider off, and Set switches it on only when a build position was hit. The first
 * contact with an object tagged "Enemy" then deals the damage and plays the blast, whose end
 * removes the skill object. A mine that finds no position removes itself in Set.
 */
#include "battle/skills/Skill_01.h"

#include "battle/match/LaneController.h"
#include "battle/zombies/EnemyController.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/TouchController.h"

std::string Skill_01::DumpInfo() const {
    // Tested first because an exploded mine still has isPlaced set.
    if (isExploded) return "exploded";
    return isPlaced ? "placed" : "dragged";
}

void Skill_01::OnStart() {
    vex::GameObject* self = gameObject();
    spriteRenderer = self->GetComponent<vex::SpriteRenderer>();
    boxCollider = self->GetComponent<vex::BoxCollider2D>();
    // Off during the drag, so zombies passed over on the way do not touch the mine.
    if (vex::BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(false);
    Master::PlayAnimation(spriteRenderer.Get(), kAnimationFolder, kIdleFirst, kIdleLast, kFrameTime,
                          true, nullptr, this);
    if (const SkillDataController* table = Master::SkillData.Get())
        damage = table->skill_01_data.Damage;
}

void Skill_01::OnChoosingPosition() {
    // The base moves the skill first, then the lane updates its colours.
    SkillController::OnChoosingPosition();
    if (LaneController* lane = Master::Lane.Get()) lane->ChangeColorPosition();
}

bool Skill_01::Set() {
    vex::GameObject* position = nullptr;
    if (const TouchController* touch = Master::Touch.Get())
        for (const auto& handle : touch->listGameObjectsAtMousePosition)
            if (vex::GameObject* hit = handle.Get(); hit && hit->tag == kUnitPositionTag) {
                position = hit;
                break;
            }
    LaneController* lane = Master::Lane.Get();
    if (position && lane) {
        // Set before the collider is enabled, because CollisionController ignores contacts while
        // this is false.
        isPlaced = true;
        lane->SetUnitAtPosition(position, gameObject());
        // Moves the object carrying this component, not its root, which stays at the drop point;
        // destroying the root later still removes both.
        vex::Tween::MoveTo(gameObject(), position->transform.Position(), kSnapTime);
        if (QuestDataController* quests = Master::QuestData.Get())
            quests->IncreaseProgressValue("03", 0, true);
        if (vex::BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(true);
    }
    if (lane) lane->HideUnitPosition();
    if (isPlaced) return true;
    DestroySkillObject();
    return false;
}

void Skill_01::CollisionController(vex::GameObject* other) {
    // The collider is taken away at the first blast: a second zombie of the same physics step
    // must not find the mine still armed.
    if (!other || other->tag != "Enemy" || !isPlaced || isExploded) return;
    isExploded = true;
    BlastSound();
    if (vex::BoxCollider2D* box = boxCollider.Get()) gameObject()->GetWorld().Destroy(box);
    boxCollider = nullptr;
    if (EnemyController* enemy = other->GetComponent<EnemyController>()) {
        const SkillDataController* table = Master::SkillData.Get();
        // The table is read at the moment of the blast; the damage stored at the start serves only
        // when the table is gone.
        enemy->GetHit(table ? table->skill_01_data.Damage : damage, false);
    }
    BlastShake();
    if (vex::SpriteRenderer* sprite = spriteRenderer.Get())
        sprite->sortingOrder = kBlastSortingOrder;
    // The callback runs after the last blast frame, so it holds a handle and does nothing if the
    // mine has been destroyed by then.
    vex::Handle<Skill_01> self(this);
    Master::PlayAnimation(
        spriteRenderer.Get(), kAnimationFolder, kBlastFirst, kBlastLast, kFrameTime, false,
        [self] {
            if (Skill_01* mine = self.Get()) mine->DestroySkillObject();
        },
        this);
}
