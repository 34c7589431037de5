// Writes the three 1280 x 720 stage backgrounds under <out>/Textures/Background/: a sky and
// skyline in the top 30%, then five ground lanes as strips down to the bottom edge.

#include <cmath>
#include <cstdio>
#include <string>

#include "ArtOutput.h"
#include "Palette.h"
#include "Rng.h"
#include "UiKit.h"

using namespace vex::art;

namespace {

// Paints each stage from back to front on one canvas and saves it as a PNG: sky gradient, clouds,
// two skyline layers, lane strips with their details, then the sandbags. The order matters,
// because later layers hide the lower edges of earlier ones. Draw makes one Rng per stage and
// passes it by reference to Skyline and then Lanes, so an extra random call in an early step
// shifts what follows in that picture. Colours come from the Stage entry, shapes from its kind.
constexpr int kW = 1280, kH = 720;
constexpr float kFieldTop = 216.0f;  // lanes fill 216..720
constexpr int kLanes = 5;

// Filled by position from the table in main, so a new or moved field must be matched in the
// entries there. In choosing shapes, a kind other than 0 or 1 counts as the ruined city, while the
// windows and the fainter clouds test for exactly 2.
struct Stage {
    const char* name;
    Color skyTop, skyBottom;
    Color farColor, nearColor;  // skyline layers
    Color laneA, laneB;         // alternating lane tones
    Color edge;                 // lane separator
    Color speck;                // ground details
    int kind;                   // 0 town, 1 wasteland, 2 ruined city
};

// Also accepts kLanes, which gives the bottom edge of the last lane. A lane is 504 / 5 = 100.8 px
// tall, so LaneTop(1) is 316.8 and LaneTop(5) is 720.
float LaneTop(int i) { return kFieldTop + (kH - kFieldTop) * static_cast<float>(i) / kLanes; }

void Skyline(Ink& ink, const Stage& s, Rng& rng) {
    // Far layer then near layer, both resting on the field's top edge.
    for (int layer = 0; layer < 2; ++layer) {
        Color col = layer == 0 ? s.farColor : s.nearColor;
        // Four pixels below the field's top, so the lane strip painted later covers the feet and
        // no sky shows at the join.
        float base = kFieldTop + 4;
        Path p;
        float x = -20;
        while (x < kW + 20) {
            float w = rng.Range(50, 120), h = rng.Range(40, 110) * (layer == 0 ? 1.0f : 0.7f);
            if (s.kind == 0) {
                // Houses with pitched roofs, and round trees between them.
                if (rng.Unit() < 0.35f) {
                    p.AddCircle({x + w * 0.5f, base - h * 0.5f}, w * 0.4f);
                    p.AddRect(x + w * 0.45f, base - h * 0.3f, w * 0.1f, h * 0.3f);
                } else {
                    p.AddPolygon({{x, base}, {x, base - h * 0.6f}, {x + w * 0.5f, base - h},
                                  {x + w, base - h * 0.6f}, {x + w, base}});
                }
            } else if (s.kind == 1) {
                // Dunes and mesas.
                p.AddEllipse({x + w * 0.5f, base}, w * 0.9f, h * 0.45f);
                if (rng.Unit() < 0.25f)
                    p.AddRoundPolygon({{x, base}, {x + 10, base - h}, {x + w - 10, base - h}, {x + w, base}}, 6);
            } else {
                // Broken towers with jagged tops.
                float top = base - h * 1.6f;
                std::vector<Vec2> pts{{x, base}, {x, top + rng.Range(0, 20)}};
                int teeth = 3;
                for (int t = 1; t <= teeth; ++t)
                    pts.push_back({x + w * static_cast<float>(t) / (teeth + 1), top + rng.Range(-10, 30)});
                pts.push_back({x + w, top + rng.Range(0, 30)});
                pts.push_back({x + w, base});
                p.AddPolygon(pts);
            }
            // The far layer may overlap its neighbour while the near one leaves gaps to see
            // through: with w = 100 the step is 80 to 110 px far, 110 to 140 px near.
            x += w * (layer == 0 ? 0.8f : 1.1f) + rng.Range(0, 30);
        }
        // One path holds the whole layer, and the fill follows the outline to cover the parts of
        // it that fall inside the shapes.
        ink.Outline(p, 3.0f);
        ink.Flat(p, col);
        if (s.kind == 2 && layer == 1) {
            // Dark window holes in the near towers.
            Rng wr(7);
            Canvas& c = ink.Target();
            // Windows are scattered blindly and cut to this mask, so one that misses the towers
            // leaves no mark. They draw from wr, not rng, so they don't disturb the random
            // sequence the lanes use.
            Mask towers = Mask::Fill(p, kW, kH);
            for (int i = 0; i < 90; ++i) {
                Path win;
                win.AddRect(wr.Range(0, kW), wr.Range(60, kFieldTop - 20), 8, 12);
                c.Fill(Mask::Fill(win, kW, kH).Intersect(towers), Color::Hex(0x2b2a33), 0.8f);
            }
        }
    }
}

void Lanes(Ink& ink, const Stage& s, Rng& rng) {
    Canvas& c = ink.Target();
    for (int i = 0; i < kLanes; ++i) {
        float y0 = LaneTop(i), y1 = LaneTop(i + 1);
        Path strip;
        strip.AddRect(0, y0, kW, y1 - y0);
        Color base = i % 2 == 0 ? s.laneA : s.laneB;
        ui::Gradient(ink, strip, base.Lighter(0.06f), base.Darker(0.06f), y0, y1);
        // Scattered ground details: tufts, pebbles or cracks by stage.
        for (int k = 0; k < 70; ++k) {
            // The 8 px margin keeps a tuft, which rises 7 px, inside its lane. A crack can wander
            // up to 15 px; where it crosses the lower edge, the next strip paints over it.
            float x = rng.Range(0, kW), y = rng.Range(y0 + 8, y1 - 8);
            if (s.kind == 0) {
                ink.Line({{x, y}, {x + 2, y - 7}}, 2.0f, s.speck, 0.7f);
                ink.Line({{x + 4, y}, {x + 7, y - 6}}, 2.0f, s.speck, 0.7f);
            } else if (s.kind == 1) {
                Path pebble;
                pebble.AddEllipse({x, y}, rng.Range(2, 6), rng.Range(1.5f, 3.5f));
                ink.Flat(pebble, s.speck, 0.7f);
            } else {
                std::vector<Vec2> crack{{x, y}};
                for (int j = 0; j < 3; ++j) crack.push_back(crack.back() + Vec2{rng.Range(6, 14), rng.Range(-5, 5)});
                ink.Line(crack, 1.6f, s.speck, 0.6f);
            }
        }
        // Separator: a dark seam with a light lip, so each lane reads as its own strip.
        c.Fill(Mask::Fill(Path().AddRect(0, y0 - 2, kW, 4), kW, kH), s.edge, 0.9f);
        c.Fill(Mask::Fill(Path().AddRect(0, y0 + 2, kW, 2), kW, kH), Color{1, 1, 1, 1}, 0.12f);
    }
    // Defensive line on the left: sandbag stacks the zombies must reach.
    Color sand = Color::Hex(0xc8ad78);
    for (int i = 0; i < kLanes; ++i) {
        float yc = (LaneTop(i) + LaneTop(i + 1)) * 0.5f;
        for (int b = 0; b < 3; ++b) {
            Path bag;
            // The middle bag is shifted 10 px to the right, like brickwork. In lane 0, with its
            // centre at 266.4, the bags start at y 232.4, 252.4 and 272.4.
            bag.AddRoundRect(14 + (b % 2) * 10, yc - 34 + b * 20, 30, 20, 9);
            ink.Shape(bag, {sand, sand.Darker(0.25f), 3.0f, 4, 1.5f, 0.35f});
        }
    }
}

void Draw(const Stage& s, const std::string& out, bool& ok) {
    Canvas c(kW, kH);
    Ink ink(c);
    Path sky;
    sky.AddRect(0, 0, kW, kFieldTop + 10);
    ui::Gradient(ink, sky, s.skyTop, s.skyBottom, 0, kFieldTop);
    Rng rng(1000 + static_cast<uint64_t>(s.kind));
    // A few soft clouds.
    for (int i = 0; i < 5; ++i) {
        float x = rng.Range(60, kW - 60), y = rng.Range(30, 110);
        Path cloud;
        for (int k = 0; k < 4; ++k) cloud.AddCircle({x + k * 22.0f - 33, y + (k % 2) * 6.0f}, rng.Range(16, 24));
        ink.Flat(cloud, Color{1, 1, 1, 1}, s.kind == 2 ? 0.18f : 0.5f);
    }
    Skyline(ink, s, rng);
    Lanes(ink, s, rng);
    // The save comes before && ok, so it still runs after an earlier failure, and one failed stage
    // keeps ok false.
    ok = c.SavePng(out + "/Textures/Background/" + s.name + ".png") && ok;
}

}  // namespace

