// vexmoor_demo: the game binary with the screen-shell demo added, for the demo's driver script.
#include <cstdio>
#include <string>
#include <vector>

#include "demo/DemoComponents.h"
#include "engine/platform/Launcher.h"
#include "engine/resources/Resources.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/services/Language.h"

int main(int argc, char** argv) {
    vex::LaunchOptions options;
    std::string error;
    if (!vex::ParseLaunchOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "vexmoor_demo: %s\n%s", error.c_str(),
                     vex::LaunchUsage("vexmoor_demo").c_str());
        return 2;
    }
    vex::GameHooks hooks;
    hooks.title = "Vexmoor";
    hooks.name = "vexmoor";  // the game's data folder
    hooks.fonts = GameFonts();
    hooks.defaultFont = kFontEN;
    hooks.resetState = ResetFoundationState;
    hooks.firstScene = "ShellDemo";
    hooks.registerComponents = [] {
        RegisterFoundationComponents();
        RegisterDemoComponents();
        // The demo's scene and dialog first, then the game's roots they build on.
        std::vector<std::string> roots = vex::Resources::Roots();
        roots.insert(roots.begin(), DemoResourceRoot());
        vex::Resources::SetRoots(roots);
    };
    return vex::Launch(options, hooks);
}
