/*
 * Follows an air strike from the marker dragged off the skill bar, through the plane that crosses
 * the field, to the rockets it drops and their blasts. Letting go of the marker starts the plane;
 * the marker's scale sets the drop zone, and marker and plane vanish together while rockets fly
 * on. Objects expected to disappear are watched through handles, since a plain pointer would not
 * tell that they are gone. The last suite drops a single rocket without plane or marker, to time
 * its fall at several frame rates.
 */
#include "battle/skills/SkillFixture.h"
#include "battle/skills/Skill_03.h"
#include "battle/skills/Skill_03_Ariplane.h"
#include "battle/skills/Skill_03_Rocket.h"

namespace vex::test {
namespace {

class AirStrike : public SkillFieldTest {
protected:
    // Drags the marker from the bar to the field point (x, y) and, before letting go, widens its
    // drop zone to `zoneWorld` world units (its drop points stand at ±5 local units).
    Skill_03* Mark(float x, float y, float zoneWorld = 0) {
        SkillSelect* button = Button(2);
        Down(ScreenOf(button->gameObject()));
        Move(FieldPoint(x, y));
        Move(FieldPoint(x, y));
        // Takes the first marker under the skills root, so an earlier strike's marker must be gone
        // before Mark is called again.
        Skill_03* marker = SkillsOf<Skill_03>().at(0);
        if (zoneWorld > 0) {
            Vec3 scale = marker->transform().LocalScale();
            // The drop points are 10 local units apart and a world unit is 360 px, so a zone of 2
            // needs a scale of 2 * 360 / 10 = 72. It has to be set before the release, which sends
            // the plane.
            scale.x = zoneWorld * 360 / 10;
            marker->transform().SetLocalScale(scale);
        }
        Up(FieldPoint(x, y));
        return marker;
    }
};

// The table's range widens the marker in x alone; its height stays 40.
TEST_F(AirStrike, TheMarkerIsScaledByRangeAndTheStrikeCountsOncePerRelease) {
    PrefStore::Current().SetInt("UpgradeSkill_03", 2);  // Range and damage 57.6
    BuildSkills();
    Skill_03* marker = Mark(640, 424);
    EXPECT_FLOAT_EQ(marker->transform().LocalScale().x, 57.6f);
    EXPECT_FLOAT_EQ(marker->transform().LocalScale().y, 40);
    EXPECT_EQ(marker->spriteRenderer.Get(), nullptr) << "the marker turns invisible";
    ASSERT_EQ(SkillsOf<Skill_03_Ariplane>().size(), 1u);
    Skill_03_Ariplane* plane = SkillsOf<Skill_03_Ariplane>()[0];
    EXPECT_FLOAT_EQ(plane->damage, 57.6f);
    Seconds(3);
    EXPECT_EQ(Counter("05"), 1) << "however many rockets fell";
}

TEST_F(AirStrike, ThePlaneIsHeardAsItEntersAndEachRocketAsItBursts) {
    BuildSkills();
    SkillSelect* button = Button(2);
    Down(ScreenOf(button->gameObject()));
    Move(FieldPoint(640, 424));
    Move(FieldPoint(640, 424));
    // Throws away the sounds of the press, so that the next call returns the plane's sound alone.
    TakeSounds();
    Up(FieldPoint(640, 424));
    Frames(1);
    EXPECT_EQ(TakeSounds(), (std::vector<Sound>{{"snd_skill03_airplane", 0.8f}}));
    ASSERT_TRUE(Until([&] { return !SkillsOf<Skill_03_Rocket>().empty(); }, 1));
    Skill_03_Rocket* rocket = SkillsOf<Skill_03_Rocket>()[0];
    // The wait ends on the frame the flight ends, when the blast has just begun, so the shake can
    // have lost no more than about one frame of its 0.3 s.
    ASSERT_TRUE(Until([&] { return !rocket->isFlying; }, 3));
    EXPECT_EQ(TakeSounds().at(0), (Sound{"snd_explosion", 1}));
    EXPECT_EQ(Master::Effect->ShakeTarget(), EffectController::ShakeEverything);
    EXPECT_GT(Master::Effect->ShakeDuration(), 0.3f - 0.02f);
}

TEST_F(AirStrike, ATwoUnitZoneGetsFiveOrSixRocketsTheFirstOnTheFrameOfEntry) {
    BuildSkills();
    Mark(640, 424, 2);
    Skill_03_Ariplane* plane = SkillsOf<Skill_03_Ariplane>().at(0);
    // Both limits lie 0.4 world units to the left of the drop points, and it is the x of the
    // plane's root that is held against them. The shift cancels out in the width checked below.
    const float first = plane->dropRocketPoints[0]->transform.Position().x - 0.4f;
    const float last = plane->dropRocketPoints[1]->transform.Position().x - 0.4f;
    EXPECT_NEAR(last - first, 2, 1e-4);
    GameObject* root = plane->gameObject()->Parent();
    int entryFrame = -1, firstRocketFrame = -1;
    for (int frame = 0; frame < 120 && plane->RocketsDropped() < 10; ++frame) {
        Frames(1);
        if (!Handle<Skill_03_Ariplane>(plane).Get()) break;
        if (entryFrame < 0 && root->transform.Position().x >= first) entryFrame = frame;
        if (firstRocketFrame < 0 && plane->RocketsDropped() > 0) firstRocketFrame = frame;
        // Stops half a unit past the zone, while the plane still exists and its count can be read.
        if (root->transform.Position().x > last + 0.5f) break;
    }
    // Two values of -1 would be equal too; the minimum of five rockets below rules that out.
    EXPECT_EQ(firstRocketFrame, entryFrame);
    EXPECT_GE(plane->RocketsDropped(), 5);
    EXPECT_LE(plane->RocketsDropped(), 6);
    // At 5 units a second the plane crosses the zone in 0.4 s, so the first rocket has not had
    // time to fall and vanish.
    EXPECT_EQ(static_cast<int>(SkillsOf<Skill_03_Rocket>().size()), plane->RocketsDropped());
}

TEST_F(AirStrike, ThePlaneAndMarkerGoAtTheRightEdgeWhileRocketsFlyOn) {
    BuildSkills();
    Skill_03* marker = Mark(640, 424);
    Handle<GameObject> markerRoot(marker->gameObject()->Parent());
    Skill_03_Ariplane* plane = SkillsOf<Skill_03_Ariplane>().at(0);
    Handle<GameObject> planeRoot(plane->gameObject()->Parent());
    // 1400 px at 5 world units (1800 px) a second: about 0.78 s to the right edge.
    ASSERT_TRUE(Until([&] { return planeRoot.Get() == nullptr; }, 1.5));
    EXPECT_EQ(markerRoot.Get(), nullptr);
    auto rockets = SkillsOf<Skill_03_Rocket>();
    ASSERT_FALSE(rockets.empty());
    for (Skill_03_Rocket* r : rockets) EXPECT_TRUE(r->isFlying);
}

TEST_F(AirStrike, APlaneThatNeverMeetsTheRightEdgeStillEndsThere) {
    BuildSkills();
    // Without its box the edge can no longer be touched, but its position is still there to
    // compare with. Further down the whole marker goes, and the plane must end within the same 1.5
    // s.
    world().Destroy(gameplay->outOfScreenPos[GameplayController::OutOfScreenRight]
                        ->GetComponent<BoxCollider2D>());
    Mark(640, 424);
    Handle<GameObject> planeRoot(SkillsOf<Skill_03_Ariplane>().at(0)->gameObject()->Parent());
    ASSERT_TRUE(Until([&] { return planeRoot.Get() == nullptr; }, 1.5)) << "no collider";

    world().Destroy(gameplay->outOfScreenPos[GameplayController::OutOfScreenRight].Get());
    Frames(1);
    Mark(640, 424);
    planeRoot = SkillsOf<Skill_03_Ariplane>().at(0)->gameObject()->Parent();
    ASSERT_TRUE(Until([&] { return planeRoot.Get() == nullptr; }, 1.5)) << "no marker at all";
}

TEST_F(AirStrike, EachZombieUnderABlastIsHitOnceNeverCritically) {
    PrefStore::Current().SetInt("UpgradeSkill_03", 1);  // damage 48
    BuildSkills();
    Mark(640, 412);
    Skill_03_Ariplane* plane = SkillsOf<Skill_03_Ariplane>().at(0);
    ASSERT_TRUE(Until([&] { return plane->RocketsDropped() > 0; }, 1));
    Skill_03_Rocket* rocket = SkillsOf<Skill_03_Rocket>().at(0);
    // Two zombies side by side under the first rocket's landing point, both inside its blast.
    SkillTarget* a = Target(rocket->endPos.x - 20);
    SkillTarget* b = Target(rocket->endPos.x + 20);
    Seconds(3);
    for (SkillTarget* z : {a, b}) {
        ASSERT_EQ(z->hits.size(), 1u);
        EXPECT_FLOAT_EQ(z->hits[0].damage, 48);
        EXPECT_FALSE(z->hits[0].isCrit);
    }
    EXPECT_TRUE(SkillsOf<Skill_03_Rocket>().empty()) << "every rocket is gone after its blast";
}

// A rocket alone on a fixed step, its fall timed in frames.
class RocketFall : public SkillFieldTest, public ::testing::WithParamInterface<int> {
protected:
    // The test parameter is the number of frames per second of the fixed step.
    RocketFall() : SkillFieldTest(GetParam()) {}
};

TEST_P(RocketFall, TakesTheSameTimeAtAnyFrameRate) {
    BuildSkills();
    GameObject* object =
        UITools::AddChild(gameplay->skillsRoot.Get(), Master::GetSkillPrefabByID("03_Rocket"));
    auto* rocket = object->GetComponentInChildren<Skill_03_Rocket>();
    rocket->SetAttribute({400, 800, 0}, {550, 404, 0}, 40);
    // 5 px a frame of 1/60 s: the 423.4 px fall takes 84.7 design frames, 1.41 s.
    int frames = 0;
    // The cap keeps a rocket that never lands from hanging the test; 2000 frames are over 13 s
    // even at 144 a second, so the time check then fails.
    while (rocket->isFlying && frames < 2000) {
        Frames(1);
        ++frames;
    }
    const double seconds = frames / static_cast<double>(GetParam());
    // About 85 frames are due at 60 a second, 169 at 120 and 203 at 144. Two frames of slack cover
    // the rounding to whole frames.
    EXPECT_NEAR(seconds, 423.4 / 300, 2.0 / GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rates, RocketFall, ::testing::Values(60, 120, 144));

}  // namespace
}  // namespace vex::test