int main(int argc, char** argv) {
    ArtOutput out;
    if (!out.Open(argc, argv, "gen_backgrounds")) return 2;
    const Stage stages[3] = {
        {"bg_stage_1", Color::Hex(0x7cc4ec), Color::Hex(0xd8f0f4), Color::Hex(0x9fb8a8),
         Color::Hex(0x7a9a70), Color::Hex(0x86b552), Color::Hex(0x78a84a), Color::Hex(0x4c6a2e),
         Color::Hex(0x5a8a36), 0},
        {"bg_stage_2", Color::Hex(0xe9b36a), Color::Hex(0xf6deb0), Color::Hex(0xc99a68),
         Color::Hex(0xa9784e), Color::Hex(0xc9a36a), Color::Hex(0xbb955e), Color::Hex(0x7a5a36),
         Color::Hex(0x8f6d44), 1},
        {"bg_stage_3", Color::Hex(0x6e7890), Color::Hex(0xb3a9a6), Color::Hex(0x6a6a78),
         Color::Hex(0x4e4e5c), Color::Hex(0x7c7c80), Color::Hex(0x707075), Color::Hex(0x3e3e44),
         Color::Hex(0x4a4a50), 2},
    };
    bool ok = true;
    for (const Stage& s : stages) Draw(s, out.Folder(), ok);
    return ok ? 0 : 1;
}
