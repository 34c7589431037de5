#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/CommitFaults.h"
#include "engine/prefs/FailingVfs.h"
#include "engine/prefs/SaveGroup.h"

namespace vex {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on FILE through a connection of its own, as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vexmoor-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "prefs.db";
        Log::ClearHistory();
    }
    void TearDown() override {
        PrefStore::SetCurrent(nullptr);
        std::error_code error;
        fs::remove_all(dir, error);
    }

    // Every database file the store moved aside (not their -wal/-shm side files), sorted.
    std::vector<fs::path> DamagedFiles() const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            bool side = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with("prefs.db.damaged-") && !side) found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path dir;
    fs::path file;
};

// Keys and values that must come back byte for byte, SQL and quoting characters included.
struct StoredText {
    std::string key;
    std::string value;
};
const StoredText kTexts[] = {
    {"name", "Vexmoor"},
    {"empty value", ""},
    {"", "empty key"},
    {"it's", "quote ' and \"double\""},
    {"x'); DROP TABLE prefs; --", "'); DELETE FROM prefs; --"},
    {"?1 %s :key @key $key", "?2"},
    {std::string("nul\0inside", 10), std::string("a\0b", 3)},
    {"\xe5\x83\xb5\xe5\xb0\xb8", "\xe6\xbc\xa2\xe5\xad\x97 \xf0\x9f\xa7\x9f"},
};
struct StoredInt {
    std::string key;
    int value;
};
const StoredInt kInts[] = {
    {"Gem", 125}, {"zero", 0}, {"negative", -7}, {"max", INT_MAX}, {"min", INT_MIN},
};

TEST_F(PrefStoreTest, ValuesSurviveCloseAndReopen) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(file.string()));
        for (const StoredText& t : kTexts) store.SetString(t.key, t.value);
        for (const StoredInt& i : kInts) store.SetInt(i.key, i.value);
        store.Save();
    }
    PrefStore store;
    ASSERT_TRUE(store.Open(file.string()));
    for (const StoredText& t : kTexts) {
        EXPECT_TRUE(store.HasKey(t.key)) << t.key;
        EXPECT_EQ(store.GetString(t.key, "default"), t.value) << t.key;
    }
    for (const StoredInt& i : kInts) EXPECT_EQ(store.GetInt(i.key, 99), i.value) << i.key;
    EXPECT_TRUE(DamagedFiles().empty());
    EXPECT_FALSE(Log::Contains("prefs:")) << Log::History().front();
}

TEST_F(PrefStoreTest, SqlCharactersAreStoredLiterally) {
    const std::string key = "x'); DROP TABLE prefs; --";
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(file.string()));
        store.SetString(key, "v");
        store.SetString("a' OR '1'='1", "w");
        store.DeleteKey("' OR 1=1; --");
    }
    // The table still holds both rows under their exact bytes.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key FROM prefs ORDER BY key", -1, &statement, nullptr),
              SQLITE_OK);
    std::vector<std::string> keys;
    while (sqlite3_step(statement) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    EXPECT_EQ(keys, (std::vector<std::string>{"a' OR '1'='1", key}));
}

TEST_F(PrefStoreTest, MissingKeysReturnDefaults) {
    PrefStore store;
    ASSERT_TRUE(store.Open(file.string()));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", -3), -3);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_FALSE(store.HasKey(std::string_view{}));
}

TEST_F(PrefStoreTest, OneTypePerKey) {
    struct Case {
        const char* name;
        bool firstIsInt;
        bool secondIsInt;  // what the key holds at the end
    };
    const Case cases[] = {
        {"int only", true, true},
        {"text only", false, false},
        {"text over int", true, false},
        {"int over text", false, true},
    };
    PrefStore store;
    ASSERT_TRUE(store.Open(":memory:"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = c.name;
        // "12" as text must never read as the integer 12.
        if (c.firstIsInt)
            store.SetInt(key, 7);
        else
            store.SetString(key, "12");
        if (c.secondIsInt)
            store.SetInt(key, 12);
        else
            store.SetString(key, "12");
        EXPECT_EQ(store.GetInt(key, -1), c.secondIsInt ? 12 : -1);
        EXPECT_EQ(store.GetString(key, "default"), c.secondIsInt ? "default" : "12");
        EXPECT_TRUE(store.HasKey(key));
    }
}

TEST_F(PrefStoreTest, DeleteKeyAndDeleteAll) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(file.string()));
        store.SetInt("a", 1);
        store.SetString("b", "two");
        store.SetInt("c", 3);
        store.DeleteKey("a");
        store.DeleteKey("never written");
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("a", 5), 5);
        EXPECT_TRUE(store.HasKey("b"));
        store.Save();
    }
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(file.string()));
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetString("b"), "two");
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_FALSE(store.HasKey("c"));
        store.SetInt("after", 4);
        store.Save();
    }
    PrefStore store;
    ASSERT_TRUE(store.Open(file.string()));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.GetInt("after"), 4);
}

