/*
 * Checks that a folder of images loads as frames ordered by number, that a bad name is an error
 * and that a missing folder gives no frames.
 */
#include <gtest/gtest.h>

#include "TempResources.h"
#include "engine/anim/FrameFolder.h"
#include "engine/templates/Template.h"

namespace vex::test {
namespace {

TEST(FrameFolder, OrdersFramesByTheirNamesReadAsWholeNumbers) {
    TempResources res;
    // Sorted as text, "10" would come before "2". Read as a number, "07" is 7 and falls between 2
    // and 9, yet keeps its spelling.
    res.Pngs("Textures/Boom", {"10", "9", "2", "0", "1", "11", "07"});
    std::vector<Sprite> frames = FrameFolder::Load("Textures/Boom");
    std::vector<std::string> names;
    for (const Sprite& s : frames) {
        EXPECT_TRUE(s) << s.name;
        names.push_back(s.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2", "07", "9", "10", "11"}));
    EXPECT_EQ(FrameFolder::OrderedNames("Textures/Boom/"), names);
}

TEST(FrameFolder, ANameThatIsNotAWholeNumberIsAnErrorNamingIt) {
    TempResources res;
    for (const char* bad : {"frame3", "-1", "+4", "3.5", "1e3"}) {
        // Each bad name gets its own folder, so the path in the error can match just this case.
        res.Pngs(std::string("Textures/Bad_") + bad, {"0", "1", bad});
        try {
            FrameFolder::Load(std::string("Textures/Bad_") + bad);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Textures/Bad_") + bad + "/" + bad),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(FrameFolder, AMissingFolderHasNoFrames) {
    TempResources res;
    EXPECT_TRUE(FrameFolder::Load("Textures/Nothing").empty());
}

}  // namespace
}  // namespace vex::test
