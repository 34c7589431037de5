#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderRoot.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Template.h"

namespace vex::test {
namespace {

namespace fs = std::filesystem;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// A filled square standing in for a widget: the renderer only needs its order key.
class Swatch : public Drawable {
public:
    VEX_COMPONENT(Swatch)
    Color color;
    DrawOrder order{DrawKind::Widget, 0, 0, 0};
    static void Fields(FieldTable<Swatch>&) {}
    void Draw(Canvas& canvas) override {
        canvas.DrawRect(transform().WorldMatrix(), {20, 20}, {0.5f, 0.5f}, color);
    }
    DrawOrder Order() const override { return order; }
};

// The top of a tree with its own cameras, as a widget root is.
class TestRoot : public Component, public RenderRoot {};

// A software renderer over a surface of the given output size (the design size by default).
class SoftwareTarget {
public:
    explicit SoftwareTarget(int w = 1280, int h = 720)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          canvas(std::make_unique<Canvas>(renderer)) {}
    ~SoftwareTarget() {
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Color At(int x, int y) const {
        Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, surface->format, &r, &g, &b);
        return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
    }
    int CountNonBlack(SDL_Rect area) const {
        int n = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x)
                if (!(At(x, y) == kBlack)) ++n;
        return n;
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Canvas> canvas;
};

class Render : public EngineTest {
protected:
    Render() : savedRoots(Resources::Roots()) {
        ComponentRegistry::Register<Swatch>();
        dir = fs::temp_directory_path() / ("vex-render-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Textures");
        Resources::SetRoots({dir.string()});
        TextureCache::Clear();
        Log::SetEcho(false);
        Log::ClearHistory();
        MakePng("Textures/red", 4, 4, [](int, int) { return kRed; });
        MakePng("Textures/green", 4, 4, [](int, int) { return kGreen; });
        MakePng("Textures/blue", 4, 4, [](int, int) { return kBlue; });
        MakePng("Textures/white", 4, 4, [](int, int) { return kWhite; });
        // Left half red, right half green.
        MakePng("Textures/halves", 4, 4, [](int x, int) { return x < 2 ? kRed : kGreen; });
    }
    ~Render() override {
        TextureCache::DecodeOnFirstDraw(false);
        TextureCache::Clear();
        Resources::SetRoots(savedRoots);
        Log::SetEcho(true);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    void MakePng(const std::string& name, int w, int h, std::function<Color(int, int)> fill) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color c = fill(x, y);
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                    SDL_MapRGBA(s->format, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255),
                                Uint8(c.a * 255));
            }
        ASSERT_EQ(IMG_SavePNG(s, (dir / (name + ".png")).c_str()), 0);
        SDL_FreeSurface(s);
    }

    // Orthographic size 360: one world unit is one design pixel, world (0, 0) at (640, 360).
    Camera* AddCamera(float depth, uint32_t mask, CameraClear clear = CameraClear::SolidColor) {
        auto* c = world().CreateObject("Camera")->AddComponent<Camera>();
        c->orthographicSize = 360;
        c->depth = depth;
        c->cullingMask = mask;
        c->clearFlags = clear;
        c->backgroundColor = kBlack;
        return c;
    }
    // A 4×4 texture drawn 20 world units wide at the origin.
    SpriteRenderer* AddSprite(const std::string& texture, int order, GameObject* parent = nullptr) {
        auto* s = world().CreateObject(texture, parent)->AddComponent<SpriteRenderer>();
        s->SetSprite("Textures/" + texture);
        s->sortingOrder = order;
        s->pixelsPerUnit = 0.2f;
        return s;
    }

    fs::path dir;
    std::vector<std::string> savedRoots;
};

