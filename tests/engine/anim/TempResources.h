/*
 * Gives a test a private resource folder for as long as the object lives. Construction saves the
 * current roots and switches to the new folder, the writers fill it, and destruction puts the
 * roots back before deleting it. The clip cache is cleared at both ends, so clips cached under one
 * set of roots are not reused under the other.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/resources/Resources.h"

namespace vex::test {

// A resource root of the test's own in a fresh temp folder; the previous roots come back when
// it goes. Files are written by relative resource path.
class TempResources {
public:
    TempResources() : previous_(Resources::Roots()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexmoor-anim-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs a writable buffer and not
        // c_str.
        root_ = mkdtemp(pattern.data());
        Resources::SetRoots({root_});
        AnimationClip::ClearCache();
    }
    ~TempResources() {
        Resources::SetRoots(previous_);
        AnimationClip::ClearCache();
        // With an error code remove_all reports failure without throwing, which matters in a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the same folder twice.
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    void Text(const std::string& path, const std::string& text) const {
        auto file = std::filesystem::path(root_) / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A 2×2 opaque PNG.
    void Png(const std::string& path) const {
        auto file = std::filesystem::path(root_) / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 80, 40, 255));
        ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    void Pngs(const std::string& folder, const std::vector<std::string>& names) const {
        for (const auto& n : names) Png(folder + "/" + n);
    }
    const std::string& Root() const { return root_; }

private:
    std::vector<std::string> previous_;
    std::string root_;
};

}  // namespace vex::test
