#include <cstdio>

#include "battle/AutoPlayer.h"
#include "battle/BattleLaunchOptions.h"
#include "battle/RegisterBattleComponents.h"
#include "engine/platform/Launcher.h"
#include "foundation/hub/FoundationComponents.h"

int main(int argc, char** argv) {
    vex::LaunchOptions options;
    std::string error;
    if (!vex::ParseLaunchOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "vexmoor: %s\n%s", error.c_str(), vex::LaunchUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(vex::LaunchUsage().c_str(), stdout);
        std::fputs("  --level N: with --scene Play, the level the battle plays\n", stdout);
        return 0;
    }
    vex::GameHooks hooks;
    hooks.firstScene = "Boot";
    hooks.registerComponents = [] {
        RegisterFoundationComponents();
        RegisterBattleComponents();
    };
    hooks.acceptOption = BattleLaunchOptions::Accept;
    hooks.onFirstSceneLoaded = BattleLaunchOptions::Apply;
    hooks.gameCommand = AutoPlayer::Command;
    return vex::Launch(options, hooks);
}
