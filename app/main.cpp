#include <cstdio>

#include "engine/platform/Launcher.h"
#include "foundation/hub/FoundationComponents.h"
#include "menus/MenusComponents.h"

int main(int argc, char** argv) {
    vex::LaunchOptions options;
    std::string error;
    if (!vex::ParseLaunchOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "vexmoor: %s\n%s", error.c_str(), vex::LaunchUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(vex::LaunchUsage().c_str(), stdout);
        return 0;
    }
    vex::GameHooks hooks;
    hooks.firstScene = "Boot";
    hooks.registerComponents = [] {
        RegisterFoundationComponents();
        RegisterMenusComponents();
    };
    return vex::Launch(options, hooks);
}
