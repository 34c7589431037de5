/*
 * Sorts each collider into role bits and works out which roles it may meet, so that the physics
 * world can drop pairs nobody reacts to. Wants states the relation from the listener's side and Of
 * applies it from both sides. Install hands Of to the current physics module, and Uninstall takes
 * it out again.
 */
#include "battle/match/ContactRoles.h"

#include "battle/skills/SkillController.h"
#include "battle/units/UnitController.h"
#include "battle/units/bullets/BulletController.h"
#include "battle/zombies/EnemyController.h"
#include "engine/core/GameObject.h"

namespace {

// What each listening role looks for on the other side of a contact.
uint16_t Wants(uint16_t role) {
    switch (role) {
        case ContactRoles::kUnit:
            return ContactRoles::kEnemyWeapon;
        case ContactRoles::kZombie:
            return ContactRoles::kLeftEdge;
        case ContactRoles::kBullet:
            return ContactRoles::kEnemyTagged;
        case ContactRoles::kSkill:
            return ContactRoles::kEnemyTagged | ContactRoles::kRightEdge;
        default:
            return 0;
    }
}

constexpr uint16_t kListeners[] = {ContactRoles::kUnit, ContactRoles::kZombie,
                                   ContactRoles::kBullet, ContactRoles::kSkill};

}  // namespace

vex::PhysicsModule::ContactFilter ContactRoles::Of(const vex::GameObject& object) {
    uint16_t roles = 0;
    if (object.tag == BulletController::EnemyTag) roles |= kEnemyTagged;
    if (object.tag == UnitController::WeaponEnemyTag) roles |= kEnemyWeapon;
    if (object.name == "OutOfScreenLeft") roles |= kLeftEdge;
    if (object.name == "OutOfScreenRight") roles |= kRightEdge;
    if (object.GetComponent<UnitController>()) roles |= kUnit;
    if (object.GetComponent<EnemyController>()) roles |= kZombie;
    if (object.GetComponent<BulletController>()) roles |= kBullet;
    if (object.GetComponent<SkillController>()) roles |= kSkill;
    // kQuiet appears in no mask, so such an object is refused from the other side as well.
    if (roles == 0) return {kQuiet, 0};
    uint16_t mask = 0;
    // Both directions are needed so that acceptance is mutual. A zombie tagged as enemy has roles
    // 2 | 16 = 18: as a listener it gains the left edge (128), and as something looked for it
    // gains bullets (32) and skills (64), so its mask is 224.
    for (uint16_t listener : kListeners) {
        if (roles & listener) mask |= Wants(listener);
        if (roles & Wants(listener)) mask |= listener;
    }
    return {roles, mask};
}

void ContactRoles::Install() {
    if (vex::PhysicsModule* physics = vex::PhysicsModule::Current())
        physics->SetContactFilter(&ContactRoles::Of);
}

void ContactRoles::Uninstall() {
    if (vex::PhysicsModule* physics = vex::PhysicsModule::Current())
        physics->SetContactFilter(nullptr);
}
