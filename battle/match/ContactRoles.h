#pragma once

#include <cstdint>

#include "engine/physics/PhysicsModule.h"

namespace vex {
class GameObject;
}

// Which of the battle's colliders may meet. Every contact the battle reacts to has a listener on
// one side and, on the other, what that listener looks for:
//   a unit            - a zombie's hit box (tag "WeaponEnemy");
//   a zombie          - the left edge ("OutOfScreenLeft");
//   a projectile      - a zombie (tag "Enemy");
//   a skill           - a zombie (mine, rocket) or the right edge ("OutOfScreenRight", the plane).
// Every other pair (zombie and zombie, unit and plate, a coin and anything, two widgets) reaches
// nobody who acts on it, so it is kept apart in the physics world and costs no overlap tests.
// An object is read by its components, tag and name when its collider joins the world.
class ContactRoles {
public:
    // Category bits, one a role; an object with several roles carries them all.
    static constexpr uint16_t kQuiet = 1u << 0;  // no role: meets nothing
    static constexpr uint16_t kEnemyTagged = 1u << 1;
    static constexpr uint16_t kEnemyWeapon = 1u << 2;
    static constexpr uint16_t kUnit = 1u << 3;
    static constexpr uint16_t kZombie = 1u << 4;
    static constexpr uint16_t kBullet = 1u << 5;
    static constexpr uint16_t kSkill = 1u << 6;
    static constexpr uint16_t kLeftEdge = 1u << 7;
    static constexpr uint16_t kRightEdge = 1u << 8;

    // The object's roles as a category, and as a mask every role it may meet: those its
    // listeners look for and those whose listeners look for it.
    static vex::PhysicsModule::ContactFilter Of(const vex::GameObject& object);

    // Gives the current engine's physics the battle's filter (no physics: nothing happens).
    static void Install();
    // Back to everything meeting everything.
    static void Uninstall();
};
