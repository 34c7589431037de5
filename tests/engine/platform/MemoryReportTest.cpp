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

// The breakdown accounts for the whole resident figure, and memory the program touches shows in
// the kind of mapping it lives in: a large block in the allocator's blocks of their own.
TEST(MemoryBreakdownTest, SumsToTheResidentFigureAndPlacesALargeBlock) {
    auto parse = [](const std::string& line) {
        const std::regex form(
            R"(^heap ([\d.]+) MiB(?: \(allocator, all arenas: ([\d.]+) in use, ([\d.]+) free, )"
            R"(([\d.]+) in blocks of their own\))?; anonymous maps ([\d.]+) MiB; )"
            R"(shared memory ([\d.]+) MiB; files ([\d.]+) MiB; stack ([\d.]+) MiB$)");
        std::smatch m;
        EXPECT_TRUE(std::regex_match(line, m, form)) << line;
        std::vector<double> figures;
        for (size_t i = 1; i < m.size(); ++i)
            figures.push_back(m[i].matched ? std::stod(m[i].str()) : -1);
        return figures;
    };
    // The process moves between reads (a sanitizer's allocator never gives memory back), so the
    // breakdown is held between a resident figure read before it and one read after it.
    const double residentBefore = MemoryReport::ResidentMiB();
    std::vector<double> before = parse(MemoryReport::Breakdown());
    const double residentAfter = MemoryReport::ResidentMiB();
    ASSERT_EQ(before.size(), 8u);
    double kinds = before[0] + before[4] + before[5] + before[6] + before[7];
    // Rounded to a tenth each, and the two counts of resident pages lag each other a little.
    EXPECT_GE(kinds, residentBefore - 1.0);
    EXPECT_LE(kinds, residentAfter + 1.0);

    // 24 MiB, every page written, so every page is resident.
    std::vector<unsigned char> block(24u << 20, 1);
    std::vector<double> after = parse(MemoryReport::Breakdown());
    ASSERT_EQ(after.size(), 8u);
    EXPECT_GT(after[0] + after[4] - before[0] - before[4], 23.0) << MemoryReport::Breakdown();
    if (before[3] >= 0) {
        EXPECT_GT(after[3] - before[3], 23.0);
    }
    EXPECT_EQ(block[block.size() - 1], 1);
}

}  // namespace
}  // namespace vex::test
