#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace vex::test {
namespace {

namespace fs = std::filesystem;

// A widget screen drawn into a software surface; local (x, y) under the root shows at design
// pixel (640 + x, 360 - y).
class WidgetRender : public UITest {
protected:
    WidgetRender() : savedRoots(Resources::Roots()) {
        dir = fs::temp_directory_path() / ("vex-ui-render-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Textures");
        SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        IMG_SavePNG(white, (dir / "Textures/white.png").c_str());
        SDL_FreeSurface(white);
        std::vector<std::string> roots{dir.string()};
        roots.insert(roots.end(), savedRoots.begin(), savedRoots.end());
        Resources::SetRoots(roots);
        TextureCache::Clear();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        canvas = std::make_unique<Canvas>(renderer);
    }
    ~WidgetRender() override {
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TextureCache::Clear();
        Resources::SetRoots(savedRoots);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    SDL_Color At(int x, int y) const {
        Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        SDL_Color c{0, 0, 0, 255};
        SDL_GetRGB(p, surface->format, &c.r, &c.g, &c.b);
        return c;
    }
    static bool Near(SDL_Color c, int r, int g, int b) {
        return std::abs(c.r - r) <= 3 && std::abs(c.g - g) <= 3 && std::abs(c.b - b) <= 3;
    }

    std::vector<std::string> savedRoots;
    fs::path dir;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Canvas> canvas;
};

::testing::AssertionResult Is(SDL_Color c, int r, int g, int b) {
    if (std::abs(c.r - r) <= 3 && std::abs(c.g - g) <= 3 && std::abs(c.b - b) <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "found " << int(c.r) << " " << int(c.g) << " "
                                         << int(c.b) << ", expected " << r << " " << g << " " << b;
}

TEST_F(WidgetRender, PanelsFillsClipsAndTextDrawWhereTheyBelong) {
    Build(R"(<Object name="UI Root" layer="UI"><UIRoot/>
  <Object name="Camera" layer="UI">
    <Camera orthographicSize="1" cullingMask="UI" backgroundColor="0 0 0 1"/></Object>
  <Object name="Menu" layer="UI"><UIPanel depth="1"/>
    <Object name="Back" layer="UI"><UITexture size="600 400" color="0 0 0.5 1"/></Object>
    <Object name="Gem" layer="UI"><Transform position="-200 100 0"/>
      <UITexture texture="Textures/white" size="100 100" color="1 0 0 1" depth="1"
                 fillDirection="Radial360" fillAmount="0.75"/></Object>
    <Object name="Bar" layer="UI"><Transform position="-150 -100 0"/>
      <UIProgressBar foreground="Menu/Bar/Fill" value="0.5"/>
      <Object name="Fill" layer="UI"><UITexture texture="Textures/white" size="300 30" pivot="Left"
                                     color="0 1 0 1" depth="1"/></Object>
    </Object>
    <Object name="Title" layer="UI"><Transform position="0 150 0"/>
      <UILabel text="Vexmoor 关卡 3" font="Fonts/CN" fontSize="40" color="1 1 0 1" depth="2"
               outline="2"/></Object>
  </Object>
  <Object name="Dialog" layer="UI"><UIPanel depth="10" alpha="0.5"/>
    <Object name="Cover" layer="UI"><Transform position="200 0 0"/>
      <UITexture size="200 200"/></Object>
  </Object>
  <Object name="List" layer="UI"><Transform position="-400 -150 0"/>
    <UIScrollView clipSize="100 60"/>
    <Object name="Wide" layer="UI"><UITexture size="300 300" color="1 0 1 1"/></Object>
  </Object>
</Object>)");
    Frames(1);
    Renderer::Render(world(), *canvas);
    IMG_SavePNG(surface, (fs::temp_directory_path() / "vex-ui-scene.png").c_str());

    // The radial fill leaves the last quarter (12 to 9 o'clock) empty.
    EXPECT_TRUE(Is(At(465, 285), 255, 0, 0));
    EXPECT_TRUE(Is(At(415, 285), 255, 0, 0));
    EXPECT_TRUE(Is(At(465, 235), 255, 0, 0));
    EXPECT_TRUE(Is(At(415, 235), 0, 0, 128));
    // Half a bar from its left end.
    EXPECT_TRUE(Is(At(560, 460), 0, 255, 0));
    EXPECT_TRUE(Is(At(720, 460), 0, 0, 128));
    // The dialog panel's alpha halves its white cover over the dark blue.
    EXPECT_TRUE(Is(At(840, 360), 128, 128, 191));
    // The scroll view shows its content only inside its clip window.
    EXPECT_TRUE(Is(At(240, 510), 255, 0, 255));
    EXPECT_TRUE(Is(At(120, 510), 0, 0, 0));
    EXPECT_TRUE(Is(At(240, 560), 0, 0, 0));
    // The title drew something yellow near its centre.
    int yellow = 0;
    for (int y = 190; y < 230; ++y)
        for (int x = 500; x < 780; ++x) yellow += Near(At(x, y), 255, 255, 0);
    EXPECT_GT(yellow, 100);
}

// Widgets of any size or place draw what lies on screen and nothing else, without SDL ever
// being handed geometry outside the target.
TEST_F(WidgetRender, HugeFarAndNonFiniteWidgetsDrawOnlyWhatIsOnScreen) {
    struct Case {
        const char* name;
        const char* widget;  // attributes of a white UITexture under a rotated or plain object
        const char* transform;
        int pixels;  // lit output pixels, within a column's rounding
        // A size that templates cannot hold (they refuse non-finite numbers) but code can set.
        Vec2 codeSize{0, 0};
    } cases[] = {
        {"huge", R"(size="30000 30000")", R"(position="0 0 0")", 1280 * 720},
        {"huge, turned", R"(size="30000 30000")", R"(position="0 0 0" rotation="10")", 1280 * 720},
        {"huge, half filled", R"(size="30000 30000" fillAmount="0.5")", R"(position="0 0 0")",
         640 * 720},
        {"far left, part filled", R"(size="100 100" fillAmount="0.5")",
         R"(position="-2147483648 0 0")", 0},
        {"size not a number", R"(size="100 100")", R"(position="0 0 0")", 0,
         {std::numeric_limits<float>::quiet_NaN(), 100}},
        {"infinite size", R"(size="100 100")", R"(position="0 0 0")", 0,
         {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().Clear();
        Build(std::string(R"(<Object name="UI Root" layer="UI"><UIRoot/>
  <Object name="Camera" layer="UI"><Camera orthographicSize="1" cullingMask="UI" backgroundColor="0 0 0 1"/></Object>
  <Object name="Panel" layer="UI"><UIPanel/>
    <Object name="W" layer="UI"><Transform )") + c.transform + R"(/>
      <UITexture texture="Textures/white" )" + c.widget + R"(/></Object>
  </Object>
</Object>)");
        if (c.codeSize.x != 0) world().Find("W")->GetComponent<UITexture>()->size = c.codeSize;
        Frames(1);
        Renderer::Render(world(), *canvas);
        int lit = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) lit += !Near(At(x, y), 0, 0, 0);
        EXPECT_NEAR(lit, c.pixels, 2 * 720);
    }
}

// A label whose text arrives after it was first drawn empty (a screen that fills its title at
// its start, one frame after the scene was shown) draws the new text, in every overflow mode.
TEST_F(WidgetRender, ALabelDrawnEmptyShowsTheTextItGetsLater) {
    for (const char* overflow : {"None", "Wrap", "Shrink"}) {
        SCOPED_TRACE(overflow);
        world().Clear();
        Build(std::string(R"(<Object name="UI Root" layer="UI"><UIRoot/>
  <Object name="Camera" layer="UI"><Camera orthographicSize="1" cullingMask="UI" backgroundColor="0 0 0 1"/></Object>
  <Object name="Bar" layer="UI"><UIPanel/>
    <Object name="Title" layer="UI"><UILabel text="" fontSize="38" color="1 1 1 1" outline="4"
      maxWidth="250" overflow=")") + overflow + R"("/></Object>
  </Object>
</Object>)");
        auto lit = [&] {
            Renderer::Render(world(), *canvas);
            int n = 0;
            for (int y = 320; y < 400; ++y)
                for (int x = 500; x < 780; ++x) n += !Near(At(x, y), 0, 0, 0);
            return n;
        };
        Frames(1);
        EXPECT_EQ(lit(), 0);
        world().Find("Title")->GetComponent<UILabel>()->SetText("Town Center");
        Frames(1);
        EXPECT_GT(lit(), 500);
        world().Find("Title")->GetComponent<UILabel>()->SetText("");
        Frames(1);
        EXPECT_EQ(lit(), 0);
        world().Find("Title")->GetComponent<UILabel>()->SetText("Shop");
        Frames(1);
        EXPECT_GT(lit(), 200);
    }
}

}  // namespace
}  // namespace vex::test
