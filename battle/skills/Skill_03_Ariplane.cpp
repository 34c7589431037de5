/*
 * Flies the airplane from the left edge to the right at the marker's height and drops rockets
 * while it is between the two drop points. SetAttribute supplies the points, damage and marker and
 * places the plane; OnUpdate then moves it and decides whether it is in the drop zone. A repeating
 * call to DropRocket reads that decision through isInDropZone. The flight ends by contact with the
 * right edge or by reaching its x, and EndFlight removes both the marker and the plane.
 */
#include "battle/skills/Skill_03_Ariplane.h"

#include <limits>

#include "battle/match/GameplayController.h"
#include "battle/skills/Skill_03_Rocket.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UITools.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"

void Skill_03_Ariplane::Fields(vex::FieldTable<Skill_03_Ariplane>& t) {
    SkillFields(t);
    t.Field("speedMove", &Skill_03_Ariplane::speedMove)
        .Field("dropInterval", &Skill_03_Ariplane::dropInterval);
}

const vex::MessageTable& Skill_03_Ariplane::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<Skill_03_Ariplane>({
        {"DropRocket", &Skill_03_Ariplane::DropRocket},
    });
    return table;
}

std::string Skill_03_Ariplane::DumpInfo() const {
    return "rockets=" + std::to_string(rocketsDropped) + (isInDropZone ? " dropping" : "");
}

void Skill_03_Ariplane::SetAttribute(vex::Vec3 position,
                                     const std::array<vex::Handle<vex::GameObject>, 2>& points,
                                     float rocketDamage, vex::GameObject* marker) {
    setSkillPosition = position;
    dropRocketPoints = points;
    damage = rocketDamage;
    skillMarker = marker;
    // Without a left edge object the flight starts at local x 0.
    float x = 0;
    if (const GameplayController* driver = Master::Gameplay.Get())
        if (const vex::GameObject* left =
                driver->outOfScreenPos[GameplayController::OutOfScreenLeft].Get())
            x = left->transform.LocalPosition().x;
    SkillObject()->transform.SetLocalPosition({x, setSkillPosition.y, 0});
}

void Skill_03_Ariplane::OnStart() {
    spriteRenderer = gameObject()->GetComponent<vex::SpriteRenderer>();
    rocketTemplate = Master::GetSkillPrefabByID(kRocketID);
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound(kSound, kSoundVolume);
}

void Skill_03_Ariplane::OnUpdate() {
    if (isEnded) return;
    vex::GameObject* root = SkillObject();
    vex::Vec3 p = root->transform.Position();
    // Scaled by the frame time, so speed does not depend on frame rate: at speedMove 2, a frame of
    // 0.05 s moves the plane 0.1 world units.
    p.x += speedMove * vex::Time::DeltaTime();
    root->transform.SetPosition(p);

    const vex::GameObject* first = dropRocketPoints[0].Get();
    const vex::GameObject* end = dropRocketPoints[1].Get();
    // Both borders shift by the same amount, so the zone keeps its length: points at x 1 and 3
    // with a shift of 0.5 give a zone from 0.5 to 2.5. If either point is gone, the plane counts
    // as outside.
    if (first && end && p.x >= first->transform.Position().x - kZoneShift &&
        p.x <= end->transform.Position().x - kZoneShift) {
        isInDropZone = true;
        // isDropping stays set after the plane leaves the zone, so the repeating call is set up
        // only once.
        if (!isDropping) StartDropRockets();
    } else {
        isInDropZone = false;
    }
    if (p.x >= RightLimit()) EndFlight();
}

void Skill_03_Ariplane::StartDropRockets() {
    isDropping = true;
    // The first rocket falls at once and the repeats follow: with an interval of 0.5 s, the calls
    // come at 0, 0.5 and 1 s.
    DropRocket();
    InvokeRepeating("DropRocket", dropInterval, dropInterval);
}

void Skill_03_Ariplane::DropRocket() {
    // The repeating call goes on after the plane has left the zone; this check makes those calls
    // do nothing.
    if (!isInDropZone || isEnded) return;
    const GameplayController* driver = Master::Gameplay.Get();
    if (!driver || !rocketTemplate) return;
    vex::GameObject* rocketObject =
        vex::UITools::AddChild(driver->skillsRoot.Get(), rocketTemplate);
    Skill_03_Rocket* rocket = rocketObject->GetComponentInChildren<Skill_03_Rocket>();
    if (!rocket) return;
    ++rocketsDropped;
    const float x = SkillObject()->transform.LocalPosition().x;
    // The rocket starts at the top edge above the plane, or at the marker's height when there is
    // no such edge object.
    float top = setSkillPosition.y;
    if (const vex::GameObject* edge =
            driver->outOfScreenPos[GameplayController::OutOfScreenTop].Get())
        top = edge->transform.LocalPosition().y;
    // Both points are local positions; the target lies kRocketAhead further along x than the plane
    // and kRocketBelow under the marker's height.
    rocket->SetAttribute({x, top, 0}, {x + kRocketAhead, setSkillPosition.y - kRocketBelow, 0},
                         damage);
}

void Skill_03_Ariplane::CollisionController(vex::GameObject* other) {
    const GameplayController* driver = Master::Gameplay.Get();
    if (!other || !driver || other != driver->outOfScreenPos[GameplayController::OutOfScreenRight])
        return;
    EndFlight();
}

// Takes the right edge object's x, else the camera's world x at the design width. With neither,
// negative infinity makes the test in OnUpdate true for any position, so the plane is removed
// rather than flying on forever.
float Skill_03_Ariplane::RightLimit() const {
    const GameplayController* driver = Master::Gameplay.Get();
    if (!driver) return -std::numeric_limits<float>::infinity();
    if (const vex::GameObject* right =
            driver->outOfScreenPos[GameplayController::OutOfScreenRight].Get())
        return right->transform.Position().x;
    if (const vex::Camera* camera = driver->camera.Get())
        return camera->ScreenToWorldPoint({static_cast<float>(vex::Screen::DesignWidth), 0}).x;
    return -std::numeric_limits<float>::infinity();
}

void Skill_03_Ariplane::EndFlight() {
    // The contact and the position test can both end the flight; the flag lets only the first do
    // the work.
    if (isEnded) return;
    isEnded = true;
    CancelInvoke();
    vex::World& world = gameObject()->GetWorld();
    if (vex::GameObject* marker = skillMarker.Get()) {
        vex::GameObject* markerRoot = marker->Parent() ? marker->Parent() : marker;
        const GameplayController* driver = Master::Gameplay.Get();
        // Same rule as SkillObject: a marker directly under the skills root is destroyed alone, as
        // destroying that root would remove the other skills.
        if (driver && driver->skillsRoot == markerRoot) markerRoot = marker;
        world.Destroy(markerRoot);
    }
    DestroySkillObject();
}
