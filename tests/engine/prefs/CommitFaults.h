#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Concat.h"
#include "engine/prefs/PrefStore.h"

namespace vex::test {

// The store's fault hook for one test: counts the commits of every store and, once armed,
// fails them, as a device that dies at that commit would leave the file.
class CommitFaults {
public:
    CommitFaults() {
        PrefStore::commitGate = &Gate;
        passLeft = -1;
        commits = 0;
    }
    ~CommitFaults() {
        PrefStore::commitGate = nullptr;
        passLeft = -1;
    }
    CommitFaults(const CommitFaults&) = delete;
    CommitFaults& operator=(const CommitFaults&) = delete;

    // From now on the first PASS commits go through and every later one fails.
    void FailAfter(int pass) {
        passLeft = pass;
        commits = 0;
    }
    void Lift() { passLeft = -1; }
    // Commits tried since the last FailAfter, the failed ones included.
    int Commits() const { return commits; }

private:
    static bool Gate() {
        ++commits;
        if (passLeft < 0) return true;
        if (passLeft == 0) return false;
        --passLeft;
        return true;
    }
    static inline int passLeft = -1;
    static inline int commits = 0;
};

// A store file of its own in a fresh temporary folder, removed at the end; STORE is opened on
// it (and closed at the end, so the folder can go).
class StoreOnFile {
public:
    explicit StoreOnFile(PrefStore& store) : store(store) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexmoor-commit-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
        path = (std::filesystem::path(dir) / "prefs.db").string();
        EXPECT_TRUE(store.Open(path));
    }
    ~StoreOnFile() {
        store.Open(":memory:");
        std::error_code error;
        std::filesystem::remove_all(dir, error);
    }
    StoreOnFile(const StoreOnFile&) = delete;
    StoreOnFile& operator=(const StoreOnFile&) = delete;

    std::string path;

private:
    PrefStore& store;
    std::string dir;
};

using StoredValues = std::map<std::string, std::string>;

// What the file at PATH holds under KEYS as a fresh process reads it after a crash: only what
// was committed. Integers and texts as text; a missing key reads "-".
inline StoredValues CommittedValues(const std::string& path, const std::vector<std::string>& keys) {
    PrefStore reader;
    EXPECT_TRUE(reader.Open(path));
    StoredValues values;
    for (const std::string& key : keys) {
        std::string value(1, '-');
        if (std::optional<int> number = reader.FindInt(key))
            value = std::to_string(*number);
        else if (reader.HasKey(key))
            value = Concat({"\"", reader.GetString(key), "\""});
        values.emplace(key, std::move(value));
    }
    return values;
}

// One player action against a fault at its commits: ACT runs with every commit failing, as if
// the device died at the action's first commit; then AGAIN (the player trying once more while
// the disk still fails) if given; then the faults lift and one Save runs, as the next save of
// the session does.
struct ActionUnderFault {
    // Commits the action tried: one for an action saved whole.
    int commits = 0;
    StoredValues before, atFault, after;
};

inline ActionUnderFault RunWithFailingCommits(PrefStore& store, const std::string& path,
                                              const std::vector<std::string>& keys,
                                              const std::function<void()>& act,
                                              const std::function<void()>& again = nullptr) {
    ActionUnderFault result;
    EXPECT_TRUE(store.Save());
    result.before = CommittedValues(path, keys);
    CommitFaults faults;
    faults.FailAfter(0);
    act();
    result.commits = faults.Commits();
    result.atFault = CommittedValues(path, keys);
    if (again) again();
    faults.Lift();
    EXPECT_TRUE(store.Save());
    result.after = CommittedValues(path, keys);
    return result;
}

// The checks every action shares: one commit, nothing of the action on file at the fault,
// and each key of CHANGED on file after with its value, paid once ("*": any value but the one
// before, for time stamps); every other key as it was.
inline void ExpectWholeOrNothing(const ActionUnderFault& r, const StoredValues& changed) {
    EXPECT_EQ(r.commits, 1) << "the action committed in more than one save";
    EXPECT_EQ(r.atFault, r.before) << "part of the action reached the file at a failed commit";
    StoredValues expected = r.before;
    for (const auto& [key, value] : changed) {
        if (value != "*") {
            expected[key] = value;
            continue;
        }
        auto after = r.after.find(key);
        ASSERT_NE(after, r.after.end()) << key;
        EXPECT_NE(after->second, r.before.at(key)) << key;
        expected[key] = after->second;
    }
    EXPECT_EQ(r.after, expected);
}

}  // namespace vex::test
