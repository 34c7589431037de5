#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "battle/BattleFixture.h"
#include "battle/match/LevelController.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITools.h"

namespace vex::test {
namespace {

// What a crowded field shows: every frame of every clip of every unit and zombie kind, in both
// looks of a unit, drawn where the game draws it (a unit on a plate of its lane, a zombie where
// the waves spawn it), against its lane's trodden strip. Heights are design pixels, y up, from
// the lane object's origin. Everything comes from the shipped scene, templates and art.
class CharactersInLane : public BattleTest {
protected:
    // The drawn extent of a sprite's opaque pixels, and of the lane strip.
    struct Span {
        float bottom = 0, top = 0;
    };

    // The scene's lane column: where the first lane hangs and how far apart the lanes are.
    struct Column {
        float unitsY = 0, enemiesY = 0, laneStep = 0;
    };

    static Column ReadColumn() {
        pugi::xml_document scene;
        std::optional<std::string> text = Resources::LoadText("Scenes/Play");
        EXPECT_TRUE(text.has_value());
        EXPECT_TRUE(scene.load_string(text.value_or("").c_str()));
        Column c;
        auto y = [&](const char* name) {
            pugi::xml_node o =
                scene
                    .select_node((std::string("//Object[@name='Gameplay Root']/Object[@name='") +
                                  name + "']")
                                     .c_str())
                    .node();
            EXPECT_TRUE(o) << name;
            float x = 0, yy = 0;
            std::sscanf(o.child("Transform").attribute("position").as_string("0 0 0"), "%f %f", &x,
                        &yy);
            return std::pair{o, yy};
        };
        auto [positions, py] = y("UnitsPosition");
        c.unitsY = py;
        c.enemiesY = y("Enemies").second;
        c.laneStep = positions.child("UIGrid").attribute("cellHeight").as_float();
        EXPECT_EQ(y("Units").second, py) << "units hang from the plates' height";
        return c;
    }

    // The opaque rows of `sprite` hung from its pivot at height `y`.
    static Span Drawn(const Sprite& sprite, float y, float pixelsPerUnit) {
        SDL_Rect opaque = sprite.texture->OpaqueBounds();
        float h = static_cast<float>(sprite.texture->Height());
        float scale = 1.0f / pixelsPerUnit;
        float base = y - sprite.pivot.y * h * scale;  // the picture's bottom edge
        return {base + (h - static_cast<float>(opaque.y + opaque.h)) * scale,
                base + (h - static_cast<float>(opaque.y)) * scale};
    }

    // The frames an actor can show for one action: the folder's pictures 0, 1, ... in order.
    static std::vector<std::string> Frames(const std::string& folder) {
        std::vector<std::string> frames;
        for (int i = 0;; ++i) {
            std::string path = folder + "/" + std::to_string(i);
            if (!Texture::Load(path)) break;
            frames.push_back(path);
        }
        return frames;
    }

    // The lane strip's span from the lane template, relative to the lane's origin.
    Span Strip() {
        GameObject* lane = Instantiate(world(), Template::Load("Prefabs/UnitPosition/Lane"));
        auto* strip = lane->GetComponent<SpriteRenderer>();
        EXPECT_NE(strip, nullptr);
        const Sprite& s = strip->sprite();
        EXPECT_TRUE(s);
        float h = static_cast<float>(s.texture->Height()) / strip->pixelsPerUnit;
        float base = -strip->pivot.value_or(s.pivot).y * h;
        return {base, base + h};
    }

    struct Worst {
        float over = -1e9f, under = -1e9f;  // px above the strip's top / below its bottom
        std::string overFrame, underFrame;
    };

    // Checks every frame in `folders` for a character whose picture object stands at `y` above
    // the lane origin, and notes its worst frames.
    void CheckFrames(const std::string& kind, GameObject* picture, float y,
                     const std::vector<std::string>& folders, Span strip, Worst& worst) {
        auto* renderer = picture->GetComponent<SpriteRenderer>();
        ASSERT_NE(renderer, nullptr) << kind;
        for (const std::string& folder : folders) {
            std::vector<std::string> frames = Frames(folder);
            EXPECT_FALSE(frames.empty()) << folder;
            for (const std::string& frame : frames) {
                Sprite sprite = Sprite::Load(frame);
                sprite.pivot = renderer->pivot.value_or(sprite.pivot);
                Span d = Drawn(sprite, y, renderer->pixelsPerUnit);
                if (d.top - strip.top > worst.over) {
                    worst.over = d.top - strip.top;
                    worst.overFrame = frame;
                }
                if (strip.bottom - d.bottom > worst.under) {
                    worst.under = strip.bottom - d.bottom;
                    worst.underFrame = frame;
                }
            }
        }
    }

