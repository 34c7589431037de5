#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Concat.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITiledTexture.h"

namespace vex::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWide = 2400, kHigh = 200, kStrips = 8, kStrip = kWide / kStrips, kOverlap = 2;

// Every pixel of the whole picture differs from its neighbours and none is the clear colour
// (magenta: blue never passes 199).
SDL_Color Pattern(int x, int y) {
    return {Uint8(x % 256), Uint8((x / 256) * 20), Uint8(y % 256), 255};
}

// A software target of any output size: the window as a phone of that size would show it.
struct Target {
    Target(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          canvas(std::make_unique<Canvas>(renderer)) {}
    ~Target() {
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Uint32 At(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Canvas> canvas;
};

// The whole picture ("Textures/whole", kWide × kHigh) and the same cut into kStrips files
// ("Textures/strip_0" ...) the way the art generator cuts the map's ground: each file its strip
// plus kOverlap columns of each neighbour. The picture hangs from its left edge at local x
// `left` under a UI root whose camera clears to magenta.
class TiledTexture : public UITest {
protected:
    TiledTexture() : savedRoots(Resources::Roots()) {
        dir = fs::temp_directory_path() / ("vex-tiled-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Textures");
        SavePart("Textures/whole", 0, kWide);
        for (int i = 0; i < kStrips; ++i)
            SavePart(Concat({"Textures/strip_", std::to_string(i)}),
                     std::max(0, i * kStrip - kOverlap),
                     std::min(kWide, (i + 1) * kStrip + kOverlap));
        Resources::SetRoots({dir.string()});
        TextureCache::Clear();
        Log::SetEcho(false);
        Log::ClearHistory();
        root = Build(R"(<Object name="UI Root" layer="UI"><UIRoot/>
  <Object name="Camera" layer="UI">
    <Camera orthographicSize="1" cullingMask="UI" backgroundColor="1 0 1 1"/></Object>
  <Object name="Whole" layer="UI" active="false">
    <UITexture texture="Textures/whole" size="2400 200" pivot="Left"/></Object>
  <Object name="Tiled" layer="UI">
    <UITiledTexture texture="Textures/strip" tiles="8" overlap="2" size="2400 200" pivot="Left"/>
  </Object>
</Object>)");
        whole = world().FindIncludingInactive("UI Root/Whole");
        tiled = world().Find("UI Root/Tiled");
        widget = tiled->GetComponent<UITiledTexture>();
    }
    ~TiledTexture() override {
        TextureCache::Clear();
        Resources::SetRoots(savedRoots);
        Log::SetEcho(true);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    void SavePart(const std::string& name, int x0, int x1) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, kHigh, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < kHigh; ++y)
            for (int x = x0; x < x1; ++x) {
                SDL_Color c = Pattern(x, y);
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + (x - x0)] =
                    SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
            }
        ASSERT_EQ(IMG_SavePNG(s, (dir / (name + ".png")).c_str()), 0);
        SDL_FreeSurface(s);
    }
    void Place(float left, float y = 0) {
        whole->transform.SetLocalPosition({left, y, 0});
        tiled->transform.SetLocalPosition({left, y, 0});
    }
    void Draw(Target& target) {
        Frames(1);
        Renderer::Render(world(), *target.canvas);
    }
    // Where strip i lies against the output's design area (1280 wide, the left edge at design
    // x -640): on it, within one strip's width of it, or further.
    enum class Reach { Far, Near, Shown };
    static Reach ReachOf(int i, float left) {
        const float x0 = 640 + left + float(i * kStrip), x1 = x0 + float(kStrip);
        if (x0 < 1280 && x1 > 0) return Reach::Shown;
        if (x0 < 1280 + kStrip && x1 > -kStrip) return Reach::Near;
        return Reach::Far;
    }

    std::vector<std::string> savedRoots;
    fs::path dir;
    GameObject* root = nullptr;
    GameObject* whole = nullptr;
    GameObject* tiled = nullptr;
    UITiledTexture* widget = nullptr;
};

// The strips draw the whole picture: pixel for pixel at one texel per output pixel (the
// menu's window), wherever their edges fall (a position halfway between two pixels may round
// the other way for a strip), and scaled to a phone's output each pixel is the whole picture's
// own or one of its neighbours', with nothing of the background between strips (a scaled copy
// cut by the target may stop a pixel short of its last column or row, as any picture does).
TEST_F(TiledTexture, TheStripsDrawTheWholePicture) {
    struct Case {
        int w, h;
        float left, y;
        bool exact;  // or within a pixel
    } cases[] = {
        {1280, 720, -640, 0, true},       {1280, 720, -1000, 40, true},
        {1280, 720, -1390.25f, -3, true}, {1280, 720, -1760, 0, true},
        {1280, 720, -1390.5f, 0, false},  {1280, 720, -2399, 0, true},
        {960, 540, -640, 0, false},       {960, 540, -1637.3f, 11, false},
        {1000, 563, -1299.7f, 0, false},  {2560, 1440, -900.25f, 0, false},
        {700, 700, -1100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " left " << c.left);
        Place(c.left, c.y);
        Target first(c.w, c.h), second(c.w, c.h);
        whole->SetActive(true);
        tiled->SetActive(false);
        Draw(first);
        whole->SetActive(false);
        tiled->SetActive(true);
        Draw(second);
        if (getenv("VEX_TILED_DUMP")) {
            IMG_SavePNG(first.surface, Concat({"/tmp/mm/first_", std::to_string(c.w), "_",
                                               std::to_string(int(c.left)), ".png"})
                                           .c_str());
            IMG_SavePNG(second.surface, Concat({"/tmp/mm/second_", std::to_string(c.w), "_",
                                                std::to_string(int(c.left)), ".png"})
                                            .c_str());
        }
        // The picture's column and row that a pixel shows, from the pattern's colour.
        auto texel = [](Uint32 p) {
            return std::pair<int, int>{int((p >> 16) & 0xff) + 256 * int(((p >> 8) & 0xff) / 20),
                                       int(p & 0xff)};
        };
        const float scale = std::min(float(c.w) / 1280, float(c.h) / 720);
        const int slack = int(std::ceil(1 / scale));  // picture pixels one output pixel spans
        int differ = 0, unmatched = 0, holes = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const Uint32 p = second.At(x, y), q = first.At(x, y);
                if (p == q) continue;
                ++differ;
                if (p == 0xff00ff || q == 0xff00ff) {
                    // A scaled copy cut by the target's edge may stop a pixel short of it.
                    if (c.exact || (x + 1 < c.w && y + 1 < c.h)) ++holes;
                    continue;
                }
                auto [px, py] = texel(p);
                auto [qx, qy] = texel(q);
                if (std::abs(px - qx) > slack || std::abs(py - qy) > slack) ++unmatched;
            }
        EXPECT_EQ(holes, 0);
        EXPECT_EQ(unmatched, 0);
        if (c.exact) {
            EXPECT_EQ(differ, 0);
        }
    }
}

