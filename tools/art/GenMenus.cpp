// Writes the title screen's and the main menu's pictures: <out>/Textures/Background/bg_menu
// (1280 x 720), the level map's ground under <out>/Textures/UI/Menu/ (3600 x 620, with a marker
// stone at every one of the 40 level slots), the level buttons, the upper bar and the round menu
// buttons with their icons.
//
// The ground is written as kMapTiles vertical strips of 450 columns, map_ground_0 to
// map_ground_7 from the left, each file holding kMapOverlap more columns of each neighbour, so
// the menu holds only the strips near the screen (the "Menu" scene's UITiledTexture).
//
// The slot positions are shared with the "Menu" scene: slot n (from 1) sits at
// x = -540 + 84 (n - 1), y = -20 + 120 sin(0.55 (n - 1)) in the map's own design pixels, whose
// origin is the screen centre when the map is at its start; the picture's left edge is x = -640
// and its vertical centre y = -40.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ArtOutput.h"
#include "Icons.h"
#include "Palette.h"
#include "Rng.h"
#include "UiKit.h"

using namespace vex::art;

namespace {

ArtOutput out("Textures/");

constexpr int kSlots = 40;
constexpr float kMapLeft = -640, kMapCentreY = -40;
constexpr int kMapW = 3600, kMapH = 620;
constexpr int kMapTiles = 8, kMapOverlap = 2;

Vec2 SlotInMap(int n) {
    float x = -540.0f + 84.0f * float(n - 1);
    float y = -20.0f + 120.0f * std::sin(0.55f * float(n - 1));
    // Design y grows upwards; canvas y grows downwards.
    return {x - kMapLeft, kMapH * 0.5f - (y - kMapCentreY)};
}

void Gradient(Canvas& c, Color top, Color bottom, float y0, float y1) {
    Path all;
    all.AddRect(0, 0, float(c.Width()), float(c.Height()));
    Ink ink(c);
    ui::Gradient(ink, all, top, bottom, y0, y1);
}

// A round tree: trunk, two-tone crown.
void Tree(Ink& ink, Vec2 base, float size, Color leaf) {
    Path trunk;
    trunk.AddRoundRect(base.x - size * 0.09f, base.y - size * 0.55f, size * 0.18f, size * 0.55f, 3);
    ink.Shape(trunk, {palette::kWoodDark, {}, 2.5f, 2});
    Path crown;
    crown.AddCircle({base.x, base.y - size * 0.75f}, size * 0.42f);
    crown.AddCircle({base.x - size * 0.3f, base.y - size * 0.55f}, size * 0.28f);
    crown.AddCircle({base.x + size * 0.3f, base.y - size * 0.55f}, size * 0.28f);
    ink.Shape(crown, {leaf, leaf.Darker(0.22f), 3, size * 0.1f, 2.5f, 0.3f});
}

void Rock(Ink& ink, Vec2 c, float size) {
    Path rock;
    rock.AddRoundPolygon({{c.x - size, c.y}, {c.x - size * 0.6f, c.y - size * 0.7f},
                          {c.x + size * 0.4f, c.y - size * 0.8f}, {c.x + size, c.y}},
                         size * 0.25f);
    ink.Shape(rock, {palette::kSteel, palette::kSteelDark, 2.5f, size * 0.25f});
}

void MenuBackground() {
    Canvas c(1280, 720);
    Gradient(c, Color::Hex(0x24435f), Color::Hex(0xf0a35a), 0, 470);
    Ink ink(c);
    Rng rng(41);
    // A low sun and two hill bands.
    Path sun;
    sun.AddCircle({930, 430}, 90);
    ink.Flat(sun, Color::Hex(0xffd884), 0.85f);
    for (int band = 0; band < 2; ++band) {
        Path hills;
        float base = band == 0 ? 470.0f : 520.0f;
        hills.MoveTo({0, 720});
        for (int x = 0; x <= 1280; x += 40)
            hills.LineTo({float(x), base - 40 * std::sin(float(x) * (band ? 0.006f : 0.004f) + band) -
                                        rng.Range(0, 8)});
        hills.LineTo({1280, 720}).Close();
        ink.Flat(hills, band == 0 ? Color::Hex(0x5d6d4a) : Color::Hex(0x4d6a3a));
    }
    // The palisade the defenders hold, with two watchtowers.
    Path wall;
    for (float x = -10; x < 1290; x += 34) {
        float h = 120 + rng.Range(-8, 8);
        wall.AddPolygon({{x, 650}, {x, 650 - h}, {x + 15, 650 - h - 20}, {x + 30, 650 - h}, {x + 30, 650}});
    }
    ink.Shape(wall, {palette::kWood, palette::kWoodDark, 3, 6});
    for (float tx : {180.0f, 1100.0f}) {
        Path tower;
        tower.AddRect(tx - 50, 420, 100, 240);
        ink.Shape(tower, {palette::kWood.Darker(0.1f), palette::kWoodDark, 3, 10});
        Path roof;
        roof.AddPolygon({{tx - 72, 430}, {tx, 360}, {tx + 72, 430}});
        ink.Shape(roof, {palette::kRed, {}, 3, 6});
        Path flag;
        flag.AddPolygon({{tx, 360}, {tx, 320}, {tx + 40, 330}, {tx, 342}});
        ink.Shape(flag, {palette::kGold, {}, 2.5f, 2});
    }
    Path ground;
    ground.AddRect(-10, 640, 1300, 90);
    ink.Shape(ground, {Color::Hex(0x6b8f3e), {}, 3, 10});
    for (int i = 0; i < 14; ++i) Tree(ink, {rng.Range(0, 1280), rng.Range(690, 715)}, rng.Range(50, 80), Color::Hex(0x4f8a34));
    out.Save(c, "Background/bg_menu");
}

void LevelMap() {
    Canvas c(kMapW, kMapH);
    Gradient(c, Color::Hex(0x86b95a), Color::Hex(0x5e9440), 0, kMapH);
    Ink ink(c);
    Rng rng(7);
    // Meadow details first, kept off the path.
    std::vector<Vec2> slots;
    for (int n = 1; n <= kSlots; ++n) slots.push_back(SlotInMap(n));
    auto nearPath = [&](Vec2 p) {
        for (const Vec2& s : slots)
            if (std::hypot(p.x - s.x, p.y - s.y) < 110) return true;
        return false;
    };
    for (int i = 0; i < 160; ++i) {
        Vec2 p{rng.Range(0, kMapW), rng.Range(30, kMapH - 10)};
        if (nearPath(p)) continue;
        if (rng.Unit() < 0.55f) Tree(ink, p, rng.Range(44, 76), rng.Unit() < 0.5f ? Color::Hex(0x3f7d2e) : Color::Hex(0x4f9236));
        else Rock(ink, p, rng.Range(10, 22));
    }
    // The road from slot to slot: a dirt band with a dark edge, then a dashed centre line.
    std::vector<Vec2> road;
    road.push_back({0, slots.front().y});
    for (size_t i = 0; i + 1 < slots.size(); ++i)
        for (int k = 0; k < 8; ++k) {
            float t = float(k) / 8;
            Vec2 a = slots[i], b = slots[i + 1];
            // Smooth between slots: ease the vertical step.
            float e = t * t * (3 - 2 * t);
            road.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * e});
        }
    road.push_back(slots.back());
    road.push_back({float(kMapW), slots.back().y});
    ink.Flat(StrokePolyline(road, 62), kOutline);
    ink.Flat(StrokePolyline(road, 54), Color::Hex(0xd7b47a));
    ink.Flat(StrokePolyline(road, 20), Color::Hex(0xe7cb96), 0.6f);
    // A marker stone with a padlock at every slot: what a locked level looks like; a level
    // button covers its stone once the level can be played.
    for (const Vec2& s : slots) {
        Path stone;
        stone.AddEllipse({s.x, s.y + 4}, 40, 34);
        ink.Shape(stone, {Color::Hex(0x8d949b), {}, 3.5f, 7, 3, 0.3f});
        icons::Lock(ink, {s.x, s.y + 2}, 36);
    }
    const int strip = kMapW / kMapTiles;
    for (int i = 0; i < kMapTiles; ++i) {
        const int x0 = std::max(0, i * strip - kMapOverlap);
        const int x1 = std::min(kMapW, (i + 1) * strip + kMapOverlap);
        out.Save(c.Columns(x0, x1), "UI/Menu/map_ground_" + std::to_string(i));
    }
}

