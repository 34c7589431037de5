/*
 * Clicks a button of the exit dialog, then steps frames to see whether the engine is asked to
 * quit.
 */
#include "menus/MenuDialogFixture.h"

namespace vex::test {
namespace {

class ExitDialog : public MenuDialogTest {};

TEST_F(ExitDialog, YesQuitsAboutOneScaledSecondLaterWithTheDialogStillOpen) {
    GameObject* dialog = Open("ExitGameDialog", {}, nullptr, 0.4f);
    ASSERT_NE(dialog, nullptr);
    Click(dialog, "Button_Yes");
    Frames(18);  // 0.9 s
    EXPECT_FALSE(engine.QuitRequested());
    EXPECT_EQ(UIController::DialogStack::openDialogs.size(), 1u);
    // A frame is 0.05 s, so three more reach 1.05 s, just past the delay.
    Frames(3);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(ExitDialog, StayOnlyCloses) {
    GameObject* dialog = Open("ExitGameDialog", {}, nullptr, 0.4f);
    ASSERT_NE(dialog, nullptr);
    Click(dialog, "Button_No");
    // 2 s, long enough for a delayed quit to show.
    Frames(40);
    EXPECT_FALSE(engine.QuitRequested());
    EXPECT_TRUE(UIController::DialogStack::openDialogs.empty());
}

}  // namespace
}  // namespace vex::test
