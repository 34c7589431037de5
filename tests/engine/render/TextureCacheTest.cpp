#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"

namespace vex::test {
namespace {

namespace fs = std::filesystem;

// Straight-alpha pixels, one word a pixel as ARGB8888 holds them.
using Pixels = std::vector<Uint32>;

Pixels PixelsOf(const SDL_Surface* s) {
    Pixels out;
    if (!s) return out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          ptrdiff_t(y) * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

// What a texture shows, as the renderer reads it: its size, where its kept pixels sit, and
// those pixels.
struct Shown {
    int width = 0, height = 0, offsetX = 0, offsetY = 0, keptW = 0, keptH = 0;
    Pixels pixels;
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(const Texture& t) {
    SDL_Surface* s = t.Surface();
    return {t.Width(),  t.Height(), t.SurfaceOffset().x, t.SurfaceOffset().y,
            s ? s->w : 0, s ? s->h : 0, PixelsOf(s)};
}

// A fixture folder of pictures, the roots pointed at it.
class TextureFiles : public ::testing::Test {
protected:
    TextureFiles() : savedRoots(Resources::Roots()) {
        dir = fs::temp_directory_path() / ("vex-texture-cache-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Textures");
        Resources::SetRoots({dir.string()});
        TextureCache::Clear();
        Log::SetEcho(false);
        Log::ClearHistory();
    }
    ~TextureFiles() override {
        PictureDecoder::SetThreadLimit(0);
        TextureCache::Clear();
        Resources::SetRoots(savedRoots);
        Log::SetEcho(true);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // A PNG of W×H pixels, colour (r, g, b, a) = fill(x, y), written by libpng in FORMAT.
    void Write(const std::string& name, int w, int h, std::function<SDL_Color(int, int)> fill,
               png_uint_32 format = PNG_FORMAT_RGBA) {
        fs::create_directories((dir / name).parent_path());
        std::vector<png_byte> rgba;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                SDL_Color c = fill(x, y);
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
            }
        // libpng converts the RGBA rows to the file's format (grey, no alpha...) as it writes.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(w);
        image.height = png_uint_32(h);
        image.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = 0;
        std::vector<png_byte> converted;
        if (format != PNG_FORMAT_RGBA) {
            // Written from rows already in the file's format.
            const unsigned channels = PNG_IMAGE_SAMPLE_CHANNELS(format);
            for (size_t i = 0; i < rgba.size(); i += 4) {
                const png_byte grey = png_byte((rgba[i] * 30 + rgba[i + 1] * 59 + rgba[i + 2] * 11) / 100);
                if (format & PNG_FORMAT_FLAG_COLOR)
                    converted.insert(converted.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
                else
                    converted.push_back(grey);
                if (format & PNG_FORMAT_FLAG_ALPHA) converted.push_back(rgba[i + 3]);
            }
            ASSERT_EQ(converted.size(), size_t(w) * h * channels);
            image.format = format;
        }
        const void* rows = format == PNG_FORMAT_RGBA ? rgba.data() : converted.data();
        ASSERT_TRUE(png_image_write_get_memory_size(image, size, 0, rows, 0, nullptr));
        std::vector<png_byte> bytes(size);
        ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, rows, 0, nullptr))
            << image.message;
        std::ofstream(dir / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(size));
    }
    void WriteBytes(const std::string& name, const std::string& bytes) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) {
        std::string bytes;
        EXPECT_TRUE(PictureDecoder::ReadFile((dir / name).string(), bytes));
        return bytes;
    }

    // A character's frames: two actions, frames of the same canvas with a figure that moves
    // (margins cut), one frame repeated byte for byte, an opaque one and an empty one.
    void WriteCharacter(const std::string& folder) {
        for (const std::string action : {"Walk", "Attack"})
            for (int frame = 0; frame < 12; ++frame) {
                const int at = 10 + frame * 3;
                Write(folder + "/" + action + "/" + std::to_string(frame), 120, 90,
                      [&](int x, int y) -> SDL_Color {
                          if (x < at || x >= at + 30 || y < 20 || y >= 70) return {0, 0, 0, 0};
                          return {Uint8(x * 2), Uint8(y * 3), Uint8(frame * 20),
                                  Uint8(x == at ? 128 : 255)};
                      });
            }
        fs::copy_file(dir / (folder + "/Walk/3.png"), dir / (folder + "/Walk/12.png"));
        fs::copy_file(dir / (folder + "/Walk/3.png"), dir / (folder + "/Attack/12.png"));
        Write(folder + "/Walk/Idle/0", 40, 40, [](int x, int y) -> SDL_Color {
            return {Uint8(x), Uint8(y), 200, 255};
        });
        Write(folder + "/Walk/Idle/1", 16, 16, [](int, int) -> SDL_Color { return {0, 0, 0, 0}; });
    }

    std::vector<std::string> savedRoots;
    fs::path dir;
};

// The pictures of a folder tree decoded together on worker threads are the very pictures
// decoded one at a time: the same paths in the same order, sizes, trimmed margins and pixels,
// and files with the same bytes share one picture as they do one at a time.
TEST_F(TextureFiles, DecodingTogetherGivesThePicturesOfOneAtATime) {
    WriteCharacter("Textures/Hero");
    WriteCharacter("Textures/Villain");
    const std::vector<std::string> paths = [] {
        auto hero = TextureCache::FolderTree("Textures/Hero");
        auto villain = TextureCache::FolderTree("Textures/Villain");
        hero.insert(hero.end(), villain.begin(), villain.end());
        return hero;
    }();
    ASSERT_EQ(paths.size(), 2u * 28);

    auto decode = [&](unsigned threads, bool together) {
        TextureCache::Clear();
        PictureDecoder::SetThreadLimit(threads);
        std::vector<std::shared_ptr<Texture>> textures;
        if (together) {
            textures = TextureCache::GetAll(paths);
        } else {
            for (const auto& path : paths)
                if (auto t = TextureCache::Get(path)) textures.push_back(t);
        }
        std::vector<std::pair<std::string, Shown>> shown;
        // Which earlier picture each one shares its pixels with (its own index when none).
        std::vector<size_t> sharing;
        std::map<uint64_t, size_t> firstWith;
        for (size_t i = 0; i < textures.size(); ++i) {
            shown.emplace_back(textures[i]->Path(), ShownBy(*textures[i]));
            sharing.push_back(firstWith.emplace(textures[i]->PixelsId(), i).first->second);
        }
        return std::make_tuple(shown, sharing, textures);
    };
    auto [serial, serialSharing, serialTextures] = decode(1, false);
    auto [parallel, parallelSharing, parallelTextures] = decode(PictureDecoder::kMaxThreads, true);
    ASSERT_EQ(serial.size(), paths.size());
    EXPECT_EQ(parallel, serial);
    EXPECT_EQ(parallelSharing, serialSharing);
    // The repeated frames share; the moving figure's frames were cut to it, the opaque one not.
    auto indexOf = [&](const std::string& path) {
        return size_t(std::find(paths.begin(), paths.end(), path) - paths.begin());
    };
    const size_t walk3 = parallelSharing[indexOf("Textures/Hero/Walk/3")];
    EXPECT_EQ(parallelSharing[indexOf("Textures/Hero/Walk/12")], walk3);
    EXPECT_EQ(parallelSharing[indexOf("Textures/Hero/Attack/12")], walk3);
    EXPECT_NE(parallelSharing[indexOf("Textures/Hero/Walk/4")], walk3);
    // The villain's frames are byte for byte the hero's: they share too, across folders.
    EXPECT_EQ(parallelSharing[indexOf("Textures/Villain/Walk/3")], walk3);
    const Shown& cut = parallel[indexOf("Textures/Hero/Walk/2")].second;
    EXPECT_EQ((std::vector{cut.width, cut.height, cut.offsetX, cut.offsetY, cut.keptW, cut.keptH}),
              (std::vector{120, 90, 16, 20, 30, 50}));
    EXPECT_FALSE(parallelTextures[indexOf("Textures/Hero/Walk/Idle/0")]->Trimmed());
    // Asked again, each comes from the cache: the same textures.
    EXPECT_EQ(TextureCache::GetAll(paths), parallelTextures);
    EXPECT_EQ(TextureCache::Get("Textures/Hero/Walk/5.png"), parallelTextures[indexOf("Textures/Hero/Walk/5")]);
}

// A file that cannot be decoded, among good ones decoded together: the good ones come back,
// each bad one is named by its file in one warning and remembered as none, and the workers
// all finish.
TEST_F(TextureFiles, AFileThatCannotBeDecodedNamesItselfAndTheRestDecode) {
    WriteCharacter("Textures/Hero");
    const std::string good = Read("Textures/Hero/Walk/4.png");
    struct Bad {
        const char* name;
        std::string bytes;
    };
    const std::vector<Bad> bad = {
        {"Textures/Hero/Walk/20.png", good.substr(0, good.size() / 2)},  // cut short
        {"Textures/Hero/Walk/21.png", "this is not a picture"},
        {"Textures/Hero/Walk/22.png", ""},
        {"Textures/Hero/Attack/20.png", good.substr(0, 40)},  // the header alone
        // The pixel data flipped bit by bit past the header: damaged deflate stream or CRC.
        {"Textures/Hero/Attack/21.png", [&] {
             std::string b = good;
             for (size_t i = 60; i < b.size() - 12; i += 7) b[i] = char(~b[i]);
             return b;
         }()},
    };
    for (const Bad& b : bad) WriteBytes(b.name, b.bytes);
    const auto paths = TextureCache::FolderTree("Textures/Hero");
    ASSERT_EQ(paths.size(), 28u + bad.size());

    PictureDecoder::SetThreadLimit(PictureDecoder::kMaxThreads);
    const auto decoded = TextureCache::GetAll(paths);
    EXPECT_EQ(decoded.size(), 28u);
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        const std::string path = std::string(b.name).substr(0, std::string(b.name).size() - 4);
        const std::string file = (dir / b.name).string();
        int warnings = 0;
        for (const auto& line : Log::History())
            if (line.find(file) != std::string::npos && line.find("cannot be read") != std::string::npos)
                ++warnings;
        EXPECT_EQ(warnings, 1);
        EXPECT_EQ(TextureCache::Get(path), nullptr);
    }
    // Remembered as none: asking again warns no more.
    const size_t lines = Log::History().size();
    TextureCache::GetAll(paths);
    EXPECT_EQ(Log::History().size(), lines);
    // A missing path among them is a miss as with Get.
    EXPECT_TRUE(TextureCache::GetAll({"Textures/Hero/none", "Textures/Hero/Walk/0"}).size() == 1);
    EXPECT_NE(Log::History().back().find("Textures/Hero/none not found"), std::string::npos);
}

// The decoder's pixels are SDL_image's for every kind of PNG a tool may write (colour or grey,
// with or without alpha), and for every picture the game ships.
TEST_F(TextureFiles, DecodesThePixelsSdlImageDecodes) {
    auto sdlImage = [](const std::string& file) {
        SDL_Surface* raw = IMG_Load(file.c_str());
        EXPECT_NE(raw, nullptr) << file;
        if (!raw) return Pixels{};
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        Pixels p = PixelsOf(argb);
        SDL_FreeSurface(argb);
        return p;
    };
    auto ours = [](const std::string& file) {
        std::string bytes;
        EXPECT_TRUE(PictureDecoder::ReadFile(file, bytes));
        PictureDecoder::Picture picture = PictureDecoder::Decode(file, bytes);
        EXPECT_NE(picture.pixels, nullptr) << file << ": " << picture.error;
        if (!picture.pixels) return Pixels{};
        // Put the cut margins back, transparent black as in the file.
        Pixels whole(size_t(picture.width) * picture.height, 0);
        const Pixels kept = PixelsOf(picture.pixels.get());
        for (int y = 0; y < picture.pixels->h; ++y)
            std::copy_n(kept.begin() + ptrdiff_t(y) * picture.pixels->w, picture.pixels->w,
                        whole.begin() + ptrdiff_t(picture.offset.y + y) * picture.width +
                            picture.offset.x);
        return whole;
    };
    auto fill = [](int x, int y) -> SDL_Color {
        return {Uint8(x * 9), Uint8(y * 7), Uint8((x ^ y) * 5), Uint8(x < 4 ? 0 : 40 + y * 6)};
    };
    const std::vector<std::pair<const char*, png_uint_32>> formats = {
        {"rgba", PNG_FORMAT_RGBA}, {"rgb", PNG_FORMAT_RGB}, {"grey", PNG_FORMAT_GRAY},
        {"grey-alpha", PNG_FORMAT_GA}};
    for (const auto& [name, format] : formats) {
        SCOPED_TRACE(name);
        Write(std::string("Textures/") + name, 28, 30, fill, format);
        const std::string file = (dir / "Textures" / (std::string(name) + ".png")).string();
        EXPECT_EQ(ours(file), sdlImage(file));
    }
    // Every shipped picture.
    int compared = 0;
    for (const std::string& root : savedRoots) {
        if (!fs::is_directory(fs::path(root) / "Textures")) continue;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / "Textures")) {
            if (entry.path().extension() != ".png") continue;
            const std::string file = entry.path().string();
            const Pixels expected = sdlImage(file);
            ASSERT_EQ(ours(file), expected) << file;
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);
}

// The worker threads: every index runs once whatever the limit, and the count follows the
// pictures, the limit and the cores.
TEST_F(TextureFiles, WorkIsSharedByABoundedNumberOfThreads) {
    for (unsigned limit : {1u, 2u, 4u, 9u}) {
        PictureDecoder::SetThreadLimit(limit);
        for (size_t count : {size_t(0), size_t(1), size_t(7), size_t(100)}) {
            std::vector<int> runs(count, 0);
            PictureDecoder::ForEach(count, [&runs](size_t i) { ++runs[i]; });
            EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), ptrdiff_t(count))
                << limit << " threads, " << count << " pictures";
            const unsigned threads = PictureDecoder::ThreadsFor(count);
            EXPECT_GE(threads, 1u);
            EXPECT_LE(threads, std::max<size_t>(1, (count + PictureDecoder::kPicturesPerThread - 1) /
                                                       PictureDecoder::kPicturesPerThread));
            EXPECT_LE(threads, limit);
        }
    }
}

}  // namespace
}  // namespace vex::test
