#include <cstdio>

#include "engine/platform/Launcher.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/services/Language.h"

int main(int argc, char** argv) {
    vex::GameHooks hooks;
    hooks.title = "Vexmoor";
    hooks.name = "vexmoor";
    vex::LaunchOptions options;
    std::string error;
    if (!vex::ParseLaunchOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s: %s\n%s", hooks.name.c_str(), error.c_str(),
                     vex::LaunchUsage(hooks.name).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(vex::LaunchUsage(hooks.name).c_str(), stdout);
        return 0;
    }
    hooks.fonts = GameFonts();
    hooks.defaultFont = kFontEN;
    hooks.firstScene = "Boot";
    hooks.registerComponents = RegisterFoundationComponents;
    hooks.resetState = ResetFoundationState;
    return vex::Launch(options, hooks);
}
