#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/data/SkillData.h"

// The behaviour of one skill object, base of the mine, the freeze, the air strike's marker and
// its airplane and rockets. A skill template is a root (what follows the pointer, what is
// destroyed when the skill is over) with a child carrying this component, its sprite and, for
// the skills that touch zombies, its box collider. Skills work in the battle root's units
// (design pixels) unless a field says world units.
//
// Hooks, each handed to a virtual operation: wake → OnAwake; before the first frame (or earlier,
// through EnsureStarted, when the skill bar needs the skill set up before its first frame) the
// record lookup then OnStart; every frame OnUpdate; after every frame's updates OnLateUpdate;
// every contact that begins, trigger or not → CollisionController. On destruction its timed
// routines and repeating calls stop.
class SkillController : public vex::Component {
public:
    // Template data: the skill's id ("01", "02", "03").
    std::string skillID;
    // The table's record of skillID, looked up at the start; none when the table lacks it.
    std::shared_ptr<SkillData> data;
    // The skill's own picture, taken by each kind at its start.
    vex::Handle<vex::SpriteRenderer> spriteRenderer;

    template <class T>
    static void SkillFields(vex::FieldTable<T>& t) {
        t.Field("skillID", &SkillController::skillID);
    }
    static void Fields(vex::FieldTable<SkillController>& t) { SkillFields(t); }
    VEX_COMPONENT(SkillController)

    void Awake() override { OnAwake(); }
    void Start() override { EnsureStarted(); }
    void Update() override { OnUpdate(); }
    void LateUpdate() override { OnLateUpdate(); }
    void OnTriggerEnter2D(vex::GameObject* other) override { CollisionController(other); }
    void OnCollisionEnter2D(vex::GameObject* other) override { CollisionController(other); }
    void OnDestroy() override;

    // --- Virtual operations; the base does nothing and its Set reports a use ---
    virtual void OnStart() {}
    // Every frame of the drag: the skill object's root follows the pointer in the battle world.
    virtual void OnChoosingPosition();
    virtual void CollisionController(vex::GameObject* other) { (void)other; }
    virtual void OnAwake() {}
    // At the release: true when the skill was used where it was dropped (the bar's cooldown
    // starts); false when it refused, having removed its skill object.
    virtual bool Set() { return true; }
    virtual void OnLateUpdate() {}
    virtual void OnUpdate() {}

    // Runs the start (record lookup, OnStart) now unless it ran already: a press and its release
    // can fall within one frame, before the engine's own start of the new skill.
    void EnsureStarted();
    bool IsStarted() const { return isStarted; }

    // The skill object: the parent of this component's object (its own object at the top level).
    vex::GameObject* SkillObject() const;
    // Destroys the skill object at the end of the frame.
    void DestroySkillObject();

    // Frame animations of skills, from "Textures/Skills/<...>/SkillAnimation".
    static constexpr float kShakeDuration = 0.3f;
    static constexpr float kShakeAmount = 3;
    static constexpr float kShakeDecrease = 1;
    // A blast's sound and its shake of every camera, as the mine and the rockets make them.
    static void BlastSound();
    static void BlastShake();

private:
    bool isStarted = false;
};
