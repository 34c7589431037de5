#pragma once

#include "battle/skills/SkillController.h"
#include "engine/physics/Collider2D.h"

// The mine (skill "01"). Dragged with its collider off and its idle loop running; released over
// a free build position (the only ones shown while it is dragged) it takes that position, glides
// onto it in 0.3 s (armed already while it glides) and counts one mine for quest "03"; released
// anywhere else it is gone. The first zombie that touches a placed mine sets it off: one blast,
// the skill table's mine damage to that zombie (never critical), the explosion's sound and a
// camera shake, the blast frames, and 0.84 s after the contact the mine is gone and its build
// position free again. Zombies that touch it after the first, in the same physics step or
// later, find no collider.
//
// Template: root > child with Skill_01 (skillID "01"), a SpriteRenderer and a BoxCollider2D.
class Skill_01 : public SkillController {
public:
    static constexpr const char* kAnimationFolder = "Textures/Skills/Skill_01/SkillAnimation";
    static constexpr int kIdleFirst = 0;
    static constexpr int kIdleLast = 19;
    static constexpr int kBlastFirst = 20;
    static constexpr int kBlastLast = 32;
    // Seconds per frame of both animations.
    static constexpr float kFrameTime = 0.06f;
    // Seconds the mine glides onto its build position.
    static constexpr float kSnapTime = 0.3f;
    // Drawn above the zombies once it blows.
    static constexpr int kBlastSortingOrder = 900;
    static constexpr const char* kUnitPositionTag = "UnitPosition";

    // 3 at creation; the skill table's mine damage from the start. The blast reads the table.
    float damage = 3;
    vex::Handle<vex::BoxCollider2D> boxCollider;
    // The mine holds a build position.
    bool isPlaced = false;

    static void Fields(vex::FieldTable<Skill_01>& t) { SkillFields(t); }
    VEX_COMPONENT(Skill_01)
    std::string DumpInfo() const override;

    void OnStart() override;
    // Follows the pointer and tints the build position under it.
    void OnChoosingPosition() override;
    // Takes the first build position under the pointer in the dispatcher's order, if any; hides
    // the build positions either way.
    bool Set() override;
    void CollisionController(vex::GameObject* other) override;

    bool IsExploded() const { return isExploded; }

private:
    bool isExploded = false;
};
