/*
 * Checks the freeze skill: how its table value becomes a search radius, which zombies a release
 * reaches, and that a release is counted even when it hits nothing. The radius is tested as a
 * plain function, the rest by dragging from the bar.
 */
#include "battle/skills/SkillFixture.h"
#include "battle/skills/Skill_02.h"

namespace vex::test {
namespace {

class Freeze : public SkillFieldTest {};

// 25 gives 0.25 - 0.08 = 0.17, while 4 would give -0.04 and is held at 0.
TEST(FreezeRadius, IsRaridusOverAHundredLessEightHundredths) {
    const struct {
        float raridus;
        float radius;
    } cases[] = {{25, 0.17f}, {8, 0}, {30, 0.22f}, {43.2f, 0.352f}, {4, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(Skill_02::OverlapRadius(c.raridus), c.radius, 1e-6) << c.raridus;
}

TEST_F(Freeze, EveryZombieWithinTheCircleIsFrozenForTheTablesTime) {
    PrefStore::Current().SetInt("UpgradeSkill_02", 3);  // 3.5 s, Raridus 43.2: 0.352 world units
    BuildSkills();
    // The zombies' boxes are 64 px wide: their edges at 32 px either side of their x.
    SkillTarget* inside = Target(700);
    // The circle reaches 0.352 * 360 = 126.7 px. This box starts 30 - 32 = -2 px from its rim,
    // just inside; the next starts 4 px outside.
    SkillTarget* edge = Target(700 + 0.352f * 360 + 30);  // box edge within the circle
    SkillTarget* beyond = Target(700 + 0.352f * 360 + 36);
    // Only 10 px from the centre, so nothing but its layer can spare it.
    SkillTarget* otherLayer = Target(710, Layers::Default);
    Frames(1);
    SkillSelect* button = Button(1);
    DragTo(button, FieldPoint(700, -42 + 454));  // the boxes' centre height
    ASSERT_EQ(inside->freezes.size(), 1u);
    EXPECT_FLOAT_EQ(inside->freezes[0], 3.5f);
    EXPECT_EQ(edge->freezes.size(), 1u);
    EXPECT_TRUE(beyond->freezes.empty());
    EXPECT_TRUE(otherLayer->freezes.empty()) << "only the layer \"Gameplay\" is searched";
    EXPECT_EQ(Counter("04"), 1);
    Frames(1);
    EXPECT_TRUE(SkillsOf<Skill_02>().empty()) << "the area is gone at the release";
}

TEST_F(Freeze, TheAreaIsScaledByRaridusAndAReleaseOverNothingStillCounts) {
    BuildSkills();
    SkillSelect* button = Button(1);
    Down(ScreenOf(button->gameObject()));
    Move(FieldPoint(600, 300));
    Skill_02* area = SkillsOf<Skill_02>().at(0);
    EXPECT_FLOAT_EQ(area->transform().LocalScale().x, 25);
    EXPECT_FLOAT_EQ(area->transform().LocalScale().y, 25);
    Up(FieldPoint(600, 300));
    EXPECT_EQ(Counter("04"), 1);
    EXPECT_TRUE(button->IsCountingDown());
}

}  // namespace
}  // namespace vex::test
