#pragma once

#include <string>

namespace vex {

// Where the player's files live (preference store, log, screenshots). PRODUCT is the game's
// file name ("mygame"). In order of precedence: the --data-dir option, <PRODUCT>_DATA_DIR (the
// name in upper case), $XDG_DATA_HOME/<product>, $HOME/.local/share/<product>. An empty value
// counts as unset; a relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask,
// while a relative --data-dir or <PRODUCT>_DATA_DIR is taken as given (relative to the working
// directory).
class DataFolder {
public:
    // The environment values the choice depends on; "" means unset.
    struct Environment {
        std::string dataDir;      // <PRODUCT>_DATA_DIR
        std::string xdgDataHome;  // XDG_DATA_HOME
        std::string home;         // HOME, or the account's home folder when HOME is unset
    };

    // Chooses the folder from CLIOVERRIDE ("" when the option was not given) and the process
    // environment, creates it with its parents, and returns its path. Returns "" with an error
    // logged when no folder can be chosen or created.
    static std::string Resolve(const std::string& cliOverride, const std::string& product);
    // The same with the environment given, for tests.
    static std::string Resolve(const std::string& cliOverride, const Environment& environment,
                               const std::string& product);

    // The choice alone: touches neither the environment nor the disk. "" when every source is
    // unset.
    static std::string Choose(const std::string& cliOverride, const Environment& environment,
                              const std::string& product);
    static Environment ProcessEnvironment(const std::string& product);
    // "mygame" → "MYGAME_DATA_DIR".
    static std::string VariableName(const std::string& product);

    // Creates PATH and its parents when missing. False, with an error logged, when PATH cannot
    // be created or exists as something other than a folder.
    static bool Create(const std::string& path);
};

}  // namespace vex