TEST_F(PrefStoreTest, ReadsSeeUnsavedWritesAndSaveMakesThemVisibleToOthers) {
    PrefStore writer;
    ASSERT_TRUE(writer.Open(file.string()));
    writer.SetInt("Gem", 10);
    EXPECT_EQ(writer.GetInt("Gem"), 10);

    PrefStore reader;
    ASSERT_TRUE(reader.Open(file.string()));
    EXPECT_FALSE(reader.HasKey("Gem"));  // not saved yet

    writer.Save();
    // A store keeps what it has read (the game is its file's only writer): the saved value
    // reaches a store that reads the key for the first time.
    PrefStore later;
    ASSERT_TRUE(later.Open(file.string()));
    EXPECT_EQ(later.GetInt("Gem"), 10);
    EXPECT_FALSE(reader.HasKey("Gem"));
    reader.Close();
    ASSERT_TRUE(reader.Open(file.string()));
    EXPECT_EQ(reader.GetInt("Gem"), 10);
    writer.Save();  // nothing pending
    EXPECT_EQ(writer.GetInt("Gem"), 10);
}

// What a store has read and written stays right across every kind of change: reads of keys
// read before come from memory, and must agree with what the file then holds.
TEST_F(PrefStoreTest, ReadsFromMemoryAgreeWithTheFile) {
    {
        PrefStore made;
        ASSERT_TRUE(made.Open(file.string()));
        made.SetInt("n", 4);
    }
    // Values of types the store never writes, as a hand-edited file may hold.
    RunSql(file, "INSERT INTO prefs VALUES('big', 9999999999), ('real', 1.5), ('t', 'text');");
    PrefStore store;
    ASSERT_TRUE(store.Open(file.string()));
    auto check = [&](const char* when) {
        // Twice: the second read comes from memory.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(store.GetInt("n", -1), 4) << when;
            EXPECT_EQ(store.GetString("n", "d"), "d") << when;
            EXPECT_EQ(store.GetString("t"), "text") << when;
            EXPECT_EQ(store.GetInt("t", -1), -1) << when;
            EXPECT_TRUE(store.HasKey("big")) << when;
            EXPECT_EQ(store.GetInt("big", -1), -1) << when;  // does not fit an int
            EXPECT_EQ(store.GetString("real", "d"), "d") << when;
            EXPECT_TRUE(store.HasKey("real")) << when;
            EXPECT_FALSE(store.HasKey("missing")) << when;
        }
    };
    check("opened");
    store.SetString("n", "four");
    store.SetInt("t", 5);
    store.SetInt("missing", 1);
    store.DeleteKey("missing");
    store.Save();
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(store.GetString("n"), "four");
        EXPECT_EQ(store.GetInt("t"), 5);
        EXPECT_FALSE(store.HasKey("missing"));
    }
    store.DeleteAll();
    store.SetInt("after", 7);
    store.Save();
    for (const char* key : {"n", "t", "big", "real"}) EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt("after"), 7);
    store.Close();
    ASSERT_TRUE(store.Open(file.string()));
    for (const char* key : {"n", "t", "big", "real"}) EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt("after"), 7);
}

TEST_F(PrefStoreTest, CloseSavesPendingWrites) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(file.string()));
        store.SetString("lastTimeInGame", "2024-01-02 03:04:05");
        store.Close();
        EXPECT_FALSE(store.IsOpen());
    }
    PrefStore store;
    ASSERT_TRUE(store.Open(file.string()));
    EXPECT_EQ(store.GetString("lastTimeInGame"), "2024-01-02 03:04:05");
}