::testing::AssertionResult SameColor(Color a, Color b) {
    auto near = [](float x, float y) { return std::abs(x - y) < 0.02f; };
    if (near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ") vs ("
                                         << b.r << ", " << b.g << ", " << b.b << ")";
}

// One scene per case; the colour seen at the origin says which drawable drew last.
TEST_F(Render, DrawOrder) {
    struct Item {
        const char* texture;  // a sprite, or null for a widget swatch
        Color color;          // the swatch's
        int sortingOrder = 0, panelDepth = 0, widgetDepth = 0;
        int parent = -1;  // index of an earlier item, or a root
        int layer = Layers::Default;
        bool active = true, enabled = true;
    };
    struct Cam {
        float depth;
        uint32_t mask;
    };
    struct Case {
        const char* name;
        std::vector<Cam> cameras;
        std::vector<Item> items;
        // Items are created in this order (indices), so tree order can differ from creation.
        std::vector<int> creation;
        Color expected;
    };
    const uint32_t all = 0xffffffffu, defaultOnly = 1u << Layers::Default;
    const uint32_t gameplayOnly = 1u << Layers::Gameplay;
    std::vector<Case> cases = {
        {"higher sorting order on top", {{0, all}}, {{"red", {}, 1}, {"green", {}, 0}}, {}, kRed},
        {"negative sorting order under",
         {{0, all}},
         {{"red", {}, -1}, {"green", {}, 0}},
         {},
         kGreen},
        {"equal orders: later in tree on top",
         {{0, all}},
         {{"red", {}, 0}, {"green", {}, 0}},
         {},
         kGreen},
        // Tree A, A/child, B; created A, B, A/child: tree order puts B last.
        {"ties by tree order, not creation",
         {{0, all}},
         {{"green", {}, 0}, {"blue", {}, 0, 0, 0, 0}, {"red", {}, 0}},
         {0, 2, 1},
         kRed},
        {"higher camera depth draws later",
         {{1, gameplayOnly}, {0, defaultOnly}},
         {{"red", {}, -100, 0, 0, -1, Layers::Gameplay}, {"green", {}, 100}},
         {},
         kRed},
        {"culling mask hides a layer",
         {{0, defaultOnly}},
         {{"green", {}, 0}, {"red", {}, 5, 0, 0, -1, Layers::Gameplay}},
         {},
         kGreen},
        {"inactive object not drawn",
         {{0, all}},
         {{"green", {}, 0}, {"red", {}, 5, 0, 0, -1, Layers::Default, false}},
         {},
         kGreen},
        {"disabled renderer not drawn",
         {{0, all}},
         {{"green", {}, 0}, {"red", {}, 5, 0, 0, -1, Layers::Default, true, false}},
         {},
         kGreen},
        {"child of an inactive parent not drawn",
         {{0, all}},
         {{"green", {}, 0},
          {"blue", {}, 1, 0, 0, -1, Layers::Default, false},
          {"red", {}, 2, 0, 0, 1}},
         {},
         kGreen},
        {"widgets after sprites",
         {{0, all}},
         {{nullptr, kBlue, 0, -5, -5}, {"red", {}, 1000}},
         {},
         kBlue},
        {"panel depth before widget depth",
         {{0, all}},
         {{nullptr, kBlue, 0, 2, 0}, {nullptr, kRed, 0, 1, 9}},
         {},
         kBlue},
        {"widget depth within a panel",
         {{0, all}},
         {{nullptr, kBlue, 0, 1, 3}, {nullptr, kRed, 0, 1, 2}},
         {},
         kBlue},
        {"no camera sees it: background", {{0, gameplayOnly}}, {{"red", {}, 0}}, {}, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().Clear();
        for (const Cam& cam : c.cameras)
            AddCamera(cam.depth, cam.mask,
                      cam.depth > 0 ? CameraClear::Depth : CameraClear::SolidColor);
        std::vector<int> creation = c.creation;
        if (creation.empty())
            for (size_t i = 0; i < c.items.size(); ++i) creation.push_back(int(i));
        std::vector<GameObject*> objects(c.items.size());
        for (int i : creation) {
            const Item& it = c.items[size_t(i)];
            GameObject* parent = it.parent >= 0 ? objects[size_t(it.parent)] : nullptr;
            Component* drawable;
            if (it.texture) {
                drawable = AddSprite(it.texture, it.sortingOrder, parent);
            } else {
                auto* s = world().CreateObject("Widget", parent)->AddComponent<Swatch>();
                s->color = it.color;
                s->order = {DrawKind::Widget, 0, it.panelDepth, it.widgetDepth};
                drawable = s;
            }
            objects[size_t(i)] = drawable->gameObject();
            drawable->gameObject()->layer = it.layer;
            drawable->SetEnabled(it.enabled);
        }
        for (size_t i = 0; i < c.items.size(); ++i) objects[i]->SetActive(c.items[i].active);
        SoftwareTarget target;
        Renderer::Render(world(), *target.canvas);
        EXPECT_TRUE(SameColor(target.At(640, 360), c.expected));
    }
}

TEST_F(Render, ACameraInsideARootDrawsOnlyThatRoot) {
    // Two roots on one layer, each with its own camera, and a camera outside both.
    auto makeRoot = [&](const char* name) {
        GameObject* root = world().CreateObject(name);
        root->AddComponent<TestRoot>();
        auto* cam = world().CreateObject("Camera", root)->AddComponent<Camera>();
        cam->orthographicSize = 360;
        cam->clearFlags = CameraClear::Depth;
        auto* swatch = world().CreateObject("Swatch", root)->AddComponent<Swatch>();
        return std::pair{cam, swatch};
    };
    auto [screenCamera, screenSwatch] = makeRoot("Screen Root");
    auto [dialogCamera, dialogSwatch] = makeRoot("Dialog Root");
    Camera* outside = AddCamera(-1, 0xffffffffu);
    auto names = [&](const Camera& c) {
        std::vector<Drawable*> seen = Renderer::SortedDrawables(world(), c);
        return seen;
    };
    EXPECT_EQ(names(*screenCamera), std::vector<Drawable*>{screenSwatch});
    EXPECT_EQ(names(*dialogCamera), std::vector<Drawable*>{dialogSwatch});
    EXPECT_EQ(names(*outside), (std::vector<Drawable*>{screenSwatch, dialogSwatch}));
}

TEST_F(Render, CameraDepthTiesGoByTreeOrder) {
    Camera* first = AddCamera(0, 1);
    Camera* second = AddCamera(0, 1);
    Camera* low = AddCamera(-1, 1);
    EXPECT_EQ(Renderer::SortedCameras(world()), (std::vector<Camera*>{low, first, second}));
}

TEST_F(Render, ScreenAndWorldRoundTripThroughTheLetterbox) {
    auto* cam = world().CreateObject("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 1;
    cam->transform().SetPosition({3, -2, -10});
    // Design (0, 0) is the top-left corner: 16/9 units left, 1 unit up from the camera.
    Vec3 corner = cam->ScreenToWorldPoint({0, 0});
    EXPECT_NEAR(corner.x, 3 - 16.0f / 9, 1e-5);
    EXPECT_NEAR(corner.y, -1, 1e-5);
    EXPECT_FLOAT_EQ(corner.z, -10);
    Ray ray = cam->ScreenPointToRay({640, 360});
    EXPECT_NEAR(ray.origin.x, 3, 1e-5);
    EXPECT_NEAR(ray.origin.y, -2, 1e-5);
    EXPECT_EQ(ray.direction, Vec3(0, 0, 1));

    // A square window: the design screen is 1000×562.5 with bars of 218.75 above and below.
    Letterbox box = Letterbox::Fit(1000, 1000);
    for (Vec2 window : {Vec2{0, 218.75f}, Vec2{500, 500}, Vec2{999, 700}}) {
        Vec2 design = box.WindowToDesign(window);
        Vec3 w = cam->ScreenToWorldPoint(design);
        Vec2 back = cam->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x * box.scale + box.offsetX, window.x, 1e-3);
        EXPECT_NEAR(back.y * box.scale + box.offsetY, window.y, 1e-3);
    }

    // What the canvas draws lands where the same mapping says, and the bars stay black.
    cam->orthographicSize = 360;
    cam->transform().SetPosition({0, 0, -10});
    cam->backgroundColor = kBlue;
    AddSprite("red", 0)->transform().SetPosition({200, 100, 0});
    SoftwareTarget target(1000, 1000);
    Renderer::Render(world(), *target.canvas);
    Vec2 design = cam->WorldToScreenPoint({200, 100, 0});
    EXPECT_EQ(design, Vec2(840, 260));
    Vec2 out{840 * box.scale, 260 * box.scale + box.offsetY};
    EXPECT_TRUE(SameColor(target.At(int(out.x), int(out.y)), kRed));
    EXPECT_TRUE(SameColor(target.At(int(out.x) + 9, int(out.y)), kBlue));
    EXPECT_TRUE(SameColor(target.At(500, 500), kBlue));
    EXPECT_TRUE(SameColor(target.At(500, 100), kBlack));
    EXPECT_TRUE(SameColor(target.At(500, 900), kBlack));
    EXPECT_EQ(RenderModule::WorldToDesign(*cam->gameObject(), {200, 100, 0}), Vec2(840, 260));
}

TEST_F(Render, ViewportPlacesAndClipsTheCamera) {
    Camera* cam = AddCamera(0, 0xffffffffu);
    cam->viewport = {0.5f, 0, 0.5f, 1};  // the right half
    cam->backgroundColor = kBlue;
    EXPECT_EQ(cam->WorldToScreenPoint({0, 0, 0}), Vec2(960, 360));
    AddSprite("red", 0)->transform().SetLocalScale({100, 1, 1});  // far wider than the screen
    SoftwareTarget target;
    Renderer::Render(world(), *target.canvas);
    EXPECT_TRUE(SameColor(target.At(960, 360), kRed));
    EXPECT_TRUE(SameColor(target.At(660, 360), kRed));
    EXPECT_TRUE(SameColor(target.At(600, 360), kBlack));
    EXPECT_TRUE(SameColor(target.At(900, 100), kBlue));
}

TEST_F(Render, MissingTextureIsNoneAndWarnsOnce) {
    EXPECT_EQ(Texture::Load("Textures/nothing"), nullptr);
    EXPECT_EQ(Texture::Load("Textures/nothing"), nullptr);
    int warnings = 0;
    for (const std::string& line : Log::History())
        if (line.find("Textures/nothing") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    Sprite sprite = Sprite::Load("Textures/nothing");
    EXPECT_FALSE(sprite);
    EXPECT_EQ(sprite.name, "nothing");

    // From template data too: the renderer exists, the load goes on, nothing draws.
    RegisterEngineComponents();
    GameObject* o = Template::Parse(R"(<Object name="S"><SpriteRenderer sprite="Textures/gone"
        sortingOrder="3" color="#ff000080" flipX="true" pixelsPerUnit="50"/></Object>)",
                                    "s.xml")
                        ->Instantiate(world());
    auto* r = o->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->sprite());
    EXPECT_EQ(r->Size(), Vec2(0, 0));
    EXPECT_EQ(r->sortingOrder, 3);
    EXPECT_TRUE(r->flipX);
    EXPECT_FLOAT_EQ(r->pixelsPerUnit, 50);
    EXPECT_NEAR(r->color.a, 128 / 255.0f, 1e-3);
}

TEST_F(Render, PngAndSvgLoadAndAreCachedPerPath) {
    std::ofstream(dir / "Textures/shape.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6">)"
           R"(<rect width="8" height="6" fill="#0000ff"/></svg>)";
    auto svg = Texture::Load("Textures/shape");
    ASSERT_NE(svg, nullptr);
    EXPECT_EQ(svg->Width(), 8);
    EXPECT_EQ(svg->Height(), 6);
    EXPECT_EQ(svg->Name(), "shape");
    auto png = Texture::Load("Textures/halves");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->Width(), 4);
    EXPECT_EQ(Texture::Load("Textures/halves.png"), png);

    // The sprite size follows the pixel size at 100 pixels per unit by default.
    auto* r = world().CreateObject("S")->AddComponent<SpriteRenderer>();
    r->SetSprite("Textures/shape");
    EXPECT_EQ(r->sprite().name, "shape");
    EXPECT_NEAR(r->Size().x, 0.08f, 1e-6);
    EXPECT_NEAR(r->Size().y, 0.06f, 1e-6);
    r->pixelsPerUnit = 0.1f;
    AddCamera(0, 0xffffffffu);
    SoftwareTarget target;
    Renderer::Render(world(), *target.canvas);
    EXPECT_TRUE(SameColor(target.At(640, 360), kBlue));
    EXPECT_TRUE(SameColor(target.At(640 - 38, 360 - 28), kBlue));
    EXPECT_TRUE(SameColor(target.At(640 - 42, 360), kBlack));
}

