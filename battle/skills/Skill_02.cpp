/*
 * Sizes the freeze area at the start and, at the release, sends the freeze to the enemies inside
 * it. Both steps read Raridus from the skill table, or the defaults of Skill_02_Data when there is
 * no table. Set always reports a use, so a release over no enemy also starts the cooldown.
 */
#include "battle/skills/Skill_02.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/hub/Master.h"

float Skill_02::OverlapRadius(float raridus) {
    // Raridus 100 gives 1 − 0.08 = 0.92, and 8 or less gives 0, so the radius is never negative.
    return std::max(0.0f, raridus / 100.0f - 0.08f);
}

void Skill_02::OnStart() {
    spriteRenderer = gameObject()->GetComponent<vex::SpriteRenderer>();
    const SkillDataController* table = Master::SkillData.Get();
    const float raridus = table ? table->skill_02_data.Raridus : Skill_02_Data{}.Raridus;
    gameObject()->transform.SetLocalScale({raridus, raridus, 0});
}

bool Skill_02::Set() {
    const SkillDataController* table = Master::SkillData.Get();
    const Skill_02_Data power = table ? table->skill_02_data : Skill_02_Data{};
    const vex::Vec3 centre = gameObject()->transform.Position();
    const std::vector<vex::Collider2D*> found = vex::Physics2D::OverlapCircleAll(
        {centre.x, centre.y}, OverlapRadius(power.Raridus), 1u << vex::Layers::Gameplay);
    if (QuestDataController* quests = Master::QuestData.Get())
        quests->IncreaseProgressValue("04", 0, true);
    // Handles first: a freeze may end a zombie's life, which must not pull objects from under us.
    std::vector<vex::Handle<vex::GameObject>> zombies;
    for (vex::Collider2D* collider : found)
        if (collider && collider->gameObject()->tag == "Enemy")
            zombies.emplace_back(collider->gameObject());
    vex::World& world = gameObject()->GetWorld();
    for (const auto& zombie : zombies)
        if (vex::GameObject* z = zombie.Get())
            world.SendMessage(z, "GetFreeze", {power.FreezeTime});
    DestroySkillObject();
    return true;
}