TEST_F(PrefStoreTest, SavedWritesSurviveAKilledProcess) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PrefStore store;
        if (!store.Open(file.string())) _exit(1);
        store.SetInt("saved", 1);
        store.Save();
        store.SetInt("unsaved", 2);
        kill(getpid(), SIGKILL);  // no destructor, no Close, no checkpoint
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

    PrefStore store;
    ASSERT_TRUE(store.Open(file.string()));
    EXPECT_EQ(store.GetInt("saved"), 1);
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_TRUE(DamagedFiles().empty());
}

// Two copies of the game on one data folder: each would save its own idea of the wallet over
// the other's. The first keeps the store; the second reads it as it is and saves nothing, and
// says so, until the first is gone, a killed one included.
TEST_F(PrefStoreTest, ASecondCopyReadsTheStoreAndSavesNothingWhileTheFirstHasIt) {
    PrefStore first;
    ASSERT_TRUE(first.Open(file.string()));
    first.SetInt("Star", 500);
    ASSERT_TRUE(first.Save());

    {
        PrefStore second;
        ASSERT_TRUE(second.Open(file.string()));
        EXPECT_TRUE(second.SaveFailing());
        EXPECT_EQ(second.GetInt("Star"), 500);
        second.SetInt("Star", 9999);
        EXPECT_FALSE(second.Save());
        EXPECT_EQ(second.GetInt("Star"), 9999);  // the session's value, in memory
        EXPECT_TRUE(Log::Contains("another copy of the game has it open"));
    }
    first.SetInt("Star", 350);
    EXPECT_TRUE(first.Save());
    EXPECT_FALSE(first.SaveFailing());
    first.Close();
    {
        PrefStore next;
        ASSERT_TRUE(next.Open(file.string()));
        EXPECT_FALSE(next.SaveFailing());
        EXPECT_EQ(next.GetInt("Star"), 350);
    }

    // Another process holds it, then is killed: the lock goes with it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PrefStore holder;
        if (!holder.Open(file.string())) _exit(1);
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(2);
        pause();
        _exit(3);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    {
        PrefStore meanwhile;
        ASSERT_TRUE(meanwhile.Open(file.string()));
        EXPECT_TRUE(meanwhile.SaveFailing());
        EXPECT_EQ(meanwhile.GetInt("Star"), 350);
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(ready[0]);
    close(ready[1]);
    PrefStore after;
    ASSERT_TRUE(after.Open(file.string()));
    EXPECT_FALSE(after.SaveFailing());
    after.SetInt("Star", 300);
    EXPECT_TRUE(after.Save());
    EXPECT_TRUE(DamagedFiles().empty());
}

// A player action killed at every write of its commit and of the checkpoint after it, the
// write torn in half: the next start finds the action whole or not at all, never a mix, and
// never a store it would move aside as damaged.
TEST_F(PrefStoreTest, AnActionKilledAtAnyWriteIsOnFileWholeOrNotAtAll) {
    // Rows enough for the commit to span several pages.
    constexpr int kRows = 40;
    auto row = [](int i) { return "filler" + std::to_string(i); };
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(file.string()));
        store.SetInt("Star", 1000);
        store.SetInt("Gem", 20);
        for (int i = 0; i < kRows; ++i) store.SetString(row(i), std::string(300, 'a'));
        store.Close();
    }
    const fs::path before = dir / "before.db";
    fs::copy_file(file, before);

    int killedRuns = 0;
    for (int write = 1; write < 500; ++write) {
        SCOPED_TRACE("killed at write " + std::to_string(write));
        fs::copy_file(before, file, fs::copy_options::overwrite_existing);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            test::FailingVfs vfs;
            PrefStore store;
            if (!store.Open(file.string())) _exit(1);
            test::FailingVfs::tornWriteAt = write;
            {
                SaveGroup upgrade(store);
                store.SetInt("Star", 400);
                store.SetInt("Unit_01_Upgrade_Damage", 3);
                store.Save();
                store.SetInt("Gem", 35);
                for (int i = 0; i < kRows; ++i) store.SetString(row(i), std::string(300, 'b'));
                store.Save();
            }
            store.Close();  // the checkpoint into the main file
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            // The action and its checkpoint took fewer writes than this: all were tried.
            ASSERT_EQ(WEXITSTATUS(status), 0);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status));
        ++killedRuns;

        PrefStore store;
        ASSERT_TRUE(store.Open(file.string()));
        EXPECT_TRUE(DamagedFiles().empty());
        const bool done = store.HasKey("Unit_01_Upgrade_Damage");
        EXPECT_EQ(store.GetInt("Star"), done ? 400 : 1000);
        EXPECT_EQ(store.GetInt("Gem"), done ? 35 : 20);
        EXPECT_EQ(store.GetInt("Unit_01_Upgrade_Damage"), done ? 3 : 0);
        for (int i = 0; i < kRows; ++i)
            ASSERT_EQ(store.GetString(row(i)), std::string(300, done ? 'b' : 'a')) << row(i);
        store.Close();
        for (const char* side : {"-wal", "-shm"}) fs::remove(file.string() + side);
    }
    // The commit alone writes a frame a page: many kills, none of them harmless by luck.
    EXPECT_GT(killedRuns, 5);
}

