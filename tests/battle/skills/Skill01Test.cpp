#include "battle/skills/SkillFixture.h"
#include "battle/skills/Skill_01.h"

namespace vex::test {
namespace {

class Mine : public SkillFieldTest {
protected:
    // A mine dropped through the bar on build position `index` of lane 1; its glide is over.
    Skill_01* PlaceMine(size_t index = 1) {
        SkillSelect* button = Button(0);
        DragTo(button, ScreenOf(Positions().at(index)));
        Seconds(0.35);
        auto mines = SkillsOf<Skill_01>();
        return mines.size() == 1 ? mines[0] : nullptr;
    }
    // The field x of a build position (the battle root's units).
    float PositionX(size_t index) {
        return Positions().at(index)->transform.LocalPosition().x + 190;
    }
};

TEST_F(Mine, APlacedMineHoldsItsPositionCountsOnceAndSitsOnIt) {
    BuildSkills();
    Skill_01* mine = PlaceMine(1);
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->isPlaced);
    EXPECT_EQ(Counter("03"), 1);
    EXPECT_TRUE(mine->boxCollider->enabled());
    const Vec3 at = Positions()[1]->transform.Position();
    EXPECT_NEAR(mine->transform().Position().x, at.x, 1e-4);
    EXPECT_NEAR(mine->transform().Position().y, at.y, 1e-4);
    EXPECT_FLOAT_EQ(mine->damage, 30);
}

TEST_F(Mine, OverTwoPositionsAtOnceItTakesTheFirstAndCountsOneMine) {
    BuildSkills();
    // A second position lying over the second plate, as two overlapping plates would.
    GameObject* overlap = world().CreateObject("Overlap", Positions()[1]->Parent());
    overlap->tag = "UnitPosition";
    overlap->transform.SetPosition(Positions()[1]->transform.Position());
    auto* box = overlap->AddComponent<BoxCollider2D>();
    box->SetSize({108, 150});
    box->SetOffset({0, -45});
    Skill_01* mine = PlaceMine(1);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(Counter("03"), 1);
    EXPECT_EQ(SkillsOf<Skill_01>().size(), 1u);
    // Both lie at one place: the mine glides there, holding whichever came first.
    EXPECT_NEAR(mine->transform().Position().x, overlap->transform.Position().x, 1e-4);
}

TEST_F(Mine, TwoZombiesEnteringInOneStepAreStruckOnceByOneBlast) {
    PrefStore::Current().SetInt("UpgradeSkill_01", 2);  // 43.2 damage
    BuildSkills();
    Skill_01* mine = PlaceMine(1);
    ASSERT_NE(mine, nullptr);
    const float x = PositionX(1);
    SkillTarget* first = Target(x - 4);
    SkillTarget* second = Target(x + 4);
    Frames(1);
    const size_t hits = first->hits.size() + second->hits.size();
    ASSERT_EQ(hits, 1u);
    const HitLog::Hit& hit = first->hits.empty() ? second->hits[0] : first->hits[0];
    EXPECT_FLOAT_EQ(hit.damage, 43.2f);
    EXPECT_FALSE(hit.isCrit);
    EXPECT_TRUE(mine->IsExploded());
    Frames(30);
    EXPECT_EQ(first->hits.size() + second->hits.size(), 1u);
}

TEST_F(Mine, ADraggedMineIgnoresZombies) {
    BuildSkills();
    SkillSelect* button = Button(0);
    SkillTarget* early = Target(PositionX(2));
    Down(ScreenOf(button->gameObject()));
    Move(ScreenOf(Positions()[2]));
    Frames(5);
    EXPECT_TRUE(early->hits.empty()) << "a dragged mine does nothing";
    EXPECT_FALSE(SkillsOf<Skill_01>().at(0)->boxCollider->enabled());
}

// On a 100 Hz step every 0.06 s frame of the blast is six whole frames.
class MineBlast : public SkillFieldTest {
protected:
    MineBlast() : SkillFieldTest(100) {}
};

TEST_F(MineBlast, TheMineAndItsHoldAreGone084SecondsAfterTheContact) {
    BuildSkills();
    SkillSelect* button = Button(0);
    DragTo(button, ScreenOf(Positions()[2]));
    Frames(40);
    Skill_01* mine = SkillsOf<Skill_01>().at(0);
    Handle<GameObject> root(mine->gameObject()->Parent());
    TakeSounds();
    SkillTarget* zombie = Target(Positions()[2]->transform.LocalPosition().x + 190);
    Frames(1);
    ASSERT_EQ(zombie->hits.size(), 1u);
    EXPECT_FLOAT_EQ(zombie->hits[0].damage, 30);
    // The blast is heard once and shakes every camera for 0.3 s.
    EXPECT_EQ(TakeSounds(), (std::vector<Sound>{{"snd_explosion", 1}}));
    EXPECT_EQ(Master::Effect->ShakeTarget(), EffectController::ShakeEverything);
    EXPECT_GT(Master::Effect->ShakeDuration(), 0.3f - 0.02f);
    EXPECT_LE(Master::Effect->ShakeDuration(), 0.3f);
    // 13 blast frames of 0.06 s, the end one frame time after the last.
    Frames(82);
    EXPECT_NE(root.Get(), nullptr);
    EXPECT_NE(lanes->HolderOf(Positions()[2]), nullptr);
    Frames(3);
    EXPECT_EQ(root.Get(), nullptr);
    EXPECT_EQ(lanes->HolderOf(Positions()[2]), nullptr) << "the position is free again";
}

TEST_F(Mine, TheMineIsArmedWhileItGlides) {
    BuildSkills();
    SkillSelect* button = Button(0);
    SkillTarget* zombie = Target(PositionX(0));
    // Let go right over the position's origin, so the glide starts where the mine will lie.
    DragTo(button, RootOf(Positions()[0]));
    Frames(2);  // well within the 0.3 s glide
    EXPECT_EQ(zombie->hits.size(), 1u);
}

}  // namespace
}  // namespace vex::test
