#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/resources/Resources.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"

namespace vex::test {

// A headless engine whose only resource root is a fresh temp folder of the test's own (the
// previous roots come back afterwards), with the hub's table slots emptied.
class DataTableTest : public EngineTest {
protected:
    DataTableTest() : EngineTest(0.1), previousRoots_(Resources::Roots()) {
        RegisterFoundationComponents();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexmoor-data-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        Resources::SetRoots({root_});
        ResetSlots();
    }
    ~DataTableTest() override {
        ResetSlots();
        Resources::SetRoots(previousRoots_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    static void ResetSlots() { Master::ResetRun(); }
    // Writes `text` as the resource `path` (no extension).
    void Write(const std::string& path, const std::string& text) const {
        auto file = std::filesystem::path(root_) / (path + ".xml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void Remove(const std::string& path) const {
        std::filesystem::remove(std::filesystem::path(root_) / (path + ".xml"));
    }
    template <class T>
    T* Make(const char* name) {
        return world().CreateObject(name)->AddComponent<T>();
    }

    std::vector<std::string> previousRoots_;
    std::string root_;
};

}  // namespace vex::test
