/*
 * Checks which kind of screen an aspect ratio stands for, which file name a key gets, and that key
 * presses write PNG files to the data folder. The first two are static functions tested without an
 * engine. The capture tests install a renderer with one camera, feed keys, run a frame and look at
 * the folder, whose place follows from where the preferences store was opened.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderModule.h"
#include "foundation/shell/ScreenCaptureWide.h"

namespace vex::test {
namespace {

namespace fs = std::filesystem;

TEST(ScreenCaptureWideKinds, AspectChoosesTheKind) {
    // Width over height decides: 2.0 and above is "PhoneX", from 1.55 up to that "Phone", anything
    // lower "Tablet". Portrait 1080 × 2340 is 0.46 and so a "Tablet", and a height of 0 must give
    // the same answer.
    struct Case {
        int width, height;
        const char* kind;
    } cases[] = {
        {2436, 1125, "PhoneX"}, {1920, 1080, "Phone"},  {2048, 1536, "Tablet"},
        {2000, 1000, "PhoneX"},  // exactly 2.0
        {1550, 1000, "Phone"},   // exactly 1.55 in single precision
        {1549, 1000, "Tablet"}, {1080, 2340, "Tablet"}, {1280, 0, "Tablet"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(ScreenCaptureWide::ScreenKind(c.width, c.height), c.kind)
            << c.width << "x" << c.height;
}

TEST(ScreenCaptureWideKinds, KeysNameTheirFiles) {
    // "i" and "j" have fixed names, while the numbered ones carry the kind: "a" is 1 and "h" is 8.
    // Other input gives an empty name, including an upper case letter and a repeated one, so no
    // file path can be formed from it.
    EXPECT_EQ(ScreenCaptureWide::FileNameForKey("i", "Phone"), "/Icon1024.png");
    EXPECT_EQ(ScreenCaptureWide::FileNameForKey("j", "Phone"), "/FratureImage.png");
    EXPECT_EQ(ScreenCaptureWide::FileNameForKey("a", "PhoneX"), "/1_PhoneX.png");
    EXPECT_EQ(ScreenCaptureWide::FileNameForKey("h", "Tablet"), "/8_Tablet.png");
    for (const char* other : {"k", "z", "", "aa", "A", "../x"})
        EXPECT_EQ(ScreenCaptureWide::FileNameForKey(other, "Phone"), "") << other;
}

class Capture : public EngineTest {
protected:
    Capture()
        : folder(fs::temp_directory_path() / ("vexmoor-capture-" + std::to_string(getpid()))) {
        // Clears what an interrupted run with the same process id may have left, since the tests
        // count the files here.
        fs::remove_all(folder);
        engine.prefs.Open((folder / "prefs.db").string());
        RenderModule::Install(engine);
        Input::Reset();
        world().CreateObject("Camera")->AddComponent<Camera>();
        world().CreateObject("Capture")->AddComponent<ScreenCaptureWide>();
    }
    ~Capture() override {
        Input::Reset();
        // The store's file lies in the folder, so it is closed before the folder is deleted.
        engine.prefs.Close();
        fs::remove_all(folder);
    }
    static bool IsPng(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        char magic[8] = {};
        in.read(magic, 8);
        // A PNG file starts with eight fixed bytes, of which the second to fourth spell "PNG". A
        // missing or shorter file leaves the stream in a failed state and gives false.
        return in && std::string(magic + 1, 3) == "PNG";
    }
    fs::path folder;
};

TEST_F(Capture, KeysSavePngFilesInTheDataFolder) {
    EXPECT_EQ(ScreenCaptureWide::PersistentDataPath(), folder.string());
    Input::FeedKey("a");
    // Two keys in the same frame must both be saved.
    Input::FeedKey("i");
    Frames(1);
    // The headless surface is the design size, 1280 × 720: a "Phone".
    EXPECT_TRUE(IsPng(folder / "1_Phone.png"));
    EXPECT_TRUE(IsPng(folder / "Icon1024.png"));
    EXPECT_FALSE(fs::exists(folder / "2_Phone.png"));
    const auto written = fs::last_write_time(folder / "1_Phone.png");
    Frames(3);  // no new key press: nothing saved again
    EXPECT_EQ(fs::last_write_time(folder / "1_Phone.png"), written);
    Input::FeedKey("h");
    // "x" has no file name, so it adds nothing: the three files counted below come from "a", "i"
    // and "h".
    Input::FeedKey("x");
    Frames(1);
    EXPECT_TRUE(IsPng(folder / "8_Phone.png"));
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        files += entry.path().extension() == ".png";
    EXPECT_EQ(files, 3u);
}

TEST_F(Capture, AStoreInMemoryHasNoFolderAndNothingIsSaved) {
    // Replaces the store on disk opened by the fixture. Without a file there is no folder to
    // derive, so the path is empty.
    engine.prefs.Open(":memory:");
    EXPECT_EQ(ScreenCaptureWide::PersistentDataPath(), "");
    Input::FeedKey("b");
    Frames(1);
    EXPECT_TRUE(Log::Contains("saves nothing"));
    EXPECT_FALSE(fs::exists(folder / "2_Phone.png"));
}

}  // namespace
}  // namespace vex::test
