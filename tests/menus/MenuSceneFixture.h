#pragma once

#include <string>

#include "battle/BattleFixture.h"
#include "battle/RegisterBattleComponents.h"
#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/Launcher.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/UIController.h"
#include "menus/MenusComponents.h"

namespace vex::test {

// The shipped scenes, loaded by name as the game loads them, with every module installed, on
// a 1/60 s step and an in-memory store.
class MenuSceneTest : public EngineTest {
protected:
    MenuSceneTest() : EngineTest(1.0 / 60) {
        InstallEngineModules(engine);
        RegisterEngineComponents();
        RegisterFoundationComponents();
        RegisterBattleComponents();
        RegisterMenusComponents();
        Template::ClearCache();
        ResetRun();
        world().sceneBuilder = BuildSceneFromFile;
    }
    ~MenuSceneTest() override {
        Time::SetTimeScale(1);
        ResetRun();
    }
    // A fresh run's hub, reset as every battle and menu test resets it.
    static void ResetRun() { BattleTest::ResetHub(); }
    void Load(const std::string& scene, int frames = 2) {
        world().LoadScene(scene);
        Frames(frames);
    }
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    GameObject* Find(const std::string& path) {
        GameObject* o = world().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // What a tap on the button does once it reaches it.
    void Click(const std::string& path) {
        GameObject* b = Find(path);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->GetComponent<UIButton>(), nullptr) << path;
        b->GetComponent<UIButton>()->OnClick();
    }
};

}  // namespace vex::test
