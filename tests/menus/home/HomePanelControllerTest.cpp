/*
 * Checks the home panel's level map in the loaded Menu scene: which level buttons are open, where
 * the map comes to rest, what a tap on a level does and how the map is drawn. The tests write the
 * last completed level into the preferences, load the scene, let frames run and then read
 * positions, textures and colliders from the scene tree. Tests with several starting levels reset
 * the run and leave the Menu scene between rounds, since the panel takes its state from the
 * preferences on loading. The last test compares the ground's pixels and renders a frame through a
 * software renderer to see which strips are held.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/Collider2D.h"
#include "engine/ui/UIPanel.h"
#include "foundation/data/LevelDataController.h"
#include "engine/ui/UISpringPanel.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITiledTexture.h"
#include "foundation/wallet/StatsController.h"
#include "menus/home/HomePanelController.h"
#include "menus/home/LevelButton.h"
#include "foundation/tutorial/PanelHint.h"
#include "menus/MenuSceneFixture.h"

namespace vex::test {
namespace {

class HomePanel : public MenuSceneTest {
protected:
    // Does not load the scene: the tests first write the progress they need and then call Load
    // themselves.
    HomePanel() {
        for (int id = 0; id < 8; ++id) engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    }
    // Looks in two steps, first the slot named by the number, then the button inside it. Hidden
    // buttons are found too; null means that the slot or its button is missing.
    GameObject* ButtonOf(int level) {
        GameObject* slot = Master::GetChildByName(Find("UI Root/Panels/HomePanel/LevelSelect/LevelButtons"),
                                                  std::to_string(level));
        return slot ? Master::GetChildByName(slot, "LevelSelect_" + std::to_string(level)) : nullptr;
    }
    // The star count can be read from the picture's path, which ends in the number of stars.
    std::string StarsOf(int level) {
        GameObject* stars = Master::GetChildByName(ButtonOf(level), "Star");
        return stars->GetComponent<UITexture>()->TexturePath();
    }
    GameObject* Map() { return Find("UI Root/Panels/HomePanel/LevelSelect"); }
};

// Completed levels and the next one are shown; later ones are hidden and cannot be pressed.
TEST_F(HomePanel, LevelButtonsFollowTheLastCompletedLevelAndItsStars) {
    // Three levels completed, so 1 to 4 are open and 5 is the first hidden one.
    engine.prefs.SetInt("LastLevel", 3);
    engine.prefs.SetInt("StarAtLevel_1", 3);
    engine.prefs.SetInt("StarAtLevel_2", 0);  // won with no star kept: shown as one
    engine.prefs.SetInt("StarAtLevel_3", 2);
    Load("Menu");
    for (int level = 1; level <= 40; ++level) {
        SCOPED_TRACE(level);
        GameObject* button = ButtonOf(level);
        ASSERT_NE(button, nullptr);
        LevelButton* b = button->GetComponent<LevelButton>();
        EXPECT_EQ(b->isActive, level <= 4);
        EXPECT_EQ(button->ActiveSelf(), level <= 4);
        // A hidden button must have no collider anywhere below it, the inactive children included,
        // while an open one needs at least one.
        EXPECT_EQ(button->GetComponentsInChildren<Collider2D>(true).empty(), level > 4);
    }
    EXPECT_EQ(StarsOf(1), "Textures/UI/Menu/Stars/3");
    EXPECT_EQ(StarsOf(2), "Textures/UI/Menu/Stars/1");
    EXPECT_EQ(StarsOf(3), "Textures/UI/Menu/Stars/2");
    // Level 4 is open but not yet won, so unlike level 2 it shows no star.
    EXPECT_EQ(StarsOf(4), "Textures/UI/Menu/Stars/0");
    EXPECT_EQ(Master::GetChildByName(ButtonOf(5), "BG")->GetComponent<UITexture>()->TexturePath(),
              "Textures/UI/Menu/Buttons/BG_LevelButton_Inactive");
}

// From twelve levels on the map glides to the next level's slot; bounds hold it in -2320..0.
TEST_F(HomePanel, TheMapGlidesToTheNextLevelFromTwelveLevelsOn) {
    // The resting place is 540 - 84 * lastLevel: -468 for 12 and -1980 for 30. For 35 it would be
    // -2400, which the bound holds at -2320. With 11 the map stays at 0 although the formula gives
    // -384, and with all 40 levels won there is no next level to glide to.
    struct Case {
        int lastLevel;
        float x;
    } cases[] = {{11, 0}, {12, -(-540 + 84 * 12)}, {30, -(-540 + 84 * 30)}, {35, -2320}, {40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLevel);
        ResetRun();
        engine.prefs.SetInt("LastLevel", c.lastLevel);
        Load("Menu");
        Seconds(1.5);
        EXPECT_NEAR(Map()->transform.LocalPosition().x, c.x, 0.5f);
        // Leaves the Menu so that the next round builds the panel anew from its own preferences.
        world().LoadScene("FirstMenu");
        Frames(2);
    }
}

TEST_F(HomePanel, TheMapSnapsAtItsBoundsAndStopsGliding) {
    Load("Menu");
    GameObject* map = Map();
    // Each row sends the map past one of its bounds. The clip offset runs against the map's
    // position, so it is large and positive at the left bound and zero at the right one.
    for (auto [start, x, clip] : {std::tuple{-3000.0f, -2320.0f, 2323.0f}, std::tuple{200.0f, 0.0f, 0.0f}}) {
        UISpringPanel::Begin(map, {start, 0, 0}, 100);
        Seconds(1.0);
        EXPECT_FLOAT_EQ(map->transform.LocalPosition().x, x);
        EXPECT_FLOAT_EQ(map->GetComponent<UIPanel>()->clipOffset.x, clip);
        // A spring left running would go on pulling the map towards a place outside the bounds.
        EXPECT_FALSE(map->GetComponent<UISpringPanel>()->enabled());
    }
}

TEST_F(HomePanel, WithoutEnergyALevelButtonOffersTheRefill) {
    Load("Menu");
    Master::Stats->SetEnergy(0);
    ButtonOf(1)->GetComponent<LevelButton>()->onClick();
    Seconds(0.5);
    ASSERT_EQ(UIController::DialogStack::openDialogs.size(), 1u);
    EXPECT_EQ(UIController::DialogStack::openDialogs.back()->name, "FillEnergyDialog");
    // Well past the time a transition takes, so still being in the Menu shows that the tap started
    // none.
    Seconds(2);
    EXPECT_EQ(world().SceneName(), "Menu");
}

// A double tap starts the doors once: "Play" loads once, for the level tapped.
TEST_F(HomePanel, ADoubleTapOnALevelStartsOneTransition) {
    // With two levels won, both 3 and 2 are open, so the second tap is refused because of the
    // running transition and not because of a locked level.
    engine.prefs.SetInt("LastLevel", 2);
    Load("Menu");
    // Emptied so that the message found below can come from these two taps and not from loading.
    Log::ClearHistory();
    ButtonOf(3)->GetComponent<LevelButton>()->onClick();
    ButtonOf(2)->GetComponent<LevelButton>()->onClick();
    EXPECT_TRUE(Log::Contains("Transition requested while one is running"));
    Seconds(0.65);
    EXPECT_EQ(Master::LevelData->currentLevel, 3);
}

TEST_F(HomePanel, TheFreeRewardButtonShowsFromLevelThree) {
    // The two values lie on either side of the threshold.
    for (int last : {2, 3}) {
        SCOPED_TRACE(last);
        ResetRun();
        engine.prefs.SetInt("LastLevel", last);
        Load("Menu");
        Seconds(0.1);
        GameObject* button = Master::GetChildByName(Find("UI Root/Panels/HomePanel/Tools"), "FreeReward");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->ActiveSelf(), last >= 3);
        world().LoadScene("FirstMenu");
        Frames(2);
    }
}

// Where the road crowds the plates, a level's star row stays clear of its neighbours' plates
// (86 design px across) along the whole map.
TEST_F(HomePanel, StarRowsKeepClearOfTheNeighbouringPlates) {
    // With 39 levels won and the next one open, all 40 buttons are on the map.
    engine.prefs.SetInt("LastLevel", 39);
    Load("Menu");
    // Button sizes are in design pixels but positions in world units; the distance between a
    // button's origin and the point one unit to its right converts between them.
    const float unit = ButtonOf(1)->transform.TransformPoint(Vec3(1, 0, 0)).x -
                       ButtonOf(1)->transform.Position().x;  // world units a design px
    const float radius = 43 * unit;
    for (int level = 1; level <= 40; ++level) {
        SCOPED_TRACE(level);
        GameObject* stars = Master::GetChildByName(ButtonOf(level), "Star");
        const Vec2 size = stars->GetComponent<UITexture>()->size * unit;
        const Vec3 c = stars->transform.Position();
        for (int other : {level - 1, level + 1}) {
            // The first and last levels have a single neighbour.
            if (other < 1 || other > 40) continue;
            const Vec3 plate = ButtonOf(other)->transform.Position();
            // The nearest point of the star row's box to the other plate's centre.
            const float nx = std::clamp(plate.x, c.x - size.x / 2, c.x + size.x / 2);
            const float ny = std::clamp(plate.y, c.y - size.y / 2, c.y + size.y / 2);
            // Measured from the plate's centre, so anything beyond its radius of 43 design pixels
            // is clear: a gap of 50 passes, 40 fails. A centre inside the star row's box gives 0
            // and fails too.
            EXPECT_GT(std::hypot(plate.x - nx, plate.y - ny), radius) << "touches level " << other;
        }
    }
}

// A fresh player's map hint: over the home panel only, standing on the level-1 button with the
// hand on it, and following the button when the map moves.
TEST_F(HomePanel, TheFirstBattleHintStaysOnTheMapAndOnLevelOne) {
    // Set before Load, so that the scene starts with the first tutorial still to be done.
    engine.prefs.SetInt("isTutorialDone_0", 0);
    Load("Menu");
    Frames(1);
    GameObject* step = Find("Tutorial Root/Tutorials/Tutorial_0/Step_0");
    ASSERT_NE(step, nullptr);
    GameObject* hint = Master::GetChildByName(step, "Hint");
    GameObject* hand = Master::GetChildByName(step, "Hand");
    ASSERT_TRUE(hint && hand);
    // Compares x and y alone; the hint may lie at another depth than the button.
    auto near = [](Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; };
    EXPECT_TRUE(hint->ActiveInHierarchy());
    EXPECT_TRUE(hand->ActiveInHierarchy());
    EXPECT_TRUE(near(step->transform.Position(), ButtonOf(1)->transform.Position()));

    // Moves the map by one level's spacing. One frame later the hint must stand on the button
    // again.
    Map()->transform.SetLocalPosition(Map()->transform.LocalPosition() + Vec3{-84, 0, 0});
    Frames(1);
    EXPECT_TRUE(near(step->transform.Position(), ButtonOf(1)->transform.Position()));

    Click("UI Root/Panels/HomePanel/Tools/UnitButton");
    Seconds(1.7);
    ASSERT_TRUE(Find("UI Root/Panels/UnitPanel"));
    EXPECT_FALSE(hint->ActiveInHierarchy()) << "the hint does not cover the units panel";
    EXPECT_FALSE(hand->ActiveInHierarchy());
    Click("UI Root/UpperBar/BackButton");
    Seconds(1.7);
    // The hint has to come back by itself when the home panel does, as the tutorial step is still
    // open.
    EXPECT_TRUE(hint->ActiveInHierarchy());
}

// The map's ground is its strips side by side: one picture pixel per design pixel, as tall as
// the map, each strip's shared columns the same pixels as its neighbour's. At the map's start
// the window holds the three strips on screen and the next one, nothing of the other four.
TEST_F(HomePanel, TheMapGroundIsItsStripsAndOnlyThoseNearTheScreenAreHeld) {
    Load("Menu");
    GameObject* ground = Find("UI Root/Panels/HomePanel/LevelSelect/Ground");
    ASSERT_NE(ground, nullptr);
    auto* tiles = ground->GetComponent<UITiledTexture>();
    ASSERT_NE(tiles, nullptr);
    ASSERT_EQ(tiles->TileCount(), 8);
    std::vector<std::shared_ptr<SDL_Surface>> strips;
    int width = 0;
    for (int i = 0; i < tiles->TileCount(); ++i) {
        SCOPED_TRACE(i);
        std::shared_ptr<Texture> strip = Texture::Load(tiles->TilePath(i));
        ASSERT_NE(strip, nullptr);
        EXPECT_FLOAT_EQ(float(strip->Height()), tiles->size.y);
        // One common 32-bit format lets a pixel be compared as a single number. The deleter frees
        // each surface, also when an assertion leaves the test early.
        strips.emplace_back(SDL_ConvertSurfaceFormat(strip->Surface(), SDL_PIXELFORMAT_ARGB8888, 0),
                            SDL_FreeSurface);
        ASSERT_EQ(strips.back()->w, strip->Width()) << "whole, not trimmed";
        // Neighbours share 2 * overlap columns, which may count once. With an overlap of 1, two
        // strips of 100 pixels would cover 198.
        width += strip->Width() - (i > 0 ? 2 * tiles->overlap : 0);
    }
    EXPECT_FLOAT_EQ(float(width), tiles->size.x);
    auto at = [](const SDL_Surface* s, int x, int y) {
        // The pitch is in bytes and can exceed the visible width, so the row step is taken from it
        // and divided by the 4 bytes of a pixel.
        return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
    };
    for (size_t i = 0; i + 1 < strips.size(); ++i) {
        const SDL_Surface* a = strips[i].get();
        const SDL_Surface* b = strips[i + 1].get();
        int differ = 0;
        // The last shared columns of the left strip are compared with the first ones of the right
        // strip. Differences are counted rather than reported one by one, so a bad seam gives one
        // message.
        for (int y = 0; y < a->h; ++y)
            for (int k = 0; k < 2 * tiles->overlap; ++k)
                if (at(a, a->w - 2 * tiles->overlap + k, y) != at(b, k, y)) ++differ;
        EXPECT_EQ(differ, 0) << "strips " << i << " and " << i + 1;
    }

    // A software renderer draws into this surface, so the test needs no window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner scope ends the canvas, and with it what it uploaded, while the renderer still
        // exists.
        Canvas window(renderer);
        window.ReleasePixelsAfterUpload(true);
        Renderer::Render(world(), window);
        for (int i = 0; i < tiles->TileCount(); ++i) {
            std::shared_ptr<Texture> strip = tiles->Tile(i);
            // Strips beyond the first four must either not be loaded or have no copy in the
            // canvas.
            EXPECT_EQ(strip && window.HoldsCopyOf(*strip), i < 4) << i;
            if (strip) {
                // Once uploaded, a strip must have given up its pixels in main memory, or each
                // would be held twice.
                EXPECT_FALSE(strip->HoldsPixels()) << i;
            }
        }
    }
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace vex::test
