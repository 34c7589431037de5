#pragma once

#include "battle/skills/SkillController.h"
#include "engine/core/Math.h"

// One rocket of the air strike. It falls from startPos towards endPos (both local to the skills
// root, design pixels) with its collider off, at speed design pixels a frame of the design's
// 60 frames a second (the step follows the frame time, so a faster screen does not slow it);
// within 0.1 of the end it bursts: collider on, the explosion's sound, a camera shake, the
// blast frames (0.01 s each), then it is gone. Every zombie its blast touches while it is there
// takes `damage` once, never critically.
//
// Template: root > child with Skill_03_Rocket (skillID "03"), a SpriteRenderer and a box
// collider the size of the blast.
class Skill_03_Rocket : public SkillController {
public:
    static constexpr const char* kAnimationFolder = "Textures/Skills/Skill_03/SkillAnimation";
    static constexpr float kDesignFrameRate = 60;
    static constexpr float kBurstDistance = 0.1f;
    static constexpr int kBlastSortingOrder = 900;

    vex::Vec3 startPos;
    vex::Vec3 endPos;
    // Design pixels per design frame (1/60 s).
    float speed = 5;
    float damage = 0;
    bool isFlying = true;

    static void Fields(vex::FieldTable<Skill_03_Rocket>& t);
    VEX_COMPONENT(Skill_03_Rocket)
    std::string DumpInfo() const override { return isFlying ? "flying" : "burst"; }

    void OnStart() override;
    void CollisionController(vex::GameObject* other) override;
    void OnUpdate() override;

    // Keeps the three values and puts the rocket's root at startPos.
    void SetAttribute(vex::Vec3 start, vex::Vec3 end, float rocketDamage);

private:
    void Burst();
};