// At a scene change the cache lets go of the art that no object of the new scene holds; what a
// kept-alive object or the new scene shows stays, and a released picture loads again on demand.
TEST_F(Render, ASceneChangeReleasesTheArtNothingUses) {
    RenderModule::Install(engine);
    world().sceneBuilder = [](World& w, const std::string& name) {
        auto* r = w.CreateObject(name)->AddComponent<SpriteRenderer>();
        r->SetSprite(name == "A" ? "Textures/red" : "Textures/green");
    };
    auto* kept = world().CreateObject("Kept")->AddComponent<SpriteRenderer>();
    kept->SetSprite("Textures/blue");
    world().DontDestroyOnLoad(kept->gameObject());
    world().LoadScene("A");
    Frames(1);
    std::weak_ptr<Texture> red = Texture::Load("Textures/red");
    std::weak_ptr<Texture> blue = Texture::Load("Textures/blue");
    std::weak_ptr<Texture> white = Texture::Load("Textures/white");  // loaded, never shown
    ASSERT_FALSE(red.expired());
    const size_t bytes = TextureCache::Bytes();
    EXPECT_EQ(bytes, 3u * 4 * 4 * 4);  // red, blue, white

    world().LoadScene("B");
    Frames(1);
    EXPECT_TRUE(red.expired());
    EXPECT_TRUE(white.expired());
    EXPECT_FALSE(blue.expired());
    EXPECT_EQ(TextureCache::Bytes(), 2u * 4 * 4 * 4);  // blue and green
    EXPECT_NE(Texture::Load("Textures/red"), nullptr);
}

// The window keeps a large picture's copy while frames draw it; once none has for
// kIdleFrames frames the copy goes, and the next draw decodes and uploads it again. Small
// pictures, and large ones drawn every frame, stay.
TEST_F(Render, AnIdleLargePictureLeavesTheWindow) {
    MakePng("Textures/doors", 640, 420, [](int x, int) { return x < 320 ? kRed : kBlue; });
    std::shared_ptr<Texture> doors = Texture::Load("Textures/doors");
    MakePng("Textures/ground", 640, 420, [](int, int) { return kGreen; });
    std::shared_ptr<Texture> ground = Texture::Load("Textures/ground");
    std::shared_ptr<Texture> small = Texture::Load("Textures/halves");
    AddCamera(0, 0xffffffffu);
    SoftwareTarget window;
    window.canvas->ReleasePixelsAfterUpload(true);
    window.canvas->DropIdleCopies(true);
    auto frame = [&](bool withDoors) {
        window.canvas->BeginFrame();
        window.canvas->SetCamera(world().FindObjectOfType<Camera>());
        window.canvas->DrawTexture(*ground, nullptr, Affine2{}, {640, 420}, {0.5f, 0.5f});
        if (withDoors) {
            window.canvas->DrawTexture(*doors, nullptr, Affine2{}, {640, 420}, {0.5f, 0.5f});
            window.canvas->DrawTexture(*small, nullptr, Affine2{}, {4, 4}, {0.5f, 0.5f});
        }
        window.canvas->EndFrame();
    };
    frame(true);
    ASSERT_EQ(window.canvas->CopyCount(), 3u);
    for (uint64_t i = 1; i < Canvas::kIdleFrames; ++i) frame(false);
    EXPECT_EQ(window.canvas->CopyCount(), 3u);  // just before
    frame(false);
    EXPECT_EQ(window.canvas->CopyCount(), 2u);  // the doors went; the ground and the small stay
    EXPECT_TRUE(SameColor(window.At(640, 360), kGreen));
    frame(true);
    EXPECT_EQ(window.canvas->CopyCount(), 3u);
    EXPECT_TRUE(SameColor(window.At(400, 360), kRed));
    EXPECT_TRUE(SameColor(window.At(900, 360), kBlue));
    EXPECT_FALSE(doors->HoldsPixels());
}

// A picture marked to drop its copy when unseen loses it at the end of the first frame that
// neither draws nor prepares it, whatever its size, and whenever the mark came (before the
// upload or after, as the door halves get theirs once they have opened); drawn again it is
// decoded anew. Unmarked pictures keep theirs; the mark holds in any canvas.
TEST_F(Render, APictureMarkedToDropWhenUnseenLeavesAtTheFirstFrameWithoutIt) {
    MakePng("Textures/strip", 8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
    struct Case {
        const char* name;
        bool markBeforeUpload;
        bool windowReleasesPixels;
    } cases[] = {{"marked, then drawn", true, true},
                 {"drawn, then marked", false, true},
                 {"a canvas that keeps pixels", true, false}};
    AddCamera(0, 0xffffffffu);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureCache::Clear();
        std::shared_ptr<Texture> strip = Texture::Load("Textures/strip");
        std::shared_ptr<Texture> plain = Texture::Load("Textures/halves");
        ASSERT_TRUE(strip && plain);
        if (c.markBeforeUpload) strip->SetDropCopyWhenUnseen(true);
        SoftwareTarget window;
        window.canvas->ReleasePixelsAfterUpload(c.windowReleasesPixels);
        enum Use { kNone, kDraw, kPrepare };
        auto frame = [&](Use use) {
            window.canvas->BeginFrame();
            window.canvas->SetCamera(world().FindObjectOfType<Camera>());
            window.canvas->DrawTexture(*plain, nullptr, Affine2{}, {4, 4}, {1.0f, 0.5f});
            if (use == kDraw)
                window.canvas->DrawTexture(*strip, nullptr, Affine2{}, {8, 4}, {0.0f, 0.5f});
            if (use == kPrepare) window.canvas->Prepare(*strip);
            window.canvas->EndFrame();
        };
        frame(kDraw);
        strip->SetDropCopyWhenUnseen(true);
        EXPECT_TRUE(window.canvas->HoldsCopyOf(*strip));
        frame(kPrepare);
        EXPECT_TRUE(window.canvas->HoldsCopyOf(*strip)) << "prepared counts as used";
        frame(kNone);
        EXPECT_FALSE(window.canvas->HoldsCopyOf(*strip));
        EXPECT_TRUE(window.canvas->HoldsCopyOf(*plain));
        EXPECT_EQ(strip->HoldsPixels(), !c.windowReleasesPixels);
        frame(kDraw);
        EXPECT_TRUE(window.canvas->HoldsCopyOf(*strip));
        EXPECT_TRUE(SameColor(window.At(641, 360), kRed));
        EXPECT_TRUE(SameColor(window.At(646, 360), kBlue));
        strip->SetDropCopyWhenUnseen(false);
        for (int i = 0; i < 3; ++i) frame(kNone);
        EXPECT_TRUE(window.canvas->HoldsCopyOf(*strip)) << "the mark taken back";
    }
}

