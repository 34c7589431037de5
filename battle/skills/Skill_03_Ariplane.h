#pragma once

#include <array>
#include <memory>

#include "battle/skills/SkillController.h"
#include "engine/core/Math.h"
#include "engine/templates/Template.h"

// The air strike's airplane. It enters at the left edge marker at the height of the target
// marker and flies right at speedMove world units a second; while its root is within the drop
// zone (from the first drop point's world x − 0.4 to the end point's world x − 0.4) it drops a
// rocket ("Prefabs/Skills/Skill_03_Rocket") at once and then every dropInterval seconds of
// scaled time. It ends, taking the target marker with it, on touching the right edge marker, or
// at the latest once it is past that marker (or, with no marker left, past the right edge of
// the battle camera's view); rockets in flight carry on.
//
// Template: root > child with Skill_03_Ariplane (skillID "03"), a SpriteRenderer and a box
// collider that meets the right edge marker's.
class Skill_03_Ariplane : public SkillController {
public:
    static constexpr const char* kRocketID = "03_Rocket";
    static constexpr const char* kSound = "snd_skill03_airplane";
    static constexpr float kSoundVolume = 0.8f;
    // World units the zone's ends are drawn back by.
    static constexpr float kZoneShift = 0.4f;
    // Design pixels a rocket lands ahead of where it was dropped, and below the marker's height.
    static constexpr float kRocketAhead = 150;
    static constexpr float kRocketBelow = 20;

    // The marker's root position, local to the skills root.
    vex::Vec3 setSkillPosition;
    // Damage of each rocket.
    float damage = 0;
    // World units a second.
    float speedMove = 5;
    std::shared_ptr<const vex::Template> rocketTemplate;
    // The marker's object (the child with Skill_03); its root goes with the airplane.
    vex::Handle<vex::GameObject> skillMarker;
    bool isDropping = false;
    std::array<vex::Handle<vex::GameObject>, 2> dropRocketPoints;
    bool isInDropZone = false;
    // Seconds of scaled time between two rockets.
    float dropInterval = 0.08f;

    static void Fields(vex::FieldTable<Skill_03_Ariplane>& t);
    VEX_COMPONENT(Skill_03_Ariplane)
    const vex::MessageTable& Messages() const override;
    std::string DumpInfo() const override;

    void OnStart() override;
    void CollisionController(vex::GameObject* other) override;
    void OnUpdate() override;

    // Keeps the four values and puts the airplane's root at the left edge, at the marker's height.
    void SetAttribute(vex::Vec3 position, const std::array<vex::Handle<vex::GameObject>, 2>& points,
                      float rocketDamage, vex::GameObject* marker);
    void StartDropRockets();
    // One rocket from the top edge, while in the drop zone.
    void DropRocket();
    int RocketsDropped() const { return rocketsDropped; }

private:
    // Destroys the marker's root and the airplane's root.
    void EndFlight();
    // World x past which the airplane is off the field.
    float RightLimit() const;
    bool isEnded = false;
    int rocketsDropped = 0;
};
