/*
 * Fills a hooks record with the game's names, fonts, first scene and callbacks, parses the command
 * line, and hands both to vex::Launch, whose result becomes the exit code. Parsing comes first, so
 * a bad option or a request for help ends the run before the launcher starts.
 */
#include <cstdio>

#include "battle/bot/AutoPlayer.h"
#include "battle/bot/Campaign.h"
#include "battle/match/BattleLaunchOptions.h"
#include "battle/RegisterBattleComponents.h"
#include "engine/platform/Launcher.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/services/Language.h"
#include "menus/MenusComponents.h"

int main(int argc, char** argv) {
    vex::GameHooks hooks;
    hooks.title = "Vexmoor";
    hooks.name = "vexmoor";
    vex::LaunchOptions options;
    std::string error;
    // A rejected command line prints its reason and the usage to stderr and exits with 2; help
    // goes to stdout and exits with 0, so a script can tell them apart.
    if (!vex::ParseLaunchOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s: %s\n%s", hooks.name.c_str(), error.c_str(),
                     vex::LaunchUsage(hooks.name).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(vex::LaunchUsage(hooks.name).c_str(), stdout);
        std::fputs("  --level N: with --scene Play, the level the battle plays\n", stdout);
        return 0;
    }
    hooks.fonts = GameFonts();
    hooks.defaultFont = kFontEN;
    hooks.firstScene = "FirstMenu";
    hooks.registerComponents = [] {
        RegisterFoundationComponents();
        RegisterBattleComponents();
        RegisterMenusComponents();
    };
    hooks.resetState = ResetFoundationState;
    hooks.acceptOption = BattleLaunchOptions::Accept;
    hooks.onFirstSceneLoaded = BattleLaunchOptions::Apply;
    // The test tooling's driver commands: the bot, and the campaign that plays the game through.
    hooks.gameCommand = [](vex::Engine& engine, const std::vector<std::string>& args,
                           std::string& failure) {
        // The first handler to return true ends the search: an autoplay command with bad arguments
        // sets `failure` and never reaches Campaign.
        return AutoPlayer::Command(engine, args, failure) ||
               Campaign::Command(engine, args, failure);
    };
    return vex::Launch(options, hooks);
}