// A picture prepared before it shows is in the window already: the first frame uploads nothing,
// and it holds no pixels of its own. Pictures no frame has drawn let go of theirs when the
// window asks (a settled scene) and are decoded again when they show.
TEST_F(Render, PreparedAndUndrawnPicturesHoldNoPixels) {
    std::shared_ptr<Texture> prepared = Texture::Load("Textures/red");
    std::shared_ptr<Texture> hidden = Texture::Load("Textures/halves");
    AddCamera(0, 0xffffffffu);
    SoftwareTarget window;
    window.canvas->ReleasePixelsAfterUpload(true);
    window.canvas->Prepare(*prepared);
    EXPECT_EQ(window.canvas->CopyCount(), 1u);
    EXPECT_FALSE(prepared->HoldsPixels());
    EXPECT_TRUE(hidden->HoldsPixels());
    EXPECT_EQ(TextureCache::ReleaseAllPixels(), 1u);
    EXPECT_FALSE(hidden->HoldsPixels());
    EXPECT_EQ(TextureCache::Bytes(), 0u);
    window.canvas->BeginFrame();
    window.canvas->SetCamera(world().FindObjectOfType<Camera>());
    window.canvas->DrawTexture(*prepared, nullptr, Affine2{}, {4, 4}, {0.5f, 1.0f});
    window.canvas->DrawTexture(*hidden, nullptr, Affine2{}, {4, 4}, {0.5f, 0.0f});
    window.canvas->EndFrame();
    EXPECT_EQ(window.canvas->CopyCount(), 2u);
    EXPECT_TRUE(SameColor(window.At(640, 362), kRed));    // below the origin: the prepared one
    EXPECT_TRUE(SameColor(window.At(638, 357), kRed));    // above: the halves, left
    EXPECT_TRUE(SameColor(window.At(641, 357), kGreen));  // and right
}

// Identical files (an actor's frames repeated to fill an action's names) are one picture: one
// set of pixels, one copy in each renderer, which stays while any of its paths is held. Each
// path keeps its own name, by which actors swap frames. Files that differ stay apart, even
// when they decode to the same size.
TEST_F(Render, IdenticalFilesAreHeldOnce) {
    // Trimmed pictures (a small opaque part in a large frame) and whole ones alike.
    fs::create_directories(dir / "Textures/Walk");
    MakePng("Textures/Walk/0", 40, 40, [](int x, int y) { return x < 4 && y < 4 ? kRed : Color{0, 0, 0, 0}; });
    MakePng("Textures/Walk/2", 40, 40, [](int x, int y) { return x < 4 && y < 4 ? kBlue : Color{0, 0, 0, 0}; });
    fs::copy_file(dir / "Textures/Walk/0.png", dir / "Textures/Walk/1.png");
    fs::copy_file(dir / "Textures/halves.png", dir / "Textures/halves_again.png");
    struct Case {
        const char *first, *same, *other;
    } cases[] = {{"Textures/Walk/0", "Textures/Walk/1", "Textures/Walk/2"},
                 {"Textures/halves", "Textures/halves_again", "Textures/red"}};
    AddCamera(0, 0xffffffffu);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        std::shared_ptr<Texture> first = Texture::Load(c.first);
        std::shared_ptr<Texture> same = Texture::Load(c.same);
        std::shared_ptr<Texture> other = Texture::Load(c.other);
        ASSERT_TRUE(first && same && other);
        EXPECT_EQ(same->PixelsId(), first->PixelsId());
        EXPECT_NE(same->Id(), first->Id());
        EXPECT_EQ(same->Name(), fs::path(c.same).filename().string());
        EXPECT_NE(other->PixelsId(), first->PixelsId());
        EXPECT_EQ(TextureCache::DistinctPixelBytes({first, same, other}),
                  first->PixelBytes() + other->PixelBytes());

        SoftwareTarget window;
        window.canvas->ReleasePixelsAfterUpload(true);
        auto draw = [&](const Texture& texture) {
            window.canvas->BeginFrame();
            window.canvas->SetCamera(world().FindObjectOfType<Camera>());
            window.canvas->DrawTexture(texture, nullptr, Affine2{}, {40, 40}, {0.5f, 0.5f});
            window.canvas->EndFrame();
        };
        draw(*first);
        draw(*same);
        EXPECT_EQ(window.canvas->CopyCount(), 1u);
        EXPECT_FALSE(same->HoldsPixels());
        // The first path goes; the copy stays for the second, which still draws.
        std::weak_ptr<Texture> gone = first;
        first.reset();
        TextureCache::ReleaseUnused();
        ASSERT_TRUE(gone.expired());
        draw(*same);
        EXPECT_EQ(window.canvas->CopyCount(), 1u);
        EXPECT_TRUE(SameColor(window.At(621, 341), kRed));
        // A screenshot's renderer decodes the second path's own file again.
        SoftwareTarget screenshot;
        screenshot.canvas->BeginFrame();
        screenshot.canvas->SetCamera(world().FindObjectOfType<Camera>());
        screenshot.canvas->DrawTexture(*same, nullptr, Affine2{}, {40, 40}, {0.5f, 0.5f});
        screenshot.canvas->EndFrame();
        EXPECT_TRUE(SameColor(screenshot.At(621, 341), kRed));
        draw(*other);
        EXPECT_EQ(window.canvas->CopyCount(), 2u);
    }
}

// A start that swaps a picture (a stage's background chosen by level) leaves the first one
// unused: it goes within the frames after the load, its window copy with it. Later in the scene
// a picture nothing shows stays cached until the next scene change.
TEST_F(Render, PicturesLeftUnusedByTheNewScenesStartsGoToo) {
    RenderModule::Install(engine);
    SpriteRenderer* shown = nullptr;
    world().sceneBuilder = [&shown](World& w, const std::string&) {
        shown = w.CreateObject("Background")->AddComponent<SpriteRenderer>();
        shown->SetSprite("Textures/red");
    };
    world().LoadScene("Play");
    Frames(1);
    std::weak_ptr<Texture> first = Texture::Load("Textures/red");
    ASSERT_FALSE(first.expired());
    shown->SetSprite("Textures/green");  // as the scene's starts do
    Frames(RenderModule::kSettleFrames - 1);
    EXPECT_TRUE(first.expired());

    std::weak_ptr<Texture> second = Texture::Load("Textures/green");
    shown->SetSprite("Textures/blue");
    Frames(RenderModule::kSettleFrames + 1);
    EXPECT_FALSE(second.expired());
    world().LoadScene("Play");
    Frames(1);
    EXPECT_TRUE(second.expired());
}

// Where the left (red) half of the halves texture ends up.
TEST_F(Render, FlipsMirrorAndRotationTurns) {
    struct Case {
        const char* name;
        bool flipX, flipY;
        Vec3 scale;
        float rotation;
        Vec2 redAt, greenAt;  // output pixels, 10 px from the centre
    };
    const Case cases[] = {
        {"plain", false, false, {1, 1, 1}, 0, {630, 360}, {650, 360}},
        {"flipX", true, false, {1, 1, 1}, 0, {650, 360}, {630, 360}},
        {"flipY keeps columns", false, true, {1, 1, 1}, 0, {630, 360}, {650, 360}},
        {"negative scale mirrors", false, false, {-1, 1, 1}, 0, {650, 360}, {630, 360}},
        {"both cancel", true, false, {-1, 1, 1}, 0, {630, 360}, {650, 360}},
        {"90° counter-clockwise: left goes down",
         false,
         false,
         {1, 1, 1},
         90,
         {640, 370},
         {640, 350}},
    };
    AddCamera(0, 0xffffffffu);
    SpriteRenderer* s = AddSprite("halves", 0);
    s->transform().SetLocalScale({2, 2, 1});  // 40×40 px
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->flipX = c.flipX;
        s->flipY = c.flipY;
        s->transform().SetLocalScale(c.scale * 2);
        s->transform().SetLocalRotation(c.rotation);
        SoftwareTarget target;
        Renderer::Render(world(), *target.canvas);
        EXPECT_TRUE(SameColor(target.At(int(c.redAt.x), int(c.redAt.y)), kRed));
        EXPECT_TRUE(SameColor(target.At(int(c.greenAt.x), int(c.greenAt.y)), kGreen));
    }
}

