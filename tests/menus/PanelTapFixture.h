#pragma once

#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/ui/UIEventSystem.h"
#include "foundation/wallet/StatsController.h"
#include "menus/MenuSceneFixture.h"
#include "menus/screens/UIControllerMenu.h"

namespace vex::test {

// The menu opened on one panel, with the sounds recorded and taps made through the pointer,
// so a tap reaches a button only where the layout puts its collider on top.
class PanelTapTest : public MenuSceneTest {
protected:
    PanelTapTest() : audio(AudioModule::Install(engine).system) {
        audio.RecordEvents(true);
        for (int id = 0; id < 8; ++id)
            engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    }
    void Open(int panel, int lastLevel, int stars, int gems) {
        engine.prefs.SetInt("LastLevel", lastLevel);
        engine.prefs.SetInt("Star", stars);
        engine.prefs.SetInt("Gem", gems);
        Load("Menu");
        Master::UIMenu->OpenPanel(panel, "", false);
        Frames(1);
        audio.ClearEvents();
    }
    // A tap at the object's place on screen, whether its collider takes it or not.
    void Tap(const std::string& path) {
        GameObject* target = Find(path);
        ASSERT_NE(target, nullptr);
        const Vec2 at = UIEventSystem::DefaultWorldToDesign(target->transform.Position().xy());
        Down(at);
        Up(at);
    }
    // The one-shots played since the panel opened, as "clip@volume".
    std::vector<std::string> OneShots() const {
        std::vector<std::string> out;
        for (const AudioEvent& e : audio.Events())
            if (e.kind == AudioEventKind::PlayOneShot)
                out.push_back(e.clip + "@" + std::to_string(int(e.volume * 100 + 0.5f)));
        return out;
    }
    AudioSystem& audio;
};

}  // namespace vex::test
