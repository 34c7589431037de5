/*
 * Marks the target of an air strike and launches the airplane towards it. OnStart stretches the
 * marker and finds its two drop points; Set hands those points, the height and the damage to a new
 * airplane. The marker object outlives the release because the airplane still reads the points'
 * positions in flight.
 */
#include "battle/skills/Skill_03.h"

#include "battle/match/GameplayController.h"
#include "battle/skills/Skill_03_Ariplane.h"
#include "engine/scene/World.h"
#include "engine/ui/UITools.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/hub/Master.h"

void Skill_03::OnStart() {
    vex::GameObject* self = gameObject();
    spriteRenderer = self->GetComponent<vex::SpriteRenderer>();
    const SkillDataController* table = Master::SkillData.Get();
    const float range = table ? table->skill_03_data.Range : Skill_03_Data{}.Range;
    // Scaling the parent also scales the children's x offsets: a drop point at local x 0.5 sits 1
    // unit from the centre at Range 2.
    self->transform.SetLocalScale({range, self->transform.LocalScale().y, 0});
    airplaneTemplate = Master::GetSkillPrefabByID(kAirplaneID);
    dropRocketPoints[0] = Master::GetChildByName(self, "FirstDropRocketPoint");
    dropRocketPoints[1] = Master::GetChildByName(self, "EndDropRocketPoint");
}

bool Skill_03::Set() {
    if (QuestDataController* quests = Master::QuestData.Get())
        quests->IncreaseProgressValue("05", 0, true);
    const GameplayController* driver = Master::Gameplay.Get();
    if (driver && airplaneTemplate) {
        vex::GameObject* plane = vex::UITools::AddChild(driver->skillsRoot.Get(), airplaneTemplate);
        if (Skill_03_Ariplane* airplane = plane->GetComponentInChildren<Skill_03_Ariplane>()) {
            const SkillDataController* table = Master::SkillData.Get();
            // The local position is passed because the airplane is placed by local position under
            // the skills root too.
            airplane->SetAttribute(SkillObject()->transform.LocalPosition(), dropRocketPoints,
                                   table ? table->skill_03_data.Damage : Skill_03_Data{}.Damage,
                                   gameObject());
        }
    }
    // Only the sprite goes; destroying the whole object would take the drop points with it.
    if (vex::SpriteRenderer* sprite = spriteRenderer.Get())
        gameObject()->GetWorld().Destroy(sprite);
    spriteRenderer = nullptr;
    return true;
}
