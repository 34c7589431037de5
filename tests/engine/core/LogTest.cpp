/*
 * Checks the log's two memories: the bounded history in memory and the size-limited file with one
 * rotated predecessor. Both belong to the whole process, so the fixture clears the history before
 * and after each test and closes the file before its folder is deleted. Each test fills the log
 * past a limit and then looks at what survived.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace vex::test {
namespace {

namespace fs = std::filesystem;

class LogTest : public ::testing::Test {
protected:
    LogTest() {
        dir = fs::temp_directory_path() / ("vex-log-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Log::ClearHistory();
    }
    ~LogTest() override {
        Log::CloseFile();
        Log::ClearHistory();
        fs::remove_all(dir);
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path dir;
};

TEST_F(LogTest, TheHistoryKeepsTheLatestLinesOnly) {
    for (size_t i = 0; i < Log::kHistoryLines + 5; ++i) Log::Info("line " + std::to_string(i));
    ASSERT_EQ(Log::History().size(), Log::kHistoryLines);
    EXPECT_EQ(Log::History().front(), "line 5");
    EXPECT_EQ(Log::History().back(), "line " + std::to_string(Log::kHistoryLines + 4));
    EXPECT_FALSE(Log::Contains("line 0"));
}

TEST_F(LogTest, TheFileIsRotatedAtItsLimitKeepingOnePreviousFile) {
    fs::path file = dir / "game.log";
    ASSERT_TRUE(Log::OpenFile(file.string(), 100));
    Log::SetEcho(false);
    for (int i = 0; i < 12; ++i)
        Log::Info("0123456789abcdefghi" + std::to_string(i % 10));  // 21 bytes a line
    Log::SetEcho(true);
    // Rotated after the 5th and the 10th line: the previous file holds lines 5 to 9, the
    // current one lines 10 and 11.
    EXPECT_EQ(Read(fs::path(file.string() + ".1")),
              "0123456789abcdefghi5\n0123456789abcdefghi6\n0123456789abcdefghi7\n"
              "0123456789abcdefghi8\n0123456789abcdefghi9\n");
    EXPECT_EQ(Read(file), "0123456789abcdefghi0\n0123456789abcdefghi1\n");
    EXPECT_FALSE(fs::exists(file.string() + ".2"));
}

TEST_F(LogTest, AFileAlreadyAtItsLimitIsRotatedWhenOpened) {
    fs::path file = dir / "game.log";
    // The temporary stream closes at the end of the statement, so all 101 bytes are on disk before
    // the log opens the file.
    std::ofstream(file) << std::string(100, 'x') << "\n";
    ASSERT_TRUE(Log::OpenFile(file.string(), 100));
    Log::SetEcho(false);
    Log::Warning("fresh");
    Log::SetEcho(true);
    EXPECT_EQ(Read(file), "warning: fresh\n");
    EXPECT_EQ(fs::file_size(file.string() + ".1"), 101u);
}

}  // namespace
}  // namespace vex::test