void LevelButtons() {
    for (bool active : {true, false}) {
        Canvas c(112, 112);
        Ink ink(c);
        Path rim;
        rim.AddCircle({56, 56}, 50);
        ink.Shape(rim, {active ? palette::kGold : palette::kDisabled, {}, 4, 6, 3, 0.5f});
        Path face;
        face.AddCircle({56, 54}, 38);
        ink.Shape(face, {active ? Color::Hex(0x4faa3c) : Color::Hex(0x6c6f73), {}, 3, 6, 3, 0.35f});
        out.Save(c, std::string("UI/Menu/Buttons/BG_LevelButton") + (active ? "" : "_Inactive"));
    }
}

void Bars() {
    {
        Canvas c(1280, 96);
        Ink ink(c);
        Path plank;
        plank.AddRoundRect(-20, -20, 1320, 108, 24);
        ink.Shape(plank, {palette::kWood, palette::kWoodDark, 4, 8, 3, 0.3f});
        for (float x = 60; x < 1280; x += 160) {
            Path nail;
            nail.AddCircle({x, 70}, 5);
            ink.Shape(nail, {palette::kBrass, {}, 2, 1});
        }
        out.Save(c, "UI/Menu/upper_bar");
    }
    {
        Canvas c(208, 60);
        Ink ink(c);
        Path pill;
        pill.AddRoundRect(4, 6, 200, 48, 24);
        ink.Outline(pill, 3.5f);
        ink.Flat(pill, Color::Hex(0x2f3440));
        ui::InnerBevel(ink, pill, 5);
        out.Save(c, "UI/Menu/counter");
    }
}

