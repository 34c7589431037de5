#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/RegisterBattleComponents.h"
#include "engine/EngineFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/TouchController.h"
#include "foundation/shell/UIController.h"

namespace vex::test {

// The one fixture of the battle's tests: a headless battle on a 1/60 s step (or another):
// physics, tweens and animation installed, every component registered, the hub reset as a new
// run has it (ResetHub, before and after), and a resource root of the test's own in a
// fresh temp folder that comes before the game's resources (so a test's small templates and
// tables win, and the game's shared templates are still found).
class BattleTest : public EngineTest {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    // `step`: seconds per frame.
    explicit BattleTest(double step = kStep)
        : EngineTest(step), previousRoots_(Resources::Roots()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexmoor-battle-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        std::vector<std::string> roots{root_};
        roots.insert(roots.end(), previousRoots_.begin(), previousRoots_.end());
        Resources::SetRoots(roots);
        Template::ClearCache();
        AnimationClip::ClearCache();
        PhysicsModule::Install(engine);
        TweenModule::Install(engine);
        AnimationModule::Install(engine);
        RegisterEngineComponents();
        RegisterFoundationComponents();
        RegisterBattleComponents();
        ResetHub();
        world().sceneBuilder = [this](World&, const std::string& name) {
            loadedScenes.push_back(name);
        };
    }
    ~BattleTest() override {
        world().Clear();
        ResetHub();
        Time::SetTimeScale(1);
        Resources::SetRoots(previousRoots_);
        Template::ClearCache();
        AnimationClip::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

public:
    // A fresh run's hub, as the launcher leaves it between two games: every slot and run flag
    // (Master::ResetRun), the dialog stack and the touch dispatcher's camera sources. Tests that
    // build a second field in the middle call it between the two.
    static void ResetHub() {
        Master::ResetRun();
        UIController::ResetDialogStack();
        TouchController::CameraSources::gameplay = nullptr;
        TouchController::CameraSources::uiGameplay = nullptr;
        TouchController::CameraSources::uiMenu = nullptr;
    }

protected:
    // Writes `text` as the resource file `path` (with its extension).
    void Write(const std::string& path, const std::string& text) const {
        auto file = std::filesystem::path(root_) / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // A component on an object that never wakes: a controller of the battle with the fields a
    // test sets by hand, standing in the hub's slot without doing its own set-up.
    template <class T>
    T* Dormant(const std::string& name, Handle<T>& slot) {
        GameObject* holder = world().CreateObject(name);
        holder->SetActive(false);
        T* component = holder->AddComponent<T>();
        slot = Handle<T>(component);
        return component;
    }

    // Frames of the fixed step for `seconds` (rounded to whole frames).
    void Seconds(double seconds) { Frames(int(std::lround(seconds / kStep))); }

    std::vector<std::string> loadedScenes;
    std::vector<std::string> previousRoots_;
    std::string root_;
};

}  // namespace vex::test