// Only the strips on screen and their neighbours hold anything: those on screen a copy in the
// window (which lets go of the pixels once it has it), the next ones out a copy prepared before
// they show, the rest neither pixels nor a copy (never loaded, or let go of). Scrolled at less
// than a strip's width a frame, every strip that comes on screen was in the window already.
TEST_F(TiledTexture, OnlyStripsNearTheScreenHoldMemory) {
    Target window(1280, 720);
    window.canvas->ReleasePixelsAfterUpload(true);
    auto check = [&](float left, const std::vector<bool>& heldBefore) {
        SCOPED_TRACE(testing::Message() << "left " << left);
        for (int i = 0; i < kStrips; ++i) {
            SCOPED_TRACE(testing::Message() << "strip " << i);
            std::shared_ptr<Texture> strip = widget->Tile(i);
            switch (ReachOf(i, left)) {
                case Reach::Shown:
                    ASSERT_NE(strip, nullptr);
                    EXPECT_TRUE(window.canvas->HoldsCopyOf(*strip));
                    EXPECT_FALSE(strip->HoldsPixels());
                    if (!heldBefore.empty()) {
                        EXPECT_TRUE(heldBefore[size_t(i)]) << "shown unprepared";
                    }
                    break;
                case Reach::Near:
                    ASSERT_NE(strip, nullptr);
                    EXPECT_TRUE(window.canvas->HoldsCopyOf(*strip));
                    break;
                case Reach::Far:
                    if (strip) {
                        EXPECT_FALSE(window.canvas->HoldsCopyOf(*strip));
                        EXPECT_FALSE(strip->HoldsPixels());
                    }
                    break;
            }
        }
    };
    // The first frame, at the start, at the far end and back: nothing from before is promised.
    for (float left : {-640.0f, -1760.0f, -900.0f}) {
        Place(left);
        Draw(window);
        check(left, {});
    }
    // A fling to the far end and back, 37 then 290 px a frame.
    std::vector<float> path;
    for (float left = -900; left > -1760; left -= 37) path.push_back(left);
    for (float left = -1760; left < -640; left += 290) path.push_back(left);
    for (float left : path) {
        std::vector<bool> held;
        for (int i = 0; i < kStrips; ++i)
            held.push_back(widget->Tile(i) && window.canvas->HoldsCopyOf(*widget->Tile(i)));
        Place(left);
        Draw(window);
        check(left, held);
    }
    // Never more than the strips the screen reaches into and one on either side.
    size_t most = 0;
    for (float left = -640; left > -1760; left -= 50) {
        Place(left);
        Draw(window);
        size_t copies = 0;
        for (int i = 0; i < kStrips; ++i)
            if (widget->Tile(i) && window.canvas->HoldsCopyOf(*widget->Tile(i))) ++copies;
        most = std::max(most, copies);
    }
    EXPECT_LE(most, size_t(1280 / kStrip + 2 + 2));
}