// A store file with enough rows to span many pages, for the corruption cases.
void WriteLargeStore(const fs::path& file) {
    PrefStore store;
    ASSERT_TRUE(store.Open(file.string()));
    for (int i = 0; i < 300; ++i)
        store.SetString("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
}

TEST_F(PrefStoreTest, DamagedFilesAreMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& f) {
             std::string bytes;
             for (int i = 0; i < 5000; ++i) bytes += char((i * 7919) % 251);
             WriteFile(f, bytes);
         }},
        {"short text file", [](const fs::path& f) { WriteFile(f, "not a database\n"); }},
        {"another program's database",
         [](const fs::path& f) {
             RunSql(f,
                    "CREATE TABLE scores(player TEXT, points INTEGER);"
                    "INSERT INTO scores VALUES('x', 1);");
         }},
        {"empty database of another application",
         [](const fs::path& f) {
             RunSql(f, "PRAGMA application_id = 42; PRAGMA user_version = 3;");
         }},
        {"store with a wrong table",
         [](const fs::path& f) {
             WriteLargeStore(f);
             RunSql(f, "DROP TABLE prefs; CREATE TABLE prefs(name TEXT, data BLOB);");
         }},
        {"store of an unknown version",
         [](const fs::path& f) {
             WriteLargeStore(f);
             RunSql(f, "PRAGMA user_version = 9;");
         }},
        {"truncated store",
         [](const fs::path& f) {
             WriteLargeStore(f);
             fs::resize_file(f, fs::file_size(f) / 2 + 100);
         }},
        {"store with an overwritten page",
         [](const fs::path& f) {
             WriteLargeStore(f);
             std::string bytes = ReadFile(f);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             for (size_t i = 2 * 4096 + 8; i < 2 * 4096 + 600; ++i) bytes[i] = char(0xA5);
             WriteFile(f, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(file);
        if (::testing::Test::HasFatalFailure()) return;
        const std::string original = ReadFile(file);
        Log::ClearHistory();

        PrefStore store;
        ASSERT_TRUE(store.Open(file.string()));
        std::vector<fs::path> moved = DamagedFiles();
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ReadFile(moved[0]), original);
        ASSERT_EQ(Log::History().size(), 1u);
        const std::string& line = Log::History()[0];
        EXPECT_NE(line.find(file.string() + " is not a valid preference store"), std::string::npos)
            << line;
        EXPECT_NE(line.find(moved[0].string()), std::string::npos) << line;

        EXPECT_FALSE(store.HasKey("key1"));
        store.SetInt("Gem", 3);
        store.Close();
        ASSERT_TRUE(store.Open(file.string()));
        EXPECT_EQ(store.GetInt("Gem"), 3);
        EXPECT_EQ(DamagedFiles().size(), 1u);
    }
}

TEST_F(PrefStoreTest, SideFilesTravelWithTheDamagedFile) {
    WriteFile(file, std::string(8192, 'x'));
    WriteFile(file.string() + "-wal", "wal bytes");
    WriteFile(file.string() + "-shm", "shm bytes");
    PrefStore store;
    ASSERT_TRUE(store.Open(file.string()));
    std::vector<fs::path> moved = DamagedFiles();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadFile(moved[0]), std::string(8192, 'x'));
    EXPECT_EQ(ReadFile(moved[0].string() + "-wal"), "wal bytes");
    EXPECT_EQ(ReadFile(moved[0].string() + "-shm"), "shm bytes");
    EXPECT_TRUE(Log::Contains("-wal"));
    store.SetInt("fresh", 1);
    EXPECT_EQ(store.GetInt("fresh"), 1);
}

