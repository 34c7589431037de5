/*
 * Checks how the data folder is picked and then made. Choose is tested on plain strings alone: the
 * command line option wins, then MYGAME_DATA_DIR, then XDG_DATA_HOME, then HOME. Resolve is tested
 * against a fresh temporary folder, since it also creates the chosen directory and reports failure
 * through the log and an empty string.
 */
#include "engine/device/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace vex {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderTest, ChoosesTheFirstSourceThatIsSet) {
    struct Case {
        const char* name;
        std::string cli;
        DataFolder::Environment environment;  // MYGAME_DATA_DIR, XDG_DATA_HOME, HOME
        std::string expected;
    };
    // Only the two shared locations get the application name appended; the option and
    // MYGAME_DATA_DIR are taken as they stand, even when relative. A relative XDG_DATA_HOME is
    // passed over, so the choice falls through to HOME.
    const Case cases[] = {
        {"option wins", "/opt/d", {"/env/d", "/xdg", "/home/p"}, "/opt/d"},
        {"relative option kept", "saves", {"/env/d", "/xdg", "/home/p"}, "saves"},
        {"variable next", "", {"/env/d", "/xdg", "/home/p"}, "/env/d"},
        {"xdg data home next", "", {"", "/xdg", "/home/p"}, "/xdg/mygame"},
        {"trailing slash on xdg", "", {"", "/xdg/", "/home/p"}, "/xdg/mygame"},
        {"relative xdg ignored", "", {"", "xdg", "/home/p"}, "/home/p/.local/share/mygame"},
        {"home last", "", {"", "", "/home/p"}, "/home/p/.local/share/mygame"},
        {"nothing set", "", {"", "", ""}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFolder::Choose(c.cli, c.environment, "mygame"), c.expected) << c.name;
}

class DataFolderDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vexmoor-data-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
        // `pattern` holds the real path only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        Log::ClearHistory();
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(dir, error);
    }
    fs::path dir;
};

TEST_F(DataFolderDiskTest, ResolveCreatesTheFolderWithItsParents) {
    const DataFolder::Environment environment{"", (dir / "share").string(), "/nonexistent"};
    std::string folder = DataFolder::Resolve("", environment, "mygame");
    EXPECT_EQ(folder, (dir / "share" / "mygame").string());
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(DataFolder::Resolve("", environment, "mygame"), folder);  // already there
}

TEST_F(DataFolderDiskTest, ResolveReadsTheProcessEnvironment) {
    const char* saved = std::getenv("MYGAME_DATA_DIR");
    // Copied before setenv, which may invalidate the pointer getenv returned. The null check is
    // kept apart so that a variable that was unset is unset again and not left empty.
    std::string previous = saved ? saved : "";
    setenv("MYGAME_DATA_DIR", (dir / "from-env").c_str(), 1);
    std::string folder = DataFolder::Resolve("", "mygame");
    std::string overridden = DataFolder::Resolve((dir / "from-cli" / "x").string(), "mygame");
    if (saved)
        setenv("MYGAME_DATA_DIR", previous.c_str(), 1);
    else
        unsetenv("MYGAME_DATA_DIR");
    EXPECT_EQ(folder, (dir / "from-env").string());
    EXPECT_EQ(overridden, (dir / "from-cli" / "x").string());
    EXPECT_TRUE(fs::is_directory(dir / "from-cli" / "x"));
}

TEST_F(DataFolderDiskTest, FailureIsLoggedAndReturnsEmpty) {
    // A regular file blocks both cases: a directory can be made neither in its place nor beneath
    // it.
    std::ofstream(dir / "file") << "in the way";
    struct Case {
        const char* name;
        std::string cli;
    };
    const Case cases[] = {
        {"path is a file", (dir / "file").string()},
        {"parent is a file", (dir / "file" / "sub").string()},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a message from the case before cannot satisfy the check.
        Log::ClearHistory();
        EXPECT_EQ(DataFolder::Resolve(c.cli, {}, "mygame"), "") << c.name;
        EXPECT_TRUE(Log::Contains("cannot create " + c.cli)) << c.name;
    }
    Log::ClearHistory();
    EXPECT_EQ(DataFolder::Resolve("", {}, "mygame"), "");
    EXPECT_TRUE(Log::Contains("MYGAME_DATA_DIR, XDG_DATA_HOME and HOME"));
}

}  // namespace
}  // namespace vex
