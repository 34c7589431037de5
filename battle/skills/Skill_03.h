#pragma once

#include <array>
#include <memory>

#include "battle/skills/SkillController.h"
#include "engine/templates/Template.h"

// The air strike's target marker (skill "03"). Its x scale is the skill table's Range, which
// spreads its two drop points (children "FirstDropRocketPoint" and "EndDropRocketPoint") apart.
// At the release it counts one air strike for quest "05", sends the airplane
// ("Prefabs/Skills/Skill_03_Airplane") in at the marker's height and turns invisible; the
// airplane destroys it when it leaves the field. Its Set always reports a use.
//
// Template: root > child with Skill_03 (skillID "03"), a SpriteRenderer and the two drop points.
class Skill_03 : public SkillController {
public:
    static constexpr const char* kAirplaneID = "03_Airplane";

    // [0] the drop zone's start, [1] its end.
    std::array<vex::Handle<vex::GameObject>, 2> dropRocketPoints;
    std::shared_ptr<const vex::Template> airplaneTemplate;

    static void Fields(vex::FieldTable<Skill_03>& t) { SkillFields(t); }
    VEX_COMPONENT(Skill_03)

    void OnStart() override;
    bool Set() override;
};