// A pivot of the renderer's own hangs the picture from that point at the object's origin.
TEST_F(Render, ARenderersPivotHangsThePictureFromThatPoint) {
    struct Case {
        const char* name;
        std::optional<Vec2> pivot;
        SDL_Rect lit;  // the 20×20 px the picture covers, in output pixels
    } cases[] = {
        {"the sprite's own: centred", std::nullopt, {630, 350, 20, 20}},
        {"bottom-left", Vec2{0, 0}, {640, 340, 20, 20}},
        {"top-right", Vec2{1, 1}, {620, 360, 20, 20}},
        {"above the origin, centred across", Vec2{0.5f, -1}, {630, 320, 20, 20}},
    };
    AddCamera(0, 0xffffffffu);
    SpriteRenderer* s = AddSprite("white", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->pivot = c.pivot;
        SoftwareTarget target;
        Renderer::Render(world(), *target.canvas);
        EXPECT_EQ(target.CountNonBlack(c.lit), 400);
        EXPECT_EQ(target.CountNonBlack({560, 280, 160, 160}), 400);
    }
}

// A window filters its scaled copies bilinearly, every other canvas takes the nearest texel,
// whatever SDL's process-wide scale hint says (a window sets it; a headless canvas made later in
// the same process must not pick it up). The red|green halves drawn 5x: the pixel two short of
// the seam is red alone to the nearest texel, a blend of the two when filtered.
TEST_F(Render, OnlyASmoothCanvasFiltersItsScaledCopiesWhateverSdlsHintSays) {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    const std::string saved = hint ? hint : "";
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    AddCamera(0, 0xffffffffu);
    AddSprite("halves", 0);
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth" : "nearest");
        SoftwareTarget target;
        target.canvas->SmoothScaling(smooth);
        Renderer::Render(world(), *target.canvas);
        const Color c = target.At(638, 360);
        EXPECT_EQ(SameColor(c, kRed), !smooth) << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(c.g > 0.05f, smooth) << c.r << " " << c.g << " " << c.b;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, saved.c_str());
}

// Only the visible part of a texture is drawn, yet it lands where it lies in the whole picture,
// through flips and turns: an 8×4 texture, red in its top-left 2×2 texels, clear elsewhere, is
// drawn 40×20 px at the centre.
TEST_F(Render, EmptyMarginsAreSkippedWithoutMovingThePicture) {
    MakePng("Textures/corner", 8, 4, [](int x, int y) {
        return x < 2 && y < 2 ? kRed : Color{0, 0, 0, 0};
    });
    struct Case {
        const char* name;
        bool flipX, flipY;
        float rotation;
        Vec2 redAt;  // the centre of the 10×10 px red corner
    } cases[] = {
        {"plain", false, false, 0, {625, 355}},
        {"flipX", true, false, 0, {655, 355}},
        {"flipY", false, true, 0, {625, 365}},
        {"half turn", false, false, 180, {655, 365}},
        {"quarter turn counter-clockwise", false, false, 90, {635, 375}},
    };
    AddCamera(0, 0xffffffffu);
    SpriteRenderer* s = AddSprite("corner", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->flipX = c.flipX;
        s->flipY = c.flipY;
        s->transform().SetLocalRotation(c.rotation);
        SoftwareTarget target;
        Renderer::Render(world(), *target.canvas);
        EXPECT_TRUE(SameColor(target.At(int(c.redAt.x), int(c.redAt.y)), kRed));
        EXPECT_EQ(target.CountNonBlack({600, 320, 80, 80}), 100);  // the corner and nothing else
    }
}

// A picture with wide empty margins keeps only its opaque part in memory, and draws exactly as
// the whole picture does on every path: plain, scaled, flipped, turned, filled.
TEST_F(Render, ATrimmedPictureDrawsAsTheWholeOne) {
    MakePng("Textures/figure", 40, 30, [](int x, int y) {
        bool inside = x >= 12 && x < 22 && y >= 6 && y < 24;
        return inside ? Color{float(x) / 40, float(y) / 30, 0.5f, x == 12 ? 0.5f : 1.0f}
                      : Color{0, 0, 0, 0};
    });
    std::shared_ptr<Texture> trimmed = Texture::Load("Textures/figure");
    ASSERT_TRUE(trimmed->Trimmed());
    EXPECT_EQ(trimmed->Width(), 40);
    EXPECT_EQ(trimmed->Surface()->w, 10);
    EXPECT_EQ(trimmed->Surface()->h, 18);
    SDL_Surface* copy = SDL_DuplicateSurface(trimmed->Surface());
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(whole, nullptr, 0);
    SDL_SetSurfaceBlendMode(copy, SDL_BLENDMODE_NONE);
    SDL_Rect at{12, 6, 10, 18};
    SDL_BlitSurface(copy, nullptr, whole, &at);
    SDL_FreeSurface(copy);
    auto full = std::make_shared<Texture>(std::shared_ptr<SDL_Surface>(whole, SDL_FreeSurface), "");
    ASSERT_FALSE(full->Trimmed());

    struct Case {
        const char* name;
        float pixelsPerUnit;
        bool flipX, flipY;
        float rotation;
        float fill;
        FillMode mode;
    } cases[] = {
        {"one texel a pixel", 1, false, false, 0, 1, FillMode::Horizontal},
        {"scaled", 0.37f, false, false, 0, 1, FillMode::Horizontal},
        {"flipped", 0.5f, true, true, 0, 1, FillMode::Horizontal},
        {"turned", 0.5f, false, false, 30, 1, FillMode::Horizontal},
        {"filled", 0.5f, false, false, 0, 0.45f, FillMode::Horizontal},
        {"filled, flipped", 0.5f, true, false, 0, 0.6f, FillMode::Vertical},
        {"radial", 0.5f, false, true, 0, 0.3f, FillMode::Radial360},
        {"far wider than the screen", 0.01f, false, false, 0, 1, FillMode::Horizontal},
    };
    AddCamera(0, 0xffffffffu);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareTarget a, b;
        for (auto [texture, target] : {std::pair{trimmed, &a}, std::pair{full, &b}}) {
            Canvas& canvas = *target->canvas;
            canvas.BeginFrame();
            canvas.SetCamera(world().FindObjectOfType<Camera>());
            Affine2 m;
            float turn = c.rotation * 3.14159265f / 180;
            m.a = std::cos(turn);
            m.b = std::sin(turn);
            m.c = -std::sin(turn);
            m.d = std::cos(turn);
            DrawStyle style;
            style.flipX = c.flipX;
            style.flipY = c.flipY;
            style.fillAmount = c.fill;
            style.fillMode = c.mode;
            canvas.DrawTexture(*texture, nullptr, m,
                               {40 / c.pixelsPerUnit, 30 / c.pixelsPerUnit}, {0.3f, 0.6f}, style);
            canvas.EndFrame();
        }
        int differing = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x)
                if (!SameColor(a.At(x, y), b.At(x, y))) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