TEST_F(PrefStoreTest, UncheckpointedWalOfAForeignDatabaseIsKeptWithIt) {
    {
        // Another program's database whose only row still sits in its WAL.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA journal_mode = WAL; CREATE TABLE scores(points INTEGER);"
                               "INSERT INTO scores VALUES (77);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
    PrefStore store;
    ASSERT_TRUE(store.Open(file.string()));
    std::vector<fs::path> moved = DamagedFiles();
    ASSERT_FALSE(moved.empty());
    ASSERT_TRUE(fs::exists(moved[0].string() + "-wal"));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(moved[0].c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT points FROM scores", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 77);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(PrefStoreTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
    for (const char* bytes : {"first garbage file", "second garbage file"}) {
        fs::remove(file);  // the fresh store of the first round
        WriteFile(file, bytes);
        PrefStore store;
        ASSERT_TRUE(store.Open(file.string()));
    }
    std::vector<fs::path> moved = DamagedFiles();
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents = {ReadFile(moved[0]), ReadFile(moved[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage file", "second garbage file"}));
}

TEST_F(PrefStoreTest, EmptyOrMissingFilesStartAFreshStoreWithoutMovingAnything) {
    WriteFile(file, "");
    PrefStore store;
    ASSERT_TRUE(store.Open(file.string()));
    store.SetInt("a", 1);
    store.Close();
    ASSERT_TRUE(store.Open((dir / "nested" / "deeper" / "prefs.db").string()));
    store.SetInt("b", 2);
    store.Close();
    EXPECT_TRUE(fs::exists(dir / "nested" / "deeper" / "prefs.db"));
    EXPECT_TRUE(DamagedFiles().empty());
    EXPECT_TRUE(Log::History().empty());
}

TEST_F(PrefStoreTest, UnopenablePathFailsWithoutMovingIt) {
    fs::create_directories(file);  // a folder where the file should be
    PrefStore store;
    EXPECT_FALSE(store.Open(file.string()));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_TRUE(DamagedFiles().empty());
    EXPECT_TRUE(Log::Contains("cannot open the preference store " + file.string()));
}

TEST_F(PrefStoreTest, ClosedStoreReturnsDefaultsAndDropsWrites) {
    PrefStore store;
    EXPECT_FALSE(store.IsOpen());
    store.SetInt("Gem", 5);
    store.SetString("name", "x");
    store.DeleteKey("Gem");
    store.DeleteAll();
    store.Save();
    EXPECT_EQ(store.GetInt("Gem", 8), 8);
    EXPECT_EQ(store.GetString("name", "d"), "d");
    EXPECT_FALSE(store.HasKey("Gem"));
    EXPECT_TRUE(Log::Contains("SetInt \"Gem\" dropped"));
}

TEST_F(PrefStoreTest, CurrentFallsBackToAnInMemoryStore) {
    PrefStore& fallback = PrefStore::Current();
    EXPECT_TRUE(fallback.IsOpen());
    fallback.SetInt("fallback key", 1);
    EXPECT_EQ(PrefStore::Current().GetInt("fallback key"), 1);
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(file.string()));
        PrefStore::SetCurrent(&store);
        EXPECT_EQ(&PrefStore::Current(), &store);
        EXPECT_FALSE(PrefStore::Current().HasKey("fallback key"));
    }
    // The named store is gone: Current() must not dangle.
    EXPECT_EQ(&PrefStore::Current(), &fallback);
    fallback.DeleteAll();
    fallback.Save();
}

// How often the log says LINE so far.
int LogCount(const std::string& text) {
    int n = 0;
    for (const std::string& line : Log::History()) n += line.find(text) != std::string::npos;
    return n;
}

// Ways to make the store's writes fail on this machine. A real read-only folder needs a user
// that file permissions stop (not root) and a real full disk a tmpfs we may mount; where
// neither is possible the fault is injected below SQLite instead.
class WriteFaults : public PrefStoreTest {
protected:
    void TearDown() override {
        Lift();
        PrefStoreTest::TearDown();
    }
    // True when permissions stop writes into a read-only folder here.
    bool PermissionsHold() {
        fs::path probe = dir / "probe";
        ::chmod(dir.c_str(), 0555);
        bool blocked = !std::ofstream(probe);
        ::chmod(dir.c_str(), 0755);
        fs::remove(probe);
        return blocked;
    }
    void MakeReadOnly() {
        if (PermissionsHold()) {
            ::chmod(file.c_str(), 0444);
            ::chmod(dir.c_str(), 0555);
        } else {
            test::FailingVfs::readOnly = true;
        }
    }
    void MakeFull() { test::FailingVfs::diskFull = true; }
    void Lift() {
        ::chmod(dir.c_str(), 0755);
        if (fs::exists(file)) ::chmod(file.c_str(), 0644);
        test::FailingVfs::diskFull = test::FailingVfs::readOnly = false;
    }
    test::FailingVfs vfs;
};

// A file system that really is full, where this machine lets a test mount one.
class FullDisk {
public:
    explicit FullDisk(const fs::path& at) : at(at) {
        fs::create_directories(at);
        mounted = ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~FullDisk() {
        if (mounted) ::umount(at.c_str());
    }
    // Takes every free byte but a few.
    void Fill() {
        std::ofstream ballast(at / "ballast", std::ios::binary);
        std::string block(4096, 'x');
        while (ballast.write(block.data(), std::streamsize(block.size()))) {
        }
    }
    void Free() { fs::remove(at / "ballast"); }
    fs::path at;
    bool mounted = false;
};

TEST_F(WriteFaults, AFailedSaveKeepsTheSessionsValuesRetriesAndLogsOnce) {
    enum class Fault { InjectedFullDisk, RealFullDisk, LockedByAnotherProcess };
    for (Fault fault :
         {Fault::InjectedFullDisk, Fault::RealFullDisk, Fault::LockedByAnotherProcess}) {
        SCOPED_TRACE(int(fault));
        std::unique_ptr<FullDisk> disk;
        fs::path at = file;
        if (fault == Fault::RealFullDisk) {
            disk = std::make_unique<FullDisk>(dir / "tmpfs");
            if (!disk->mounted) continue;  // the injected case stands in for it
            at = disk->at / "prefs.db";
        }
        fs::remove(at);
        Log::ClearHistory();
        PrefStore store;
        ASSERT_TRUE(store.Open(at.string()));
        store.SetInt("Gem", 123);
        store.SetString("name", "old");
        ASSERT_TRUE(store.Save());

        sqlite3* other = nullptr;
        if (fault == Fault::InjectedFullDisk) MakeFull();
        if (fault == Fault::RealFullDisk) disk->Fill();
        if (fault == Fault::LockedByAnotherProcess) {
            ASSERT_EQ(sqlite3_open(at.c_str(), &other), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        // Enough to spill past what fits in the few bytes left.
        for (int i = 0; i < 100; ++i) {
            store.SetInt("Gem", 777);
            store.SetString("name", std::string(2000, 'n'));
            store.DeleteKey("never");
            EXPECT_FALSE(store.Save());
        }
        EXPECT_EQ(store.GetInt("Gem"), 777);
        EXPECT_EQ(store.GetString("name"), std::string(2000, 'n'));
        EXPECT_TRUE(store.SaveFailing());
        EXPECT_EQ(LogCount("Save in " + at.string() + " failed"), 1);

        Lift();
        if (disk) disk->Free();
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.SaveFailing());
        store.Close();
        ASSERT_TRUE(store.Open(at.string()));
        EXPECT_EQ(store.GetInt("Gem"), 777);
        EXPECT_EQ(store.GetString("name"), std::string(2000, 'n'));
        store.Close();
    }
}

TEST_F(WriteFaults, AStoreThatCannotBeWrittenAtOpenIsReadAndLeftUntouched) {
    enum class Fault { ReadOnly, FullDisk, RealFullDisk };
    struct Case {
        Fault fault;
        bool existing;  // a player with a store, or a new player
        bool opens;     // Open finds a file to read
        int gemRead;    // what the session starts from
        bool failingAtOpen;
    } cases[] = {
        {Fault::ReadOnly, true, true, 123, true},
        {Fault::ReadOnly, false, false, 0, true},
        {Fault::FullDisk, true, true, 123, false},  // known at the first Save
        {Fault::FullDisk, false, false, 0, true},
        // Where a tmpfs can be mounted: a disk really full at start. Even reading a store needs
        // its -shm, which cannot be made; the store is then read as it is.
        {Fault::RealFullDisk, true, true, 123, true},
        {Fault::RealFullDisk, false, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fault == Fault::ReadOnly   ? "read-only"
                                 : c.fault == Fault::FullDisk ? "full disk"
                                                              : "really full disk") +
                     (c.existing ? ", existing store" : ", new player"));
        std::unique_ptr<FullDisk> disk;
        fs::path file = this->file;
        if (c.fault == Fault::RealFullDisk) {
            disk = std::make_unique<FullDisk>(dir / "tmpfs");
            if (!disk->mounted) continue;  // the injected rows stand in for it
            file = disk->at / "prefs.db";
        }
        fs::remove(file);
        if (c.existing) {
            PrefStore store;
            ASSERT_TRUE(store.Open(file.string()));
            store.SetInt("Gem", 123);
        }
        const std::string before = c.existing ? ReadFile(file) : "";
        if (c.fault == Fault::ReadOnly)
            MakeReadOnly();
        else if (c.fault == Fault::FullDisk)
            MakeFull();
        else
            disk->Fill();

        Log::ClearHistory();
        {
            PrefStore store;
            EXPECT_EQ(store.Open(file.string()), c.opens);
            EXPECT_EQ(store.SaveFailing(), c.failingAtOpen);
            EXPECT_EQ(store.GetInt("Gem", 0), c.gemRead);
            store.SetInt("Gem", 777);
            store.SetString("name", "kept");
            EXPECT_FALSE(store.Save());
            EXPECT_TRUE(store.SaveFailing());
            EXPECT_EQ(store.GetInt("Gem"), 777);
            EXPECT_EQ(store.GetString("name"), "kept");
            for (int i = 0; i < 50; ++i) store.Save();
        }
        EXPECT_LE(Log::History().size(), 2u);
        Lift();
        if (disk) disk->Free();
        if (c.existing) {
            EXPECT_EQ(ReadFile(file), before);
            PrefStore store;
            ASSERT_TRUE(store.Open(file.string()));
            EXPECT_EQ(store.GetInt("Gem"), 123);
        }
    }
}

// A group holds every Save of one action until its outermost end, which commits them at once;
// reads see the writes meanwhile, and a Close inside a group still saves.
TEST_F(PrefStoreTest, AGroupCommitsItsSavesOnceAtItsOutermostEnd) {
    PrefStore store;
    ASSERT_TRUE(store.Open(file.string()));
    test::CommitFaults faults;
    faults.FailAfter(-1);
    {
        SaveGroup action(store);
        store.SetInt("Gem", 5);
        EXPECT_TRUE(store.Save());
        {
            SaveGroup inner(store);
            store.SetInt("Star", 7);
            EXPECT_TRUE(store.Save());
        }
        EXPECT_TRUE(store.InGroup());
        EXPECT_EQ(store.GetInt("Star"), 7);
        EXPECT_EQ(test::CommittedValues(file.string(), {"Gem", "Star"}),
                  (test::StoredValues{{"Gem", "-"}, {"Star", "-"}}));
        EXPECT_EQ(faults.Commits(), 0);
    }
    EXPECT_FALSE(store.InGroup());
    EXPECT_EQ(faults.Commits(), 1);
    EXPECT_EQ(test::CommittedValues(file.string(), {"Gem", "Star"}),
              (test::StoredValues{{"Gem", "5"}, {"Star", "7"}}));

    SaveGroup open(store);
    store.SetInt("Gem", 6);
    store.Close();
    PrefStore reader;
    ASSERT_TRUE(reader.Open(file.string()));
    EXPECT_EQ(reader.GetInt("Gem"), 6);
}

// The fault hook fails a commit as a full disk does: nothing written, the writes kept and the
// failure reported, and the next Save once it lifts writes them.
TEST_F(PrefStoreTest, TheFaultHookFailsCommitsFromTheChosenOne) {
    PrefStore store;
    ASSERT_TRUE(store.Open(file.string()));
    test::CommitFaults faults;
    faults.FailAfter(1);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    store.SetInt("b", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.SaveFailing());
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_EQ(test::CommittedValues(file.string(), {"a", "b"}),
              (test::StoredValues{{"a", "1"}, {"b", "-"}}));
    faults.Lift();
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.SaveFailing());
    EXPECT_EQ(test::CommittedValues(file.string(), {"a", "b"}),
              (test::StoredValues{{"a", "1"}, {"b", "2"}}));
}

}  // namespace
}  // namespace vex
