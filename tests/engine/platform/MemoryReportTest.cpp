#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryReport.h"

namespace vex::test {
namespace {

// The lines tools/memory-table.py reads: one per scene, kFramesAfterLoad frames after its load
// (the first scene's after the first frames), in the form the tool's pattern takes.
class MemoryReportTest : public EngineTest {
protected:
    std::vector<std::string> Lines() const {
        std::vector<std::string> found;
        for (const std::string& line : Log::History())
            if (line.find("Memory: ") != std::string::npos) found.push_back(line);
        return found;
    }
};

TEST_F(MemoryReportTest, EachSceneReportsOnceItsFramesAreIn) {
    Log::ClearHistory();
    MemoryReport::Install(engine);
    world().sceneBuilder = [](World&, const std::string&) {};
    Frames(MemoryReport::kFramesAfterLoad - 1);
    EXPECT_TRUE(Lines().empty());
    Frames(1);
    ASSERT_EQ(Lines().size(), 1u);

    world().LoadScene("Play");
    Frames(MemoryReport::kFramesAfterLoad - 1);  // the load frame counts as the first
    EXPECT_EQ(Lines().size(), 1u);
    Frames(1);
    ASSERT_EQ(Lines().size(), 2u);
    const std::regex form(
        R"(Memory: scene Play, 60 frames in: [\d.]+ MiB resident \(peak [\d.]+ MiB\); )"
        R"(decoded pictures [\d.]+ MiB in \d+)");
    EXPECT_TRUE(std::regex_search(Lines()[1], form)) << Lines()[1];
    Frames(3 * MemoryReport::kFramesAfterLoad);
    EXPECT_EQ(Lines().size(), 2u);
}

}  // namespace
}  // namespace vex::test