// A picture left undecoded until it is first drawn (a run with no window) knows its size at
// once, holds no pixels until then, and its first frame is the very frame of a picture
// decoded at once: trimmed or whole, on its own path or on another one sharing its bytes.
TEST_F(Render, APictureDecodedOnItsFirstDrawDrawsAsOneDecodedAtOnce) {
    MakePng("Textures/figure", 40, 30, [](int x, int y) {
        bool inside = x >= 12 && x < 22 && y >= 6 && y < 24;
        return inside ? Color{float(x) / 40, float(y) / 30, 0.5f, x == 12 ? 0.5f : 1.0f}
                      : Color{0, 0, 0, 0};
    });
    fs::copy_file(dir / "Textures/figure.png", dir / "Textures/figure_again.png");
    AddCamera(0, 0xffffffffu);
    auto frameOf = [&](const Texture& texture, SoftwareTarget& target) {
        target.canvas->BeginFrame();
        target.canvas->SetCamera(world().FindObjectOfType<Camera>());
        DrawStyle style;
        style.flipX = true;
        target.canvas->DrawTexture(texture, nullptr, Affine2{}, {80, 60}, {0.3f, 0.6f}, style);
        target.canvas->EndFrame();
    };
    for (const char* path : {"Textures/figure", "Textures/halves", "Textures/figure_again"}) {
        SCOPED_TRACE(path);
        TextureCache::Clear();
        TextureCache::DecodeOnFirstDraw(false);
        std::shared_ptr<Texture> atOnce = Texture::Load(path);
        TextureCache::Clear();
        TextureCache::DecodeOnFirstDraw(true);
        std::shared_ptr<Texture> original = Texture::Load("Textures/figure");
        std::shared_ptr<Texture> later = Texture::Load(path);
        TextureCache::DecodeOnFirstDraw(false);
        ASSERT_TRUE(atOnce && later && atOnce->Decoded());
        EXPECT_FALSE(later->Decoded());
        EXPECT_FALSE(later->HoldsPixels());
        EXPECT_EQ(TextureCache::Bytes(), 0u);
        EXPECT_EQ(later->Width(), atOnce->Width());
        EXPECT_EQ(later->Height(), atOnce->Height());
        SoftwareTarget a, b;
        frameOf(*atOnce, a);
        frameOf(*later, b);
        EXPECT_TRUE(later->Decoded());
        EXPECT_EQ(later->Trimmed(), atOnce->Trimmed());
        EXPECT_EQ(later->PixelBytes(), atOnce->PixelBytes());
        int differing = 0, drawn = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) {
                differing += !SameColor(a.At(x, y), b.At(x, y));
                drawn += !(a.At(x, y) == kBlack);
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(drawn, 100);
    }
    // The same bytes under two paths share one picture whether decoded now or later.
    TextureCache::Clear();
    TextureCache::DecodeOnFirstDraw(true);
    auto first = Texture::Load("Textures/figure"), second = Texture::Load("Textures/figure_again");
    TextureCache::DecodeOnFirstDraw(false);
    EXPECT_EQ(first->PixelsId(), second->PixelsId());
}

// A file whose header reads well but whose pixels are damaged, left for its first draw: it has
// its header's size, draws nothing, warns once with its file's name, and is not decoded again
// at every frame; a file that is not a PNG at all is no texture, as when decoded at once.
TEST_F(Render, ADamagedPictureLeftForItsFirstDrawWarnsOnceAndDrawsNothing) {
    std::string bytes;
    {
        std::ifstream in(dir / "Textures/halves.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 40u);
    std::ofstream(dir / "Textures/damaged.png", std::ios::binary) << bytes.substr(0, 36);
    std::ofstream(dir / "Textures/text.png", std::ios::binary) << "not a picture at all";
    TextureCache::DecodeOnFirstDraw(true);
    std::shared_ptr<Texture> damaged = Texture::Load("Textures/damaged");
    EXPECT_EQ(Texture::Load("Textures/text"), nullptr);
    TextureCache::DecodeOnFirstDraw(false);
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->Width(), 4);
    EXPECT_EQ(damaged->Height(), 4);
    Log::ClearHistory();
    AddCamera(0, 0xffffffffu);
    SoftwareTarget target;
    for (int frame = 0; frame < 3; ++frame) {
        target.canvas->BeginFrame();
        target.canvas->SetCamera(world().FindObjectOfType<Camera>());
        target.canvas->DrawTexture(*damaged, nullptr, Affine2{}, {40, 40}, {0.5f, 0.5f});
        target.canvas->EndFrame();
    }
    EXPECT_EQ(target.CountNonBlack({600, 320, 80, 80}), 0);
    const std::string file = (dir / "Textures/damaged.png").string();
    int warnings = 0;
    for (const auto& line : Log::History()) warnings += line.find(file) != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

// The window's canvas lets go of a picture's pixels once it holds its own copy, small ones
// too; another renderer (the screenshot's) still draws it, from pixels decoded again, and lets
// go of them in turn once it holds its copy, so a screenshot in a window holds nothing twice.
TEST_F(Render, APictureIsNotHeldTwice) {
    MakePng("Textures/large", 400, 300, [](int x, int) { return x < 200 ? kRed : kGreen; });
    std::shared_ptr<Texture> large = Texture::Load("Textures/large");
    std::shared_ptr<Texture> small = Texture::Load("Textures/halves");
    AddCamera(0, 0xffffffffu);
    SoftwareTarget window, screenshot, later;
    window.canvas->ReleasePixelsAfterUpload(true);
    for (SoftwareTarget* target : {&window, &screenshot, &later}) {
        SCOPED_TRACE(target == &window ? "window" : target == &screenshot ? "screenshot" : "later");
        Canvas& canvas = *target->canvas;
        canvas.BeginFrame();
        canvas.SetCamera(world().FindObjectOfType<Camera>());
        canvas.DrawTexture(*large, nullptr, Affine2{}, {400, 300}, {0.5f, 0.5f});
        canvas.DrawTexture(*small, nullptr, Affine2{}, {4, 4}, {0.5f, 0.5f});
        canvas.EndFrame();
        EXPECT_FALSE(large->HoldsPixels());
        EXPECT_FALSE(small->HoldsPixels());
        EXPECT_TRUE(SameColor(target->At(500, 360), kRed));
        EXPECT_TRUE(SameColor(target->At(780, 360), kGreen));
        // The halves texture: red on the left, green on the right, 4 output pixels wide.
        EXPECT_TRUE(SameColor(target->At(638, 360), kRed));
        EXPECT_TRUE(SameColor(target->At(641, 360), kGreen));
    }
    EXPECT_EQ(large->PixelBytes(), 400u * 300 * 4);
    // A canvas that never releases keeps the pixels of a picture no window let go of.
    std::shared_ptr<Texture> kept = Texture::Load("Textures/red");
    SoftwareTarget headless;
    headless.canvas->BeginFrame();
    headless.canvas->SetCamera(world().FindObjectOfType<Camera>());
    headless.canvas->DrawTexture(*kept, nullptr, Affine2{}, {4, 4}, {0.5f, 0.5f});
    headless.canvas->EndFrame();
    EXPECT_TRUE(kept->HoldsPixels());
}

// A 100×100 white quad at the design centre, partly filled: pixel counts and where they lie.
TEST_F(Render, FillAmount) {
    struct Case {
        FillMode mode;
        bool invert;
        float amount;
        int pixels;     // of 10000
        Vec2 filledAt;  // output pixel that must be drawn (when any is)
        Vec2 emptyAt;   // and one that must not (when not all is)
    };
    const Vec2 none{-1, -1};
    const Case cases[] = {
        {FillMode::Horizontal, false, 0, 0, none, {640, 360}},
        {FillMode::Horizontal, false, 0.25f, 2500, {595, 360}, {620, 360}},
        {FillMode::Horizontal, false, 0.5f, 5000, {620, 360}, {660, 360}},
        {FillMode::Horizontal, true, 0.25f, 2500, {685, 360}, {660, 360}},
        {FillMode::Horizontal, false, 1, 10000, {689, 409}, none},
        {FillMode::Vertical, false, 0.25f, 2500, {640, 405}, {640, 380}},
        {FillMode::Vertical, false, 0.5f, 5000, {640, 380}, {640, 340}},
        {FillMode::Vertical, true, 0.25f, 2500, {640, 315}, {640, 340}},
        {FillMode::Vertical, false, 1, 10000, {640, 311}, none},
        {FillMode::Radial360, false, 0, 0, none, {660, 340}},
        {FillMode::Radial360, false, 0.25f, 2500, {670, 330}, {610, 330}},
        {FillMode::Radial360, false, 0.5f, 5000, {660, 390}, {620, 360}},
        {FillMode::Radial360, true, 0.25f, 2500, {610, 330}, {670, 330}},
        {FillMode::Radial360, false, 0.75f, 7500, {610, 390}, {610, 330}},
        {FillMode::Radial360, false, 1, 10000, {610, 330}, none},
    };
    AddCamera(0, 0xffffffffu);
    auto white = Texture::Load("Textures/white");
    ASSERT_NE(white, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.mode) << (c.invert ? " inverted " : " ") << c.amount);
        SoftwareTarget target;
        Canvas& canvas = *target.canvas;
        canvas.BeginFrame();
        canvas.SetCamera(Renderer::SortedCameras(world())[0]);
        DrawStyle style;
        style.fillMode = c.mode;
        style.fillInvert = c.invert;
        style.fillAmount = c.amount;
        canvas.DrawTexture(*white, nullptr, Affine2{}, {100, 100}, {0.5f, 0.5f}, style);
        canvas.EndFrame();
        EXPECT_NEAR(target.CountNonBlack({560, 280, 160, 160}), c.pixels, 120);
        if (c.filledAt.x >= 0) {
            EXPECT_TRUE(SameColor(target.At(int(c.filledAt.x), int(c.filledAt.y)), kWhite));
        }
        if (c.emptyAt.x >= 0) {
            EXPECT_TRUE(SameColor(target.At(int(c.emptyAt.x), int(c.emptyAt.y)), kBlack));
        }
    }
}

