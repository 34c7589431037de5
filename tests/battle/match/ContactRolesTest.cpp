#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/match/ContactRoles.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UITools.h"

namespace vex::test {
namespace {

// The game's own templates, made as the battle makes them, each read for the contacts it may
// make: every pair the battle reacts to still meets, and the pairs nobody acts on do not.
class ContactRolesTest : public BattleTest {
protected:
    GameObject* Make(const std::shared_ptr<const Template>& tmpl) {
        EXPECT_NE(tmpl, nullptr);
        return tmpl ? UITools::AddChild(field, tmpl) : nullptr;
    }
    // The first object of the subtree that carries a collider, hidden ones included.
    static GameObject* WithCollider(GameObject* root) {
        if (!root) return nullptr;
        if (root->GetComponent<Collider2D>()) return root;
        for (size_t i = 0; i < root->ChildCount(); ++i)
            if (GameObject* found = WithCollider(root->Child(i))) return found;
        return nullptr;
    }
    static bool Meet(const GameObject& a, const GameObject& b) {
        const auto fa = ContactRoles::Of(a), fb = ContactRoles::Of(b);
        return (fa.mask & fb.category) != 0 && (fb.mask & fa.category) != 0;
    }
    GameObject* field = world().CreateObject("Gameplay Root");
};

TEST_F(ContactRolesTest, EveryContactTheBattleUsesMeetsAndNoOtherPair) {
    std::map<std::string, GameObject*> o;
    o["unit"] = Make(Master::GetUnitPrefabByID("01"));
    o["wall"] = Make(Master::GetUnitPrefabByID("02"));
    GameObject* zombie = Make(Master::GetEnemyPrefabByID("01"));
    o["zombie"] = zombie;
    o["zombie2"] = Make(Master::GetEnemyPrefabByID("04"));
    o["weapon"] = zombie ? Master::GetChildByName(zombie, "Weapon") : nullptr;
    GameObject* thrower = Make(Master::GetEnemyPrefabByID("05"));
    o["rock"] = thrower ? Master::GetChildByName(thrower, "WeaponCollier") : nullptr;
    o["bullet"] = Make(Master::GetGameObjectInPrefabs("Bullets/Bullet_01"));
    o["mine"] = WithCollider(Make(Master::GetSkillPrefabByID("01")));
    o["rocket"] = WithCollider(Make(Master::GetSkillPrefabByID("03_Rocket")));
    o["plane"] = WithCollider(Make(Master::GetSkillPrefabByID("03_Airplane")));
    o["coin"] = Make(Master::GetGameObjectInPrefabs("GoldDrop"));
    o["plate"] = Make(Master::GetGameObjectInPrefabs("UnitPosition/Position"));
    o["left"] = world().CreateObject("OutOfScreenLeft", field);
    o["right"] = world().CreateObject("OutOfScreenRight", field);
    for (const auto& [name, object] : o) {
        ASSERT_NE(object, nullptr) << name;
        // The edge markers' colliders are the scene's; here they are bare objects.
        if (name != "left" && name != "right") {
            EXPECT_NE(object->GetComponent<Collider2D>(), nullptr) << name;
        }
    }

    // The pairs that must meet; every other pair of the list must not.
    const std::vector<std::pair<std::string, std::string>> meet = {
        {"unit", "weapon"},  {"unit", "rock"},     {"wall", "weapon"},   {"wall", "rock"},
        {"zombie", "left"},  {"zombie2", "left"},  {"bullet", "zombie"}, {"bullet", "zombie2"},
        {"mine", "zombie"},  {"mine", "zombie2"},  {"rocket", "zombie"}, {"rocket", "zombie2"},
        {"plane", "zombie"}, {"plane", "zombie2"}, {"plane", "right"},   {"rocket", "right"},
        {"mine", "right"},
    };
    auto wanted = [&](const std::string& a, const std::string& b) {
        for (const auto& [x, y] : meet)
            if ((x == a && y == b) || (x == b && y == a)) return true;
        return false;
    };
    for (auto i = o.begin(); i != o.end(); ++i)
        for (auto j = i; j != o.end(); ++j)
            EXPECT_EQ(Meet(*i->second, *j->second), wanted(i->first, j->first))
                << i->first << " and " << j->first;
}

TEST_F(ContactRolesTest, AnObjectWithNoRoleMeetsNothingAndRolesAddUp) {
    GameObject* plain = world().CreateObject("Plain", field);
    EXPECT_EQ(ContactRoles::Of(*plain).category, ContactRoles::kQuiet);
    EXPECT_EQ(ContactRoles::Of(*plain).mask, 0);
    // An edge marker tagged "Enemy" is looked for by projectiles as well as by zombies.
    GameObject* both = world().CreateObject("OutOfScreenLeft", field);
    both->tag = "Enemy";
    const auto bits = ContactRoles::Of(*both);
    EXPECT_EQ(bits.category, ContactRoles::kLeftEdge | ContactRoles::kEnemyTagged);
    EXPECT_EQ(bits.mask, ContactRoles::kZombie | ContactRoles::kBullet | ContactRoles::kSkill);
}

}  // namespace
}  // namespace vex::test