// A map that stops drawing (its panel hidden) lets go of every strip at the next frame's end,
// pixels and copies, in a canvas that keeps pixels too; shown again it draws as before.
TEST_F(TiledTexture, AHiddenMapHoldsNothing) {
    Target window(1280, 720);
    Place(-640);
    Draw(window);
    const Uint32 before = window.At(100, 360);
    ASSERT_NE(widget->Tile(0), nullptr);
    EXPECT_TRUE(widget->Tile(0)->HoldsPixels()) << "this canvas keeps pixels";
    tiled->SetActive(false);
    Draw(window);
    for (int i = 0; i < kStrips; ++i)
        if (std::shared_ptr<Texture> strip = widget->Tile(i)) {
            EXPECT_FALSE(window.canvas->HoldsCopyOf(*strip)) << i;
            EXPECT_FALSE(strip->HoldsPixels()) << i;
        }
    tiled->SetActive(true);
    Draw(window);
    EXPECT_EQ(window.At(100, 360), before);
    EXPECT_TRUE(window.canvas->HoldsCopyOf(*widget->Tile(0)));
}

// A strip whose file is missing is warned about once and leaves its place to what lies below;
// the others draw, and a widget with no path draws nothing.
TEST_F(TiledTexture, AMissingStripLeavesAGapAndOneWarning) {
    fs::remove(dir / "Textures/strip_1.png");
    Target window(1280, 720);
    Place(-640);
    for (int i = 0; i < 3; ++i) Draw(window);
    EXPECT_EQ(widget->Tile(1), nullptr);
    EXPECT_EQ(window.At(640 - 640 + 450, 360), 0xff00ffu);  // strip 1 spans 300..600
    const SDL_Color c = Pattern(100, 100);
    EXPECT_EQ(window.At(100, 360), (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b);
    int warnings = 0;
    for (const std::string& line : Log::History())
        if (line.find("Textures/strip_1") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    widget->texturePath.clear();
    Draw(window);
    EXPECT_EQ(window.At(100, 360), 0xff00ffu);
}

}  // namespace
}  // namespace vex::test