TEST_F(Render, ClipRectanglesClipAndNest) {
    Camera* cam = AddCamera(0, 0xffffffffu);
    SoftwareTarget target;
    Canvas& canvas = *target.canvas;
    canvas.BeginFrame();
    canvas.SetCamera(cam);
    const SDL_Rect area{540, 260, 200, 200};
    // World y is up: this clip covers design rows 310..360.
    canvas.PushClip(Vec2{-50, 0}, Vec2{50, 50});
    canvas.DrawRect(Affine2{}, {200, 200}, {0.5f, 0.5f}, kRed);
    EXPECT_EQ(target.CountNonBlack(area), 100 * 50);
    EXPECT_TRUE(SameColor(target.At(600, 330), kRed));
    EXPECT_TRUE(SameColor(target.At(600, 370), kBlack));
    // Nested: the intersection; under a scaled matrix the local corners are mapped first.
    Affine2 doubled = Affine2::FromTRS({0, 0, 0}, 0, {2, 2, 1});
    canvas.PushClip(doubled, {0, -100}, {100, 100});
    canvas.DrawRect(Affine2{}, {200, 200}, {0.5f, 0.5f}, kGreen);
    EXPECT_TRUE(SameColor(target.At(620, 330), kRed));
    EXPECT_TRUE(SameColor(target.At(660, 330), kGreen));
    canvas.PopClip();
    canvas.PopClip();
    canvas.DrawRect(Affine2{}, {10, 10}, {0.5f, 0.5f}, kBlue);
    EXPECT_TRUE(SameColor(target.At(640, 362), kBlue));
    // A clip outside the screen draws nothing at all.
    canvas.PushClip(Vec2{5000, 5000}, Vec2{6000, 6000});
    canvas.DrawRect(Affine2{}, {2000, 2000}, {0.5f, 0.5f}, kWhite);
    canvas.PopClip();
    EXPECT_TRUE(SameColor(target.At(100, 100), kBlack));
    canvas.EndFrame();
}

// The renderer sees only what is active and enabled, in tree order, however that changes:
// each step below leaves the sprites drawn in the order given.
TEST_F(Render, WhatDrawsFollowsEnablingActivationParentsAndDestruction) {
    Camera* cam = AddCamera(0, 0xffffffffu);
    SpriteRenderer* a = AddSprite("red", 0);
    SpriteRenderer* b = AddSprite("green", 0);
    SpriteRenderer* c = AddSprite("blue", 0);
    auto drawn = [&] {
        std::vector<std::string> names;
        for (Drawable* d : Renderer::SortedDrawables(world(), *cam)) names.push_back(d->gameObject()->name);
        return names;
    };
    using Names = std::vector<std::string>;
    struct Step {
        const char* name;
        std::function<void()> change;
        Names drawn;
    } steps[] = {
        {"as made", [] {}, {"red", "green", "blue"}},
        {"disabled", [&] { b->SetEnabled(false); }, {"red", "blue"}},
        {"enabled", [&] { b->SetEnabled(true); }, {"red", "green", "blue"}},
        {"under another", [&] { a->gameObject()->SetParent(c->gameObject()); }, {"green", "blue", "red"}},
        {"parent hidden", [&] { c->gameObject()->SetActive(false); }, {"green"}},
        {"parent shown", [&] { c->gameObject()->SetActive(true); }, {"green", "blue", "red"}},
        {"marked for destruction", [&] { world().Destroy(b->gameObject()); }, {"blue", "red"}},
        {"destroyed", [&] { Frames(1); }, {"blue", "red"}},
        {"one more", [&] { AddSprite("white", 0); }, {"blue", "red", "white"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(drawn(), step.drawn);
    }
}

// Upright sprites sized through the field camera's float matrices (a 71-pixel source at 100
// pixels per unit under orthographic size 3.6) cover exactly their source's columns, starting
// at the column the rounded left edge gives.
TEST_F(Render, UprightSpritesCoverTheirSourceColumns) {
    MakePng("Textures/bar", 71, 9, [](int, int) { return kWhite; });
    Camera* cam = AddCamera(0, 0xffffffffu);
    cam->orthographicSize = 3.6f;  // 100 output pixels per world unit
    SpriteRenderer* s = AddSprite("bar", 0);
    s->pixelsPerUnit = 100;
    const float xs[] = {0, 0.123f, -1.005f, 2.3349f, -5.87f, 0.3f};
    for (float x : xs) {
        SCOPED_TRACE(x);
        s->transform().SetLocalPosition({x, 0, 0});
        SoftwareTarget target;
        Renderer::Render(world(), *target.canvas);
        int first = -1, count = 0;
        for (int col = 0; col < 1280; ++col)
            if (!(target.At(col, 360) == kBlack)) {
                if (first < 0) first = col;
                ++count;
            }
        EXPECT_EQ(count, 71);
        EXPECT_EQ(first, int(std::lround(640 + x * 100 - 35.5f)));
    }
}

// Scaled pictures, mirrored ones and filled rectangles at fractional places cover the pixels
// from their rounded near edge to their rounded far edge, the pixels whose centres they hold,
// as a GL renderer fills them; not the truncated place and size that SDL's software renderer
// takes from a fractional rectangle, which put the window's picture a pixel off the other's.
TEST_F(Render, ScaledPicturesAndFillsCoverThePixelsBetweenTheirRoundedEdges) {
    struct Case {
        const char* name;
        bool sprite;  // else a 20×20 swatch
        bool flipX;
        float x, y, scale;  // world units: one design pixel each
    };
    const Case cases[] = {
        {"picture, fractions under a half", true, false, 0.3f, -0.2f, 1.0f},
        {"picture, fractions over a half", true, false, 0.6f, 0.7f, 1.0f},
        {"picture, fractional size", true, false, 0.6f, -3.45f, 1.37f},
        {"mirrored picture", true, true, -7.55f, 12.6f, 1.37f},
        {"fill, fractions over a half", false, false, 0.6f, 0.7f, 1.0f},
        {"fill, fractional size", false, false, 10.8f, -0.6f, 1.37f},
    };
    AddCamera(0, 0xffffffffu);
    SpriteRenderer* picture = AddSprite("white", 0);  // 20×20 px at scale 1
    auto* fill = world().CreateObject("fill")->AddComponent<Swatch>();
    fill->color = kWhite;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture->gameObject()->SetActive(c.sprite);
        fill->gameObject()->SetActive(!c.sprite);
        Transform& t = c.sprite ? picture->transform() : fill->transform();
        t.SetLocalPosition({c.x, c.y, 0});
        t.SetLocalScale({c.scale, c.scale, 1});
        picture->flipX = c.flipX;
        SoftwareTarget target;
        Renderer::Render(world(), *target.canvas);
        const float half = 10 * c.scale;
        const int left = int(std::lround(640 + c.x - half)), right = int(std::lround(640 + c.x + half));
        const int top = int(std::lround(360 - c.y - half)), bottom = int(std::lround(360 - c.y + half));
        const int row = (top + bottom) / 2, col = (left + right) / 2;
        int first = -1, count = 0;
        for (int x = 0; x < 1280; ++x)
            if (target.At(x, row) == kWhite) {
                if (first < 0) first = x;
                ++count;
            }
        EXPECT_EQ(first, left);
        EXPECT_EQ(count, right - left);
        first = -1, count = 0;
        for (int y = 0; y < 720; ++y)
            if (target.At(col, y) == kWhite) {
                if (first < 0) first = y;
                ++count;
            }
        EXPECT_EQ(first, top);
        EXPECT_EQ(count, bottom - top);
    }
}

// A picture far wider than the screen (a scrolled map) shows each of its columns where it
// falls, wherever it is scrolled to: stripes of 10 columns alternate red and blue.
TEST_F(Render, AnUprightPictureWiderThanTheScreenShowsItsColumnsInPlace) {
    MakePng("Textures/strip", 3600, 40, [](int x, int) { return (x / 10) % 2 ? kBlue : kRed; });
    Camera* cam = AddCamera(0, 0xffffffffu);
    cam->orthographicSize = 3.6f;  // 100 output pixels per world unit
    SpriteRenderer* s = AddSprite("strip", 0);
    s->pixelsPerUnit = 100;
    for (float x : {0.0f, 11.6f, -13.4f, 5.05f}) {
        SCOPED_TRACE(x);
        s->transform().SetLocalPosition({x, 0.5f, 0});
        SoftwareTarget target;
        Renderer::Render(world(), *target.canvas);
        const int left = int(std::lround(640 + x * 100 - 1800));
        for (int row : {296, 305, 314})
            for (int col = 0; col < 1280; col += 7) {
                int texel = col - left;
                if (texel < 0 || texel >= 3600 || texel % 10 == 0 || texel % 10 == 9) continue;
                ASSERT_TRUE(SameColor(target.At(col, row), (texel / 10) % 2 ? kBlue : kRed))
                    << "column " << col << " row " << row;
            }
    }
}

// Calls through to SDL's own allocator and remembers the largest single request.
class LargestSdlAllocation {
public:
    LargestSdlAllocation() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        largest = 0;
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, free_);
    }
    ~LargestSdlAllocation() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    static inline size_t largest = 0;

