/*
 * Builds objects from the game's own templates inside the battle fixture's world and checks that
 * they carry the components, children, tags and clips that the code using them relies on.
 * Templates come from Master's lookups or a resource path, and the checks read the finished
 * object, so a wrong name in a template shows up here. ASSERT guards a pointer that later lines
 * dereference and ends that test at once, while EXPECT lets the remaining checks go on and report
 * as well.
 */
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/screen/LevelCompleteDialog.h"
#include "battle/zombies/EnemyController.h"
#include "battle/zombies/GoldDrop.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UITools.h"

namespace vex::test {
namespace {

// The game's own templates for the zombies, coins, markers, the result and the tutorials, made
// as the game makes them.
class ShippedTemplates : public BattleTest {};

// One pass per kind id; the list goes from "07" to "09", so an id "08" is not covered. The kind
// text also labels the failures, since every kind runs through the same lines.
TEST_F(ShippedTemplates, EveryZombieKindCarriesItsClassPartsAndClipsOfItsOwnFolders) {
    GameObject* field = world().CreateObject("Enemies");
    for (const char* id : {"01", "02", "03", "04", "05", "06", "07", "09"}) {
        const std::string kind = std::string("Enemy") + id;
        auto tmpl = Master::GetEnemyPrefabByID(id);
        ASSERT_NE(tmpl, nullptr) << kind;
        GameObject* z = UITools::AddChild(field, tmpl);
        auto* zombie = z->GetComponent<EnemyController>();
        ASSERT_NE(zombie, nullptr) << kind;
        // GetComponent asks for the base type, so the type name is what shows that the right class
        // was attached: id "05" has to give "Enemy05". STREQ compares the characters, not the two
        // pointers.
        EXPECT_STREQ(zombie->TypeName(), kind.c_str());
        EXPECT_EQ(zombie->enemyID, id);
        EXPECT_EQ(z->tag, "Enemy") << kind;
        EXPECT_NE(z->GetComponent<BoxCollider2D>(), nullptr) << kind;
        ASSERT_NE(zombie->weapon, nullptr) << kind;
        EXPECT_FALSE(zombie->weapon->ActiveSelf()) << kind;
        // The rock thrower strikes with its rock (its weapon is the rock's picture) and the
        // jammer strikes with nothing (its weapon is its signal); the bloater's blast after its
        // death is a hit box besides its weapon.
        std::vector<std::string> hitBoxes{"Weapon"};
        // Kind 05 replaces the default name, kind 07 ends up with two names, and kind 09 has none,
        // so the loop below does nothing for it.
        if (kind == "Enemy05") hitBoxes = {"WeaponCollier"};
        if (kind == "Enemy07") hitBoxes.push_back("Explosion");
        if (kind == "Enemy09") hitBoxes.clear();
        for (const std::string& name : hitBoxes) {
            GameObject* box = Master::GetChildByName(z, name);
            ASSERT_NE(box, nullptr) << kind << " " << name;
            EXPECT_EQ(box->Parent(), z) << kind << " " << name << ": hit boxes are direct children";
            EXPECT_EQ(box->tag, "WeaponEnemy") << kind << " " << name;
            EXPECT_NE(box->GetComponent<Collider2D>(), nullptr) << kind << " " << name;
            EXPECT_FALSE(box->ActiveSelf()) << kind << " " << name;
        }
        // Reached by kinds 05 and 09, whose weapon must not be able to hit. Kind 07 still has
        // "Weapon" first and skips this. The empty test has to come first, because hitBoxes[0] may
        // not be read on an empty vector.
        if (hitBoxes.empty() || hitBoxes[0] != "Weapon") {
            EXPECT_EQ(zombie->weapon->GetComponent<Collider2D>(), nullptr) << kind;
            EXPECT_NE(zombie->weapon->tag, "WeaponEnemy") << kind;
        }
        EXPECT_NE(zombie->healthBar, nullptr) << kind;
        EXPECT_NE(zombie->freezeEffect, nullptr) << kind;
        EXPECT_NE(zombie->critical, nullptr) << kind;
        ASSERT_NE(zombie->animator, nullptr) << kind;
        // The animator has to know each state, and the clip of the same name has to load, before
        // its keys can be looked at.
        for (const char* state : {"Idle", "Walk", "Attack", "Dead"}) {
            ASSERT_TRUE(zombie->animator->HasState(state)) << kind << " " << state;
            auto clip = AnimationClip::Load(std::string("Animations/Enemy_") + id + "/" + state);
            ASSERT_NE(clip, nullptr) << kind << " " << state;
            // For id "03" and state "Walk" this gives
            // "Textures/Characters/Enemies/Enemy_03/Walk/". The closing slash keeps a folder whose
            // name merely begins the same from matching.
            const std::string folder =
                std::string("Textures/Characters/Enemies/Enemy_") + id + "/" + state + "/";
            // With a start position of 0, rfind can match only at the very front, so 0 means that
            // the sprite path begins with the folder; anything else gives npos.
            for (const auto& key : clip->Keys())
                EXPECT_EQ(key.sprite.rfind(folder, 0), 0u) << kind << " " << key.sprite;
            // Idle and Walk have to loop, Attack and Dead have to play once. Comparing the two
            // bools catches a wrong flag in either direction.
            EXPECT_EQ(clip->Loops(), std::string(state) == "Idle" || std::string(state) == "Walk")
                << kind << " " << state;
        }
    }
}

TEST_F(ShippedTemplates, TheCoinHasItsBodyAndTouchBoxAndTheMarkerEndsItself) {
    auto coin = Master::GetGameObjectInPrefabs("GoldDrop");
    ASSERT_NE(coin, nullptr);
    GameObject* c = Instantiate(world(), coin);
    EXPECT_NE(c->GetComponent<GoldDrop>(), nullptr);
    EXPECT_NE(c->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_NE(c->GetComponent<Collider2D>(), nullptr);
    auto marker = Master::GetGameObjectInPrefabs("Critical");
    ASSERT_NE(marker, nullptr);
    // A handle rather than a raw pointer, because the marker is expected to destroy itself during
    // the wait; the handle then compares equal to null.
    Handle<GameObject> m(Instantiate(world(), marker));
    Seconds(1);
    EXPECT_EQ(m, nullptr);
}

TEST_F(ShippedTemplates, TheResultDialogHasEveryPartItLooksFor) {
    GameObject* root = world().CreateObject("Dialogs");
    GameObject* d = UITools::AddChild(root, "Prefabs/UI/Dialogs/LevelCompleteDialog");
    auto* dialog = d->GetComponent<LevelCompleteDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->completeStatus, nullptr);
    // Stars start hidden, so a freshly made dialog shows none before a result is given to it.
    for (const auto& star : dialog->stars) {
        ASSERT_NE(star, nullptr);
        EXPECT_FALSE(star->ActiveSelf());
    }
    EXPECT_NE(dialog->starRewardLabel, nullptr);
    EXPECT_NE(dialog->gemRewardLabel, nullptr);
    EXPECT_NE(dialog->buttonsGrid, nullptr);
    EXPECT_NE(dialog->nextButton, nullptr);
    EXPECT_NE(dialog->shareButtons, nullptr);
    EXPECT_FALSE(dialog->isAutoPlaySound);
}

TEST_F(ShippedTemplates, TheTutorialOverlayHoldsEightTutorialsWithTheStepsTheirFlowsNeed) {
    auto overlay = Master::GetGameObjectInPrefabs("Tutorials/Tutorial Root");
    ASSERT_NE(overlay, nullptr);
    GameObject* o = Instantiate(world(), overlay);
    EXPECT_TRUE(o->IsKeptAlive()) << "it must outlive the load of the battle";
    GameObject* tutorials = Master::GetChildByName(o, "Tutorials");
    ASSERT_NE(tutorials, nullptr);
    ASSERT_EQ(tutorials->Parent(), o);
    // Indexed by tutorial id. These are lower bounds: tutorial 0 needs at least five children and
    // tutorials 4 and 5 at least two, and extra steps do not fail the test.
    const size_t leastSteps[8] = {5, 1, 1, 1, 2, 2, 1, 1};
    for (int id = 0; id < 8; ++id) {
        GameObject* t = Master::GetChildByName(tutorials, "Tutorial_" + std::to_string(id));
        ASSERT_NE(t, nullptr) << id;
        EXPECT_EQ(t->Parent(), tutorials) << id;
        EXPECT_GE(t->ChildCount(), leastSteps[id]) << id;
    }
    // Child counts from 0, so this is the step with index 3, the one whose arrow travels to the
    // build position.
    GameObject* step3 = Master::GetChildByName(tutorials, "Tutorial_0")->Child(3);
    EXPECT_NE(Master::GetChildByName(step3, "Arrows"), nullptr);
    EXPECT_NE(Master::GetChildByName(step3, "ToUnitBuildPos"), nullptr);
    for (int id : {1, 3})
        EXPECT_NE(Master::GetChildByName(
                      Master::GetChildByName(tutorials, "Tutorial_" + std::to_string(id))->Child(0),
                      "Arrows"),
                  nullptr)
            << "callers place the arrow of tutorial " << id;
}

}  // namespace
}  // namespace vex::test
