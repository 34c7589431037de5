/*
 * Checks that the boot scene tells the player, in each of three languages, when progress cannot be
 * saved. Every test makes a real SQLite store fail in a temporary folder, either at opening or at
 * a save, then builds the scene, runs frames and reads the text on screen through Shown(). The
 * prefs and the notice work together here: the store reports that saving fails, and the notice
 * shows it and tries again until a save succeeds.
 */
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/EngineFixture.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Template.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "foundation/ads/AdControl.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/services/SaveNotice.h"

namespace vex::test {
namespace {

namespace fs = std::filesystem;

// The boot scene's notice over a store whose writes fail.
class SaveNoticeTest : public EngineTest, public ::testing::WithParamInterface<DeviceLanguage> {
protected:
    SaveNoticeTest() : EngineTest(0.1) {
        RegisterEngineComponents();
        RegisterFoundationComponents();
        AdControl::control.Reset();
        Resources::SetRoots(Resources::DefaultRoots(""));
        // The process number in the name keeps test processes running at the same time out of each
        // other's folder. A folder left by an earlier process with the same number is removed
        // first.
        dir = fs::temp_directory_path() / ("vexmoor-notice-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~SaveNoticeTest() override {
        world().Clear();
        AdControl::control.Reset();
        // The database is closed before its folder is deleted, so no open connection is left on a
        // removed file.
        engine.prefs.Close();
        fs::remove_all(dir);
    }
    void Boot() {
        // Set before the scene is built, so that its texts are chosen for the language under test.
        engine.language = GetParam();
        BuildSceneFromFile(world(), "Boot");
        Frames(2);
    }
    GameObject* Label() {
        GameObject* notice = world().Find("Save Notice");
        return notice ? Master::GetChildByName(notice, "Label") : nullptr;
    }
    // Gives the text the player can see. The notice object may exist while hidden, so the panel's
    // final alpha decides; an empty result means either no label or a fully transparent one.
    std::string Shown() {
        GameObject* label = Label();
        if (!label || label->GetComponent<UIPanel>()->FinalAlpha() == 0) return "";
        return label->GetComponent<UILabel>()->Text();
    }
    std::string Expected() const {
        switch (GetParam()) {
            case DeviceLanguage::ChineseSimplified:
                return "无法保存进度：关闭游戏后进度将丢失";
            case DeviceLanguage::ChineseTraditional:
                return "無法儲存進度：關閉遊戲後進度將遺失";
            default:
                return "Progress cannot be saved: it is kept only until the game closes";
        }
    }
    fs::path dir;
};

TEST_P(SaveNoticeTest, AStoreThatCannotBeOpenedShowsTheNoticeInTheLanguage) {
    // SQLite cannot open a directory as a database file, which makes Open fail without depending
    // on file permissions.
    fs::create_directories(dir / "prefs.db");  // a folder where the file should be
    EXPECT_FALSE(engine.prefs.Open((dir / "prefs.db").string()));
    Boot();
    // Checked separately because Shown() gives the same empty string for a missing label as for a
    // hidden one.
    ASSERT_NE(Label(), nullptr);
    EXPECT_EQ(Shown(), Expected());
    // The session's values are kept all the same.
    engine.prefs.SetInt("Gem", 40);
    EXPECT_EQ(engine.prefs.GetInt("Gem"), 40);
}

TEST_P(SaveNoticeTest, AFailedSaveShowsTheNoticeUntilARetryGetsThrough) {
    const fs::path file = dir / "prefs.db";
    ASSERT_TRUE(engine.prefs.Open(file.string()));
    Boot();
    EXPECT_EQ(Shown(), "");
    // Another process holds the store's write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once instead of at a first write, so the Save below
    // meets a locked database although this connection changes nothing.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine.prefs.SetInt("Gem", 777);
    EXPECT_FALSE(engine.prefs.Save());
    Frames(1);
    EXPECT_EQ(Shown(), Expected());
    // Ending the transaction frees the lock; from here on a save can succeed.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Frames(60);  // six seconds: the notice has tried again without any new write
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(engine.prefs.SaveFailing());
    // A second store reads the file afresh, so 777 must have reached the disk and not only the
    // memory of engine.prefs.
    PrefStore reader;
    ASSERT_TRUE(reader.Open(file.string()));
    EXPECT_EQ(reader.GetInt("Gem"), 777);
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveNoticeTest,
                         ::testing::Values(DeviceLanguage::English,
                                           DeviceLanguage::ChineseSimplified,
                                           DeviceLanguage::ChineseTraditional),
                         [](const ::testing::TestParamInfo<DeviceLanguage>& info) {
                             // GoogleTest builds the test names from these strings, so they must
                             // be unique and hold only letters, digits or underscores.
                             switch (info.param) {
                                 case DeviceLanguage::ChineseSimplified:
                                     return "SimplifiedChinese";
                                 case DeviceLanguage::ChineseTraditional:
                                     return "TraditionalChinese";
                                 default:
                                     return "English";
                             }
                         });

}  // namespace
}  // namespace vex::test
