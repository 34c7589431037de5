/*
 * Times writes, saves and reads of a PrefStore kept in a real file. Each benchmark function builds
 * its own TempStore, fills it if it needs data, and only then enters the timed loop, so opening
 * and filling stay out of the figure. If the store did not open, the benchmark is skipped with an
 * error before the loop.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;

// A store file in a temp folder of its own, removed when the benchmark ends.
class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "vexmoor-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer. On
        // failure dir stays empty, which leaves opened false and gives the destructor nothing to
        // remove.
        if (mkdtemp(pattern.data())) dir = pattern;
        vex::Log::SetEcho(false);
        opened = !dir.empty() && store.Open((fs::path(dir) / "prefs.db").string());
    }
    ~TempStore() {
        // Closed first, so the store is done with its file before the folder goes. The error_code
        // overload reports a failed removal without throwing out of the destructor.
        store.Close();
        std::error_code error;
        if (!dir.empty()) fs::remove_all(dir, error);
    }
    std::string dir;
    vex::PrefStore store;
    bool opened = false;
};

// The game's write pattern: one value changes and is saved at once.
void BM_PrefSetIntSave(benchmark::State& state) {
    TempStore temp;
    if (!temp.opened) return state.SkipWithError("cannot open a store in a temp folder");
    int value = 0;
    for (auto _ : state) {
        // Counting up means no write repeats the value already stored.
        temp.store.SetInt("Gem", ++value);
        temp.store.Save();
    }
}
BENCHMARK(BM_PrefSetIntSave);

// The wallet's SaveData: six values, then one save.
void BM_PrefSixSetIntOneSave(benchmark::State& state) {
    TempStore temp;
    if (!temp.opened) return state.SkipWithError("cannot open a store in a temp folder");
    const char* keys[] = {"Gem", "Star", "Energy", "MaxEnergy", "TimesPlay", "TimesLevelComplete"};
    int value = 0;
    for (auto _ : state) {
        // The counter runs on across keys: the first pass stores 1 to 6, the second gives "Gem" 7.
        for (const char* key : keys) temp.store.SetInt(key, ++value);
        temp.store.Save();
    }
}
BENCHMARK(BM_PrefSixSetIntOneSave);

void BM_PrefGetInt(benchmark::State& state) {
    TempStore temp;
    if (!temp.opened) return state.SkipWithError("cannot open a store in a temp folder");
    for (int i = 0; i < 200; ++i) temp.store.SetInt("StarAtLevel_" + std::to_string(i), i % 4);
    temp.store.Save();
    int i = 0;
    for (auto _ : state) {
        // The modulus keeps to the 200 keys stored above, so no lookup misses. Building the key
        // string is part of the measured time.
        benchmark::DoNotOptimize(temp.store.GetInt("StarAtLevel_" + std::to_string(i % 200)));
        ++i;
    }
}
BENCHMARK(BM_PrefGetInt);

void BM_PrefGetString(benchmark::State& state) {
    TempStore temp;
    if (!temp.opened) return state.SkipWithError("cannot open a store in a temp folder");
    temp.store.SetString("lastTimeInGame", "2024-01-02 03:04:05");
    temp.store.Save();
    for (auto _ : state) benchmark::DoNotOptimize(temp.store.GetString("lastTimeInGame"));
}
BENCHMARK(BM_PrefGetString);

}  // namespace
