/*
 * Opens the enemy info dialog over the Menu scene and checks its layout, its stat bars and its
 * effect on game time. The first argument picks the kind; a second one, "Gameplay", makes the
 * dialog act as it does in a battle, where it stops time until it has closed. The tests read the
 * result from the dialog's children and from the time scale. The bar test rewrites the shared
 * enemy table before opening, so the expected fractions do not depend on the game's data.
 */
#include "engine/ui/UITexture.h"
#include <cmath>

#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "foundation/data/EnemyDataController.h"
#include "menus/library/EnemyInfoDialog.h"
#include "menus/MenuSceneFixture.h"

namespace vex::test {
namespace {

class EnemyInfo : public MenuSceneTest {
protected:
    EnemyInfo() {
        for (int id = 0; id < 8; ++id)
            engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
        Load("Menu");
    }
    // Returns at once, with the opening still running, so a test can look at the first state and
    // wait when it needs the final one. The counter passed in must outlive the dialog, since the
    // close action keeps its address.
    EnemyInfoDialog* Open(std::vector<std::string> args, int* closed = nullptr) {
        Master::UI->ShowDialog("EnemyInfoDialog", 0.4f,
                               {.args = std::move(args), .onClose = [closed] {
                                    if (closed) ++*closed;
                                }});
        auto& open = UIController::DialogStack::openDialogs;
        return open.empty() ? nullptr : open.back()->GetComponent<EnemyInfoDialog>();
    }
    // Waits longer than the 0.4 used for opening, so that the stack and the time scale have
    // settled when it returns.
    void Close(EnemyInfoDialog* d) {
        d->Close();
        Seconds(0.6);
    }
    static float Bar(EnemyInfoDialog* d, const char* name) {
        return Master::GetChildByName(d->gameObject(), name)->GetComponent<UISlider>()->Value();
    }
    // Hands out the table itself and not a copy: changes made through it are what the dialog will
    // read.
    static std::vector<std::shared_ptr<EnemyData>>& Kinds() {
        return Master::EnemyData->listEnemyData;
    }
};

// The kind's name stands centred over its four stat bars.
TEST_F(EnemyInfo, TheNameIsCentredOverTheBars) {
    EnemyInfoDialog* d = Open({"05"});
    ASSERT_NE(d, nullptr);
    Seconds(1);
    GameObject* name = Master::GetChildByName(d->gameObject(), "EnemyNameLabel");
    ASSERT_NE(name, nullptr);
    const float nameX = name->transform.Position().x;
    for (const char* bar : {"ValueHealth", "ValueDamage", "ValueMoveSpeed", "ValueAttackSpeed"}) {
        SCOPED_TRACE(bar);
        GameObject* b = Master::GetChildByName(d->gameObject(), bar);
        ASSERT_NE(b, nullptr);
        auto* picture = b->GetComponent<UITexture>();
        // The bars hang from their left end: the centre is half their width to the right.
        const Vec3 centre = b->transform.TransformPoint(Vec3(picture->size.x / 2, 0, 0));
        EXPECT_NEAR(centre.x, nameX, 1e-3f);
    }
}

TEST_F(EnemyInfo, FromTheLibraryTimeRunsAndTheCloseRunsNoAction) {
    int closed = 0;
    EnemyInfoDialog* d = Open({"01"}, &closed);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsPauseGame());
    Seconds(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(
        Master::GetChildByName(d->gameObject(), "EnemyNameLabel")->GetComponent<UILabel>()->Text(),
        Kinds()[0]->EnemyName);
    Close(d);
    // A close action was passed in, yet a dialog opened from the library must leave it uncalled.
    EXPECT_EQ(closed, 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

// From the battle: paused while open, the card and the info glide apart on real time, and the
// close resumes before the dialog leaves the stack.
TEST_F(EnemyInfo, FromTheBattleTimeStandsStillUntilTheDialogHasClosed) {
    EnemyInfoDialog* d = Open({"02", "Gameplay"});
    ASSERT_TRUE(d->IsPauseGame());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    GameObject* info = Master::GetChildByName(d->gameObject(), "EnemyInfo");
    // The info starts hidden and appears during the opening, so this has to be checked before any
    // time runs.
    EXPECT_FALSE(info->ActiveSelf());
    Seconds(1.0);
    EXPECT_TRUE(info->ActiveSelf());
    EXPECT_FLOAT_EQ(info->GetComponent<UIPanel>()->alpha, 1);
    EXPECT_NEAR(
        info->transform.Position().x,
        Master::GetChildByName(d->gameObject(), "SecondPosEnemyInfo")->transform.Position().x,
        1e-4f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    Close(d);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(UIController::DialogStack::openDialogs.empty());
}

// Each bar is the kind's value over the table's largest; a stat that is 0 everywhere gives an
// empty bar, not a division by zero.
TEST_F(EnemyInfo, StatBarsScaleAgainstTheLargestValueOfTheTable) {
    ASSERT_GE(Kinds().size(), 2u);
    // The table is changed before the dialogs open, and the first two kinds must exist for the
    // writes below.
    for (auto& kind : Kinds()) kind->MoveSpeed = 0;
    // The largest health is 200, so the bars are 100 / 200 = 0.5, 200 / 200 = 1 and, for the third
    // kind, 50 / 200 = 0.25.
    Kinds()[0]->Health = 100;
    Kinds()[1]->Health = 200;
    for (size_t i = 2; i < Kinds().size(); ++i) Kinds()[i]->Health = 50;
    Kinds()[1]->Damage = 0;
    struct Case {
        size_t kind;
        float health;
    } cases[] = {{0, 0.5f}, {1, 1.0f}, {2, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EnemyInfoDialog* d = Open({Kinds()[c.kind]->EnemyID});
        EXPECT_FLOAT_EQ(Bar(d, "ValueHealth"), c.health);
        EXPECT_FLOAT_EQ(Bar(d, "ValueMoveSpeed"), 0);
        // Zero over zero would give NaN in floating point, not a crash, so it is tested for by
        // name.
        EXPECT_FALSE(std::isnan(Bar(d, "ValueMoveSpeed")));
        Close(d);
    }
    // Here one kind alone was set to zero: its bar is empty whatever the others have.
    EXPECT_FLOAT_EQ(Bar(Open({Kinds()[1]->EnemyID}), "ValueDamage"), 0);
}

}  // namespace
}  // namespace vex::test
