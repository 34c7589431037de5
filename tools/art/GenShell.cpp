// Writes the screen shell's pictures: under <out>/Textures/UI/Transition/ the two halves of the
// barricade gate (door_left, door_right: 660 x 760, each a little wider than half the screen so
// they overlap where they meet) and the emblem shown over them (logo, 360 x 360); under
// <out>/Textures/UI/Dialogs/ the title ribbon every dialog frame carries (title_ribbon, 420 x 96).

#include <cstdio>
#include <string>

#include "ArtOutput.h"
#include "Icons.h"
#include "Palette.h"
#include "UiKit.h"

using namespace vex::art;

namespace {

ArtOutput out("Textures/UI/");

constexpr int kDoorW = 660;
constexpr int kDoorH = 760;

void Rivet(Ink& ink, Vec2 c, float r) {
    ink.Shape(Path().AddCircle(c, r), {palette::kSteel, palette::kSteelDark, 2.0f, r * 0.45f, 1.5f});
}

// One door with its meeting edge on the right; the other half is its mirror image.
Canvas Door() {
    Canvas c(kDoorW, kDoorH);
    Ink ink(c);
    using namespace palette;
    const float edgeW = 56;
    const float plankRight = kDoorW - edgeW;

    // Vertical planks, each its own shade so the gate reads as boards.
    const int planks = 6;
    float pw = plankRight / planks;
    Color tones[3] = {kWood, kWood.Darker(0.08f), kWood.Lighter(0.06f)};
    for (int i = 0; i < planks; ++i) {
        Path board;
        board.AddRect(i * pw, 0, pw + 1, kDoorH);
        ui::Gradient(ink, board, tones[i % 3].Lighter(0.05f), tones[i % 3].Darker(0.12f), 0, kDoorH);
        // Grain: two wavy lines per board.
        for (int g = 0; g < 2; ++g) {
            float x = i * pw + pw * (0.3f + 0.4f * g);
            std::vector<Vec2> grain;
            for (int k = 0; k <= 12; ++k) {
                float y = kDoorH * k / 12.0f;
                grain.push_back({x + ((k + i + g) % 3 - 1) * 3.0f, y});
            }
            ink.Line(grain, 2.0f, kWoodDark, 0.35f);
        }
        if (i > 0) ink.Line({{i * pw, 0}, {i * pw, float(kDoorH)}}, 4.0f, kWoodDark.Darker(0.3f));
    }

    // Steel bands across the boards, riveted.
    for (float y : {120.0f, 380.0f, 640.0f}) {
        Path band;
        band.AddRect(0, y - 26, plankRight, 52);
        ink.Shape(band, {kSteelDark, kSteelDark.Darker(0.25f), 3.5f, 8, 3});
        for (float x = 34; x < plankRight - 10; x += 88) Rivet(ink, {x, y}, 8);
    }
    // A diagonal brace between the lower two bands.
    Path brace = StrokePolyline({{48, 596}, {plankRight - 48, 424}}, 40);
    ink.Shape(brace, {kWoodDark, kWoodDark.Darker(0.2f), 3.5f, 6, 3});

    // The meeting edge: a steel post with hazard stripes, so the closed gate shows a clear seam.
    Path post;
    post.AddRect(plankRight, 0, edgeW, kDoorH);
    ink.Shape(post, {kSlate, kSlate.Darker(0.2f), 3.5f, 10, 3, 0.3f});
    Path stripes;
    for (float y = -edgeW; y < kDoorH + edgeW; y += 64)
        stripes.AddPolygon({{plankRight + 8, y}, {kDoorW - 8.0f, y + 30}, {kDoorW - 8.0f, y + 58},
                            {plankRight + 8, y + 28}});
    Canvas stripeLayer(kDoorW, kDoorH);
    stripeLayer.Fill(stripes, kButtonYellow);
    stripeLayer.ClipTo(Mask::Fill(Path().AddRect(plankRight + 8, 0, edgeW - 16, kDoorH), kDoorW, kDoorH));
    c.Draw(stripeLayer, Affine::Translate(0, 0));
    for (float y = 40; y < kDoorH; y += 120) Rivet(ink, {plankRight + edgeW * 0.5f, y}, 7);

    // A dark outline round the whole door.
    ink.Line({{2, 2}, {kDoorW - 2.0f, 2}, {kDoorW - 2.0f, kDoorH - 2.0f}, {2, kDoorH - 2.0f}, {2, 2}},
             4.0f, kOutline);
    return c;
}

Canvas Mirror(const Canvas& src) {
    Canvas out(src.Width(), src.Height());
    out.Draw(src, Affine::Translate(static_cast<float>(src.Width()), 0) * Affine::ScaleBy(-1, 1));
    return out;
}

// The emblem: a steel shield with a brass rim, a gold star and two olive sprigs.
Canvas Logo() {
    const int s = 360;
    Canvas c(s, s);
    Ink ink(c);
    using namespace palette;
    Vec2 m{s * 0.5f, s * 0.5f};
    auto shield = [&](float k) {
        Path p;
        p.MoveTo({m.x - 120 * k, m.y - 130 * k});
        p.LineTo({m.x + 120 * k, m.y - 130 * k});
        p.CubicTo({m.x + 130 * k, m.y + 10 * k}, {m.x + 80 * k, m.y + 100 * k}, {m.x, m.y + 150 * k});
        p.CubicTo({m.x - 80 * k, m.y + 100 * k}, {m.x - 130 * k, m.y + 10 * k},
                  {m.x - 120 * k, m.y - 130 * k});
        p.Close();
        return p;
    };
    // Sprigs behind the shield.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 5; ++i) {
            float t = i / 4.0f;
            Vec2 at{m.x + side * (120 + 22 * t), m.y + 110 - 200 * t};
            ink.Shape(Path().AddEllipse(at, 30, 13, side * (40.0f + 30 * t)),
                      {kOlive, kOliveDark, 3.0f, 4, 0});
        }
    }
    ink.Shape(shield(1.0f), {kBrass, kGoldShade, 4.0f, 8, 3, 0.4f});
    ink.Shape(shield(0.84f), {kSteelBlue, kSteelBlue.Darker(0.3f), 3.0f, 10, 0});
    ink.Flat(shield(0.84f).Transformed(Affine::Translate(m.x, m.y) * Affine::ScaleBy(0.5f, 1) *
                                       Affine::Translate(-m.x, -m.y))
                 .Translated({-30, 0}),
             kWhite, 0.08f);
    icons::Star(ink, {m.x, m.y - 10}, 170);
    return c;
}

