/*
 * Loads the title scene, clicks its buttons by path and reads the outcome from the prefs, the log,
 * the dialog stack or the scene name. Effects that take time, such as a dialog opening or a scene
 * change behind the doors, are checked after stepping the clock.
 */
#include "foundation/services/AudioController.h"
#include "foundation/shell/ScreenCaptureWide.h"
#include "menus/MenuSceneFixture.h"

namespace vex::test {
namespace {

class TitleScreen : public MenuSceneTest {};

TEST_F(TitleScreen, TheSwitchesShowTheirMarksAndPersist) {
    Load("FirstMenu");
    // The X marks a switch that is off. Both marks start hidden, so the lookup has to find
    // inactive children too.
    GameObject* soundMark = Master::GetChildByName(Find("UI Root/Buttons/Sound"), "X");
    GameObject* musicMark = Master::GetChildByName(Find("UI Root/Buttons/Music"), "X");
    ASSERT_NE(soundMark, nullptr);
    ASSERT_NE(musicMark, nullptr);
    EXPECT_FALSE(soundMark->ActiveSelf());
    EXPECT_FALSE(musicMark->ActiveSelf());

    Click("UI Root/Buttons/Sound");
    EXPECT_TRUE(soundMark->ActiveSelf());
    // The default of 1 makes a missing key read as on, so a 0 proves that the click stored it.
    EXPECT_EQ(engine.prefs.GetInt("isSoundOn", 1), 0);
    Click("UI Root/Buttons/Music");
    EXPECT_TRUE(musicMark->ActiveSelf());
    EXPECT_EQ(engine.prefs.GetInt("isBackgroundMusicOn", 1), 0);
    Click("UI Root/Buttons/Sound");
    EXPECT_FALSE(soundMark->ActiveSelf());
    EXPECT_EQ(engine.prefs.GetInt("isSoundOn", 1), 1);

    // The next run's audio controller starts with what was stored.
    world().Destroy(Master::Audio->gameObject());
    // The frame lets the old controller's destruction finish before the shared handle is cleared
    // and the next controller is created.
    Frames(1);
    Master::Audio.Reset();
    AudioController* next = world().CreateObject("Next Audio")->AddComponent<AudioController>();
    // Sound was clicked twice and is on again; music was clicked once and stays off.
    EXPECT_TRUE(next->isSoundOn);
    EXPECT_FALSE(next->isBackgroundMusicOn);
}

TEST_F(TitleScreen, ButtonsDispatchOnTheirNames) {
    Load("FirstMenu");
    Log::ClearHistory();
    Click("UI Root/Buttons/Button_Rate");
    Click("UI Root/Buttons/Button_More");
    EXPECT_TRUE(Log::Contains("Open URL: " + Master::instance->linkGooglePlay));
    EXPECT_TRUE(Log::Contains("Open URL: " + Master::instance->linkGooglePlayDeveloperStore));
    // The platform is read at the click, so the same button opens the other store without a
    // reload.
    Master::instance->platform = Master::Platform::iOS;
    Click("UI Root/Buttons/Button_Rate");
    EXPECT_TRUE(Log::Contains("Open URL: " + Master::instance->linkAppStore));

    Click("UI Root/Buttons/Button_Exit");
    Seconds(0.6);
    ASSERT_EQ(UIController::DialogStack::openDialogs.size(), 1u);
    EXPECT_EQ(UIController::DialogStack::openDialogs.back()->name, "ExitGameDialog");
}

TEST_F(TitleScreen, PlayGoesToTheMainMenuBehindTheDoors) {
    for (int id = 0; id < 8; ++id) engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    Load("FirstMenu");
    Click("UI Root/Buttons/Button_Play");
    // The second click comes while the first is still being carried out, and must not upset the
    // scene change.
    Click("UI Root/Buttons/Button_Play");
    // The scene changes between 0.5 s and 0.8 s after the clicks, not at once.
    Seconds(0.5);
    EXPECT_EQ(world().SceneName(), "FirstMenu");
    Seconds(0.3);
    EXPECT_EQ(world().SceneName(), "Menu");
}

// The store-screenshot keys work on the title and the menu as in the boot and battle scenes:
// each of them carries one live capture component.
TEST_F(TitleScreen, TheTitleAndTheMenuCarryTheScreenshotKeys) {
    for (const char* scene : {"FirstMenu", "Menu"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        int live = 0;
        for (ScreenCaptureWide* c : world().FindObjectsOfType<ScreenCaptureWide>())
            live += c->IsActiveAndEnabled() ? 1 : 0;
        EXPECT_EQ(live, 1);
    }
}

}  // namespace
}  // namespace vex::test