    // Outlines are soft: a pixel or two of their fading edge may touch the next lane.
    static constexpr float kOutline = 2.0f;
};

TEST_F(CharactersInLane, TheLanesStripsTileTheColumnWithoutOverlap) {
    Column column = ReadColumn();
    Span strip = Strip();
    EXPECT_GT(column.laneStep, 0);
    EXPECT_LE(strip.top - strip.bottom, column.laneStep + 0.5f)
        << "a lane's strip would reach into its neighbour's";
    EXPECT_EQ(column.enemiesY, column.unitsY) << "zombies walk the lines the plates stand on";
}

TEST_F(CharactersInLane, ThePlateUnderAUnitsFeetLiesInsideTheLane) {
    Span strip = Strip();
    GameObject* position = Instantiate(world(), Template::Load("Prefabs/UnitPosition/Position"));
    GameObject* icon = Master::GetChildByName(position, "Icon");
    ASSERT_NE(icon, nullptr);
    auto* plate = icon->GetComponent<SpriteRenderer>();
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(plate->sprite());
    Sprite sprite = plate->sprite();
    sprite.pivot = plate->pivot.value_or(sprite.pivot);
    Span d = Drawn(sprite, icon->transform.LocalPosition().y, plate->pixelsPerUnit);
    EXPECT_LE(d.top, strip.top);
    EXPECT_GE(d.bottom, strip.bottom - kOutline) << "the plate reaches into the lane below";
}

// A drop goes to the first free plate under the pointer: the plates' touch boxes must not
// overlap, or a unit let go over one lane's plate lands on the lane above. Each box stays within
// its lane's step and its plate's cell, and covers both the point a dragged unit hangs from
// (the position's origin) and the plate itself.
TEST_F(CharactersInLane, APointOverTheFieldIsOverOnePlateAtMost) {
    Column column = ReadColumn();
    GameObject* lane = Instantiate(world(), Template::Load("Prefabs/UnitPosition/Lane"));
    auto* grid = lane->GetComponent<UIGrid>();
    ASSERT_NE(grid, nullptr);
    GameObject* position = Instantiate(world(), Template::Load("Prefabs/UnitPosition/Position"));
    auto* box = position->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_LE(box->size.y, column.laneStep) << "a plate's box reaches into the next lane's";
    EXPECT_LE(box->size.x, grid->cellWidth) << "a plate's box reaches into the next plate's";
    auto covers = [&](float y) {
        return y >= box->offset.y - box->size.y / 2 && y <= box->offset.y + box->size.y / 2;
    };
    EXPECT_TRUE(covers(0)) << "the point a dragged unit hangs from";
    GameObject* icon = Master::GetChildByName(position, "Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(covers(icon->transform.LocalPosition().y)) << "the plate's middle";
}

TEST_F(CharactersInLane, EveryFrameOfEveryKindStaysInsideItsLane) {
    Column column = ReadColumn();
    Span strip = Strip();
    GameObject* field = world().CreateObject("Field");

    struct Kind {
        std::string id;
        bool unit;
    };
    std::vector<Kind> kinds;
    for (const char* id : {"01", "02", "03", "04", "05", "06", "07", "08"})
        kinds.push_back({id, true});
    for (const char* id : {"01", "02", "03", "04", "05", "06", "07", "09"})
        kinds.push_back({id, false});

    std::map<std::string, Worst> table;
    for (const Kind& k : kinds) {
        const std::string name = (k.unit ? "Unit_" : "Enemy_") + k.id;
        SCOPED_TRACE(name);
        auto tmpl = Template::Load("Prefabs/Characters/" +
                                   std::string(k.unit ? "Units/" : "Enemies/") + name);
        ASSERT_NE(tmpl, nullptr);
        GameObject* actor = Instantiate(world(), tmpl, field);
        GameObject* picture = Master::GetChildByName(actor, "Sprite");
        ASSERT_NE(picture, nullptr);
        auto* animator = picture->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        // A unit's root is its plate's position (the lane's height); a zombie's is where the
        // waves spawn it, below its lane's line.
        float rootY =
            k.unit ? 0.0f : (column.enemiesY - column.unitsY) - LevelController::kSpawnBelowLane;
        float y = rootY + picture->transform.LocalPosition().y;
        std::vector<std::string> actions =
            k.unit ? std::vector<std::string>{"Idle", "Shoot", "Reload", "Dead"}
                   : std::vector<std::string>{"Idle", "Walk", "Attack", "Dead"};
        std::vector<std::string> folders;
        for (const std::string& a : actions) {
            EXPECT_TRUE(animator->HasState(a)) << a;
            if (k.unit) {
                for (const char* look : {"Normal", "Upgrade"})
                    folders.push_back("Textures/Characters/Units/" + name + "/" + look + "/" + a);
            } else {
                folders.push_back("Textures/Characters/Enemies/" + name + "/" + a);
            }
        }
        Worst& worst = table[name];
        CheckFrames(name, picture, y, folders, strip, worst);
        EXPECT_LE(worst.over, kOutline) << worst.overFrame << " rises into the lane above";
        EXPECT_LE(worst.under, kOutline) << worst.underFrame << " sinks into the lane below";
    }
    // The table a reviewer compares before and after a change of the art.
    for (const auto& [name, w] : table)
        std::printf("%-9s above the strip %6.1f px (%s), below it %6.1f px (%s)\n", name.c_str(),
                    w.over, w.overFrame.c_str(), w.under, w.underFrame.c_str());
}

// Shots fly straight along their lane at the height they leave the muzzle: that height must
// lie inside the body box of every zombie kind walking the lane, and inside the unit's own
// picture (a muzzle at the gun, not in the air).
TEST_F(CharactersInLane, EveryShotFliesThroughEveryZombiesBody) {
    Column column = ReadColumn();
    GameObject* field = world().CreateObject("Field");
    const float zombieRoot = (column.enemiesY - column.unitsY) - LevelController::kSpawnBelowLane;
    struct Body {
        std::string name;
        float bottom, top;
    };
    std::vector<Body> bodies;
    for (const char* id : {"01", "02", "03", "04", "05", "06", "07", "09"}) {
        const std::string name = std::string("Enemy_") + id;
        GameObject* z =
            Instantiate(world(), Template::Load("Prefabs/Characters/Enemies/" + name), field);
        auto* box = z->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr) << name;
        float centre = zombieRoot + box->offset.y;
        bodies.push_back({name, centre - box->size.y / 2, centre + box->size.y / 2});
    }
    for (const char* id : {"01", "02", "03", "04", "05", "06", "07", "08"}) {
        const std::string name = std::string("Unit_") + id;
        SCOPED_TRACE(name);
        GameObject* u =
            Instantiate(world(), Template::Load("Prefabs/Characters/Units/" + name), field);
        GameObject* picture = Master::GetChildByName(u, "Sprite");
        ASSERT_NE(picture, nullptr);
        auto* renderer = picture->GetComponent<SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        Sprite idle = Sprite::Load("Textures/Characters/Units/" + name + "/Normal/Idle/0");
        ASSERT_TRUE(idle);
        idle.pivot = renderer->pivot.value_or(idle.pivot);
        Span figure = Drawn(idle, picture->transform.LocalPosition().y, renderer->pixelsPerUnit);
        for (const char* muzzle : {"NormalSpawnBullet", "UpgradeSpawnBullet"}) {
            GameObject* m = Master::GetChildByName(u, muzzle);
            ASSERT_NE(m, nullptr) << muzzle;
            const float y = m->transform.LocalPosition().y;
            EXPECT_GT(m->transform.LocalPosition().x, 0) << muzzle << " is behind the unit";
            EXPECT_GT(y, figure.bottom) << muzzle << " is under the figure's feet";
            EXPECT_LT(y, figure.top) << muzzle << " is over the figure's head";
            for (const Body& b : bodies)
                EXPECT_TRUE(y > b.bottom && y < b.top)
                    << muzzle << " at " << y << " passes " << b.name << "'s body (" << b.bottom
                    << " to " << b.top << ")";
        }
    }
}

}  // namespace
}  // namespace vex::test