// A red cloth ribbon with folded tails, for the dialog titles.
Canvas Ribbon() {
    const int w = 420, h = 96;
    Canvas c(w, h);
    Ink ink(c);
    using namespace palette;
    for (int side : {-1, 1}) {
        float x0 = side < 0 ? 6.0f : w - 6.0f;
        float x1 = side < 0 ? 70.0f : w - 70.0f;
        Path tail;
        tail.AddPolygon({{x0, 26}, {x1, 26}, {x1, 86}, {x0, 86}, {x0 + side * -18.0f, 56}});
        ink.Shape(tail, {kRed.Darker(0.3f), kRed.Darker(0.45f), 3.5f, 4, 0});
    }
    Path band;
    band.AddRoundRect(44, 8, w - 88, 66, 10);
    ink.Shape(band, {kRed, kRed.Darker(0.25f), 3.5f, 8, 3, 0.35f});
    ink.Line({{60, 20}, {w - 60.0f, 20}}, 2.0f, kWhite, 0.35f);
    ink.Line({{60, 62}, {w - 60.0f, 62}}, 2.0f, kRed.Darker(0.4f), 0.6f);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    out.SetFolder(argc > 1 ? argv[1] : "generated");
    Canvas left = Door();
    out.Save(left, "Transition/door_left");
    out.Save(Mirror(left), "Transition/door_right");
    out.Save(Logo(), "Transition/logo");
    out.Save(Ribbon(), "Dialogs/title_ribbon");
    if (!out.Ok()) std::fprintf(stderr, "gen_shell: could not write every picture\n");
    return out.ExitCode();
}
