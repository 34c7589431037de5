#include "engine/ui/UITexture.h"
#include "menus/MenuDialogFixture.h"

namespace vex::test {
namespace {

class UnlockDialogs : public MenuDialogTest {};

// Only the first id of the list is announced; a skill's id appears twice in its card's path.
TEST_F(UnlockDialogs, ShowTheFirstCardOfTheListAndLogIt) {
    struct Case {
        const char* dialog;
        const char* list;
        const char* widget;
        const char* texture;
        const char* log;
    } cases[] = {
        {"NewUnitUnlockDialog", "03-04-", "Unit", "Textures/Characters/Units/Unit_03/Card",
         "UnitUnlock 03-04-"},
        {"NewUnitUnlockDialog", "05-", "Unit", "Textures/Characters/Units/Unit_05/Card",
         "UnitUnlock 05-"},
        {"NewSkillUnlockDialog", "02-", "Skill", "Textures/Skills/Skill_02/Skill_02_Card",
         "SkillUnlock 02-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        int closed = 0;
        GameObject* dialog = Open(c.dialog, {c.list}, &closed);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(Log::Contains(c.log));
        GameObject* card = Master::GetChildByName(dialog, c.widget);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetComponent<UITexture>()->TexturePath(), c.texture);
        EXPECT_FALSE(dialog->GetComponent<DialogController>()->isAutoPlaySound);

        // Its one button closes it; the opener's close action (the result's next step) runs
        // once the dialog has moved out.
        EXPECT_EQ(closed, 0) << "before the click";
        Click(dialog, "Button_OK");
        EXPECT_EQ(closed, 0);
        Frames(12);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(UIController::DialogStack::openDialogs.empty());
    }
}

}  // namespace
}  // namespace vex::test
