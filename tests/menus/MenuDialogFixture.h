#pragma once

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "demo/DemoComponents.h"
#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UIButton.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/UIController.h"
#include "foundation/wallet/StatsController.h"
#include "menus/MenusComponents.h"

namespace vex::test {

// A screen with the hub and the wallet, on which the menus' dialogs open from their shipped
// templates, on a 0.05 s step.
class MenuDialogTest : public EngineTest {
protected:
    MenuDialogTest() : EngineTest(0.05) {
        TweenModule::Install(engine);
        RegisterEngineComponents();
        RegisterFoundationComponents();
        RegisterDemoComponents();
        RegisterMenusComponents();
        Template::ClearCache();
        ResetHub();
        Template::Parse(kScreen, "screen")->InstantiateAll(world());
        Frames(1);
        Log::ClearHistory();
    }
    ~MenuDialogTest() override {
        Time::SetTimeScale(1);
        ResetHub();
    }
    // A fresh run's hub, reset as every battle and menu test resets it.
    static void ResetHub() { BattleTest::ResetHub(); }

    // Opens `name` as every caller does (from the top, blocker and dim panel on) and lets it
    // fly in; `closed` counts the runs of its close action.
    GameObject* Open(const std::string& name, std::vector<std::string> args, int* closed,
                     float showTime = 0.3f) {
        Master::UI->ShowDialog(name, showTime, {.args = std::move(args), .onClose = [closed] {
                                                    if (closed) ++*closed;
                                                }});
        Frames(12);
        auto& open = UIController::DialogStack::openDialogs;
        return open.empty() ? nullptr : open.back().Get();
    }
    // What a tap on the button does once it reaches it.
    void Click(GameObject* dialog, const std::string& button) {
        GameObject* b = Master::GetChildByName(dialog, button);
        ASSERT_NE(b, nullptr) << button;
        b->GetComponent<UIButton>()->OnClick();
    }

    static constexpr const char* kScreen = R"(<Scene>
  <Object name="Master"><Master linkGooglePlay="https://play.example/vexmoor" linkAppStore="https://apps.example/vexmoor"/></Object>
  <Object name="Stats"><StatsController/></Object>
  <Object name="UI Root" layer="UI">
    <UIRoot/>
    <UIControllerShellDemo/>
    <Object name="Camera"><Camera orthographicSize="1" depth="10" cullingMask="UI"/></Object>
  </Object>
</Scene>)";
};

}  // namespace vex::test