private:
    static void* Malloc(size_t n) {
        largest = std::max(largest, n);
        return malloc_(n);
    }
    static void* Calloc(size_t count, size_t n) {
        largest = std::max(largest, count * n);
        return calloc_(count, n);
    }
    static void* Realloc(void* p, size_t n) {
        largest = std::max(largest, n);
        return realloc_(p, n);
    }
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
};

// Quads far outside or far larger than the target reach SDL already cut to it: no overflow in
// its integer rasterisers, no buffer the size of the whole quad, and the part on screen right.
TEST_F(Render, GeometryIsCutToTheTarget) {
    struct Case {
        const char* name;
        Vec3 position;  // design pixels from the centre
        float rotation;
        Vec2 size;
        float fill;  // horizontal, from the left
        bool rect;   // a plain rectangle instead of the texture
        int pixels;  // non-black output pixels
    };
    const float far = -2147483648.0f;
    const Case cases[] = {
        {"part-filled far left", {far, 0, 0}, 0, {100, 100}, 0.5f, false, 0},
        {"part-filled far left, turned", {far, far, 0}, 30, {100, 100}, 0.5f, false, 0},
        {"turned rectangle far left", {far, 0, 0}, 30, {100, 100}, 1, true, 0},
        {"part-filled across the left edge", {-640, 0, 0}, 0, {200, 100}, 0.75f, false, 50 * 100},
        {"huge upright", {0, 0, 0}, 0, {30000, 30000}, 1, false, 1280 * 720},
        {"huge turned", {0, 0, 0}, 10, {30000, 30000}, 1, false, 1280 * 720},
        {"huge part-filled", {0, 0, 0}, 10, {30000, 30000}, 0.5f, false, 640 * 720},
        {"huge turned rectangle", {0, 0, 0}, 10, {30000, 30000}, 1, true, 1280 * 720},
    };
    Camera* cam = AddCamera(0, 0xffffffffu);
    auto white = Texture::Load("Textures/white");
    ASSERT_NE(white, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareTarget target;
        LargestSdlAllocation allocations;
        Canvas& canvas = *target.canvas;
        canvas.BeginFrame();
        canvas.SetCamera(cam);
        Affine2 m = Affine2::FromTRS(c.position, c.rotation, {1, 1, 1});
        DrawStyle style;
        style.fillAmount = c.fill;
        if (c.rect) canvas.DrawRect(m, c.size, {0.5f, 0.5f}, kWhite);
        else canvas.DrawTexture(*white, nullptr, m, c.size, {0.5f, 0.5f}, style);
        canvas.EndFrame();
        EXPECT_NEAR(target.CountNonBlack({0, 0, 1280, 720}), c.pixels, 2 * 720);
        EXPECT_LT(LargestSdlAllocation::largest, size_t(16) << 20);
    }
}

TEST_F(Render, SurfacesBecomeTexturesOnce) {
    std::shared_ptr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
    auto texture = Texture::FromSurface(surface);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(Texture::FromSurface(surface), texture);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(Texture::FromSurface(nullptr), nullptr);

    Camera* cam = AddCamera(0, 0xffffffffu);
    SoftwareTarget target;
    target.canvas->BeginFrame();
    target.canvas->SetCamera(cam);
    target.canvas->DrawSurface(surface, Affine2{}, {20, 20}, {0.5f, 0.5f});
    target.canvas->EndFrame();
    EXPECT_TRUE(SameColor(target.At(640, 360), kGreen));
}

TEST_F(Render, ScreenshotOfAHeadlessEngine) {
    RenderModule::Install(engine);
    AddCamera(0, 0xffffffffu)->backgroundColor = kBlue;
    AddSprite("red", 0);
    Frames(1);
    std::string file = (dir / "shot.png").string();
    ASSERT_TRUE(engine.screenshot(file));
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot);
    EXPECT_EQ(rgba->w, 1280);
    EXPECT_EQ(rgba->h, 720);
    auto at = [&](int x, int y) {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x], rgba->format, &r,
                   &g, &b);
        return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1};
    };
    EXPECT_TRUE(SameColor(at(640, 360), kRed));
    EXPECT_TRUE(SameColor(at(10, 10), kBlue));
    SDL_FreeSurface(rgba);
    EXPECT_FALSE(engine.screenshot((dir / "no-such-folder/shot.png").string()));
}

}  // namespace
}  // namespace vex::test