// Round buttons and the icons that go on them (80 px icons for 104 px buttons).
void RoundButtons() {
    struct Kind {
        const char* name;
        Color face;
    } kinds[] = {{"green", palette::kButtonGreen}, {"blue", palette::kButtonBlue},
                 {"red", palette::kButtonRed}, {"yellow", palette::kButtonYellow}};
    for (const Kind& k : kinds)
        for (bool pressed : {false, true}) {
            Canvas c(104, 104);
            Ink ink(c);
            Path lip;
            lip.AddCircle({52, 56}, 46);
            ink.Shape(lip, {k.face.Darker(0.35f), {}, 3.5f, 0});
            Path face;
            face.AddCircle({52, pressed ? 54.0f : 48.0f}, 42);
            ink.Shape(face, {k.face, {}, 0, 6, 4, 0.45f});
            out.Save(c,
                     std::string("UI/Menu/Buttons/round_") + k.name + (pressed ? "_pressed" : ""));
        }

    auto icon = [](const char* name, auto draw) {
        Canvas c(80, 80);
        Ink ink(c);
        draw(ink);
        out.Save(c, std::string("UI/Menu/Icons/") + name);
    };
    const InkStyle white{palette::kWhite, Color::Hex(0xd8dde3), 3, 4};
    icon("back", [&](Ink& ink) {
        Path a;
        a.AddRoundPolygon({{12, 40}, {40, 14}, {40, 30}, {68, 30}, {68, 50}, {40, 50}, {40, 66}}, 4);
        ink.Shape(a, white);
    });
    icon("plus", [&](Ink& ink) {
        Path p;
        p.AddRoundRect(32, 12, 16, 56, 5).AddRoundRect(12, 32, 56, 16, 5);
        ink.Shape(p, white);
    });
    icon("units", [&](Ink& ink) {
        // A helmet over a chin strap.
        Path dome;
        dome.AddEllipse({40, 42}, 28, 24);
        Path cut;
        cut.AddRect(0, 46, 80, 40);
        ink.Shape(dome, {palette::kOlive, {}, 3, 5, 3, 0.35f});
        Path brim;
        brim.AddRoundRect(8, 44, 64, 12, 6);
        ink.Shape(brim, {palette::kOliveDark, {}, 3, 2});
        Path star;
        star.AddStar({40, 32}, 10, 4.5f, 5);
        ink.Shape(star, {palette::kGold, {}, 2, 1});
    });
    icon("skills", [&](Ink& ink) {
        // A grenade.
        Path body;
        body.AddEllipse({40, 48}, 22, 24);
        ink.Shape(body, {palette::kOliveDark, {}, 3, 5, 3, 0.3f});
        Path cap;
        cap.AddRoundRect(30, 14, 20, 14, 3);
        ink.Shape(cap, {palette::kSteel, {}, 3, 2});
        Path ring;
        ring.AddCircle({58, 18}, 8);
        ink.Flat(Stroke(ring, 4), kOutline);
    });
    icon("quests", [&](Ink& ink) {
        // A scroll with lines.
        Path sheet;
        sheet.AddRoundRect(16, 12, 48, 58, 6);
        ink.Shape(sheet, {palette::kCream, {}, 3, 4});
        for (float y : {28.0f, 40.0f, 52.0f}) ink.Line({{24, y}, {56, y}}, 3, palette::kWoodDark);
        Path check;
        check.AddRoundPolygon({{44, 60}, {52, 68}, {70, 46}, {64, 42}, {52, 56}, {48, 52}}, 1);
        ink.Shape(check, {palette::kButtonGreen, {}, 2.5f, 1});
    });
    icon("shop", [&](Ink& ink) {
        // A treasure chest.
        Path box;
        box.AddRoundRect(10, 36, 60, 34, 5);
        ink.Shape(box, {palette::kWood, {}, 3, 4});
        Path lid;
        lid.AddRoundRect(10, 18, 60, 22, 10);
        ink.Shape(lid, {palette::kWood.Lighter(0.1f), {}, 3, 4});
        Path band;
        band.AddRect(34, 18, 12, 52);
        ink.Shape(band, {palette::kGold, {}, 2.5f, 2});
        icons::Gem(ink, {40, 16}, 26);
    });
    icon("library", [&](Ink& ink) {
        // A book with a zombie hand print.
        Path cover;
        cover.AddRoundRect(14, 12, 52, 60, 6);
        ink.Shape(cover, {Color::Hex(0x725f82), {}, 3, 5});
        Path pages;
        pages.AddRect(20, 60, 44, 8);
        ink.Shape(pages, {palette::kCream, {}, 2, 1});
        Path head;
        head.AddCircle({40, 36}, 13);
        ink.Shape(head, {palette::kZombieSkin, {}, 2.5f, 3});
        Path eye;
        eye.AddCircle({35, 34}, 3).AddCircle({45, 34}, 3);
        ink.Flat(eye, palette::kZombieEye);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (!out.Open(argc, argv, "gen_menus")) return 2;
    MenuBackground();
    LevelMap();
    LevelButtons();
    Bars();
    RoundButtons();
    return out.ExitCode();
}
