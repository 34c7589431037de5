// Writes effect sprites under <out>/Textures/Effects/ (explosion, muzzle flash, star, the
// critical mark, the freeze overlay, the freeze-immune badge, the spinning coin) and the build
// plates under <out>/Textures/Field/.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ArtOutput.h"
#include "Effects.h"
#include "Icons.h"
#include "Palette.h"
#include "Rng.h"

using namespace vex::art;

namespace {

ArtOutput out("Textures/");

// A build plate seen at the field's low angle: a flat stone disc, 34 px deep, so that under a
// unit's feet it stays inside the lane.
void Plate(bool highlight) {
    const int w = 112, h = 48;
    Canvas c(w, h);
    Ink ink(c);
    Path rim;
    rim.AddEllipse({56, 25}, 50, 17);
    Color stone = Color::Hex(0x8e8a80);
    ink.Shape(rim, {stone, stone.Darker(0.3f), 3.5f, 4, 2, 0.35f});
    Path top;
    top.AddEllipse({56, 23}, 40, 11);
    ink.Flat(Stroke(top, 2.5f), kOutline, 0.6f);
    ink.Flat(top, Color::Hex(0x6f6b63));
    // Hazard chevrons marking the spot.
    for (int i = -2; i <= 2; ++i) {
        float x = 56 + static_cast<float>(i) * 14;
        Path chev;
        chev.AddPolygon({{x - 5, 19}, {x + 1, 19}, {x + 6, 23}, {x + 1, 27}, {x - 5, 27}, {x, 23}});
        c.Fill(Mask::Fill(chev, w, h).Intersect(Mask::Fill(top, w, h)), Color::Hex(0xf2c230),
               0.85f);
    }
    if (highlight) {
        Path glow;
        glow.AddEllipse({56, 25}, 54, 20);
        c.Fill(Mask::Fill(Stroke(glow, 5), w, h), Color::Hex(0xfff27a), 0.9f);
        c.Fill(Mask::Fill(top, w, h), Color::Hex(0xfff6a0), 0.35f);
    }
    out.Save(c, highlight ? "Field/build_plate_highlight" : "Field/build_plate");
}

// A lane's trodden dirt path, laid over the background's grass strip: soft-edged, with ruts and
// pebbles, so the lane reads at a glance. Designed on a 1280x96 strip and drawn at the size the
// battle shows it, 1347x101 output pixels at the design resolution (the lane template draws it
// at one pixel per pixel), so the renderer copies it without scaling.
void LaneStrip() {
    const int w = 1347, h = 101;
    const float designW = 1280, designH = 96;
    const float kx = designW / static_cast<float>(w), ky = designH / static_cast<float>(h);
    Canvas c(w, h);
    Mask all(0, 0, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) all.Ref(x, y) = 1.0f;
    const Color dirt = Color::Hex(0xb38d5c), dark = Color::Hex(0x8f6d44);
    c.FillShader(all, [&](float px, float py) {
        // The design's own coordinates.
        const float x = px * kx, y = py * ky;
        // Edges wander a little along the lane and fade out over 14 px.
        float edge = 10.0f + 4.0f * std::sin(x * 0.013f) + 3.0f * std::sin(x * 0.041f + 1.3f);
        float d = std::min(y - edge, designH - edge - y);
        float a = std::clamp(d / 14.0f, 0.0f, 1.0f) * 0.72f;
        float rut = std::exp(-std::pow((y - 36.0f) / 4.0f, 2.0f)) + std::exp(-std::pow((y - 62.0f) / 4.0f, 2.0f));
        return dirt.Mix(dark, std::clamp(rut * 0.6f, 0.0f, 1.0f)).WithAlpha(a);
    });
    Ink ink(c);
    Rng rng(77);
    for (int i = 0; i < 140; ++i) {
        float x = rng.Range(4.0f, 1276.0f), y = rng.Range(24.0f, 72.0f);
        Path pebble;
        pebble.AddEllipse({x / kx, y / ky}, rng.Range(1.5f, 3.5f) / kx, rng.Range(1.0f, 2.2f) / ky);
        ink.Flat(pebble, i % 3 ? Color::Hex(0x7a5c3a) : Color::Hex(0xd8c098), 0.7f);
    }
    out.Save(c, "Field/lane_strip");
}

// A ground lane the level does not play: the strip under a dark wash with a hatch of faint
// diagonal planks, and a striped barrier at each end, so it reads as closed, not as a free lane.
void LaneClosed() {
    const int w = 1280, h = 101;
    Canvas c(w, h);
    Mask all(0, 0, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) all.Ref(x, y) = 1.0f;
    const Color wash = Color::Hex(0x1e2a1c);
    c.FillShader(all, [&](float x, float y) {
        // Soft top and bottom edges, so the lane seams of the background still show.
        float d = std::min(y, static_cast<float>(h) - y);
        float a = 0.42f * std::clamp(d / 6.0f, 0.0f, 1.0f);
        float stripe = std::fmod(x + y, 46.0f) < 5.0f ? 0.1f : 0.0f;
        return wash.WithAlpha(a + stripe);
    });
    Ink ink(c);
    for (float x0 : {70.0f, 1180.0f}) {
        // Two posts and a red-and-white bar across the lane.
        for (float dx : {0.0f, 64.0f}) {
            Path post;
            post.AddRoundRect(x0 + dx - 5, 22, 10, 62, 3);
            ink.Shape(post, {Color::Hex(0x8a6a44), Color::Hex(0x5e462c), 3.0f, 2, 0});
        }
        Path bar;
        bar.AddRoundRect(x0 - 14, 30, 92, 20, 5);
        ink.Shape(bar, {Color::Hex(0xffffff), Color::Hex(0xd9d2c4), 3.0f, 2, 0});
        for (int i = 0; i < 4; ++i) {
            float x = x0 - 8 + static_cast<float>(i) * 22;
            Path band;
            band.AddPolygon({{x, 32}, {x + 10, 32}, {x + 2, 48}, {x - 8, 48}});
            c.Fill(Mask::Fill(band, w, h).Intersect(Mask::Fill(bar, w, h)), Color::Hex(0xd8342a), 1.0f);
        }
    }
    out.Save(c, "Field/lane_closed");
}

// The critical-hit mark: a red-and-yellow burst with a bold "!" that pops, settles, rises and
// fades over six frames.
void Critical() {
    const float scale[6] = {0.55f, 1.2f, 1.0f, 1.0f, 0.95f, 0.9f};
    const float rise[6] = {0, 0, -2, -6, -10, -14};
    const float alpha[6] = {1, 1, 1, 1, 0.6f, 0.25f};
    for (int i = 0; i < 6; ++i) {
        Canvas layer(96, 64);
        Ink ink(layer);
        Vec2 c{48, 36 + rise[i]};
        float k = scale[i];
        Path burst;
        burst.AddStar(c, 27 * k, 17 * k, 12, 8);
        ink.Shape(burst, {Color::Hex(0xe8322a), Color::Hex(0xb01e1e), 3.5f, 3, 0});
        Path inner;
        inner.AddStar(c, 20 * k, 13 * k, 12, 23);
        ink.Flat(inner, Color::Hex(0xffd23a));
        Path bang;
        bang.AddRoundPolygon({c + Vec2{-4.5f, -15} * k, c + Vec2{4.5f, -15} * k, c + Vec2{2.5f, 4} * k,
                              c + Vec2{-2.5f, 4} * k},
                             2 * k);
        bang.AddCircle(c + Vec2{0, 10} * k, 3.6f * k);
        ink.Shape(bang, {palette::kWhite, Color::Hex(0xf0e0c0), 2.8f, 1.0f, 0});
        // Speed ticks thrown off on the pop.
        if (i == 1 || i == 2)
            for (int t = 0; t < 6; ++t) {
                float a = Radians(30.0f + 60.0f * static_cast<float>(t));
                Vec2 d{std::cos(a), std::sin(a) * 0.7f};
                ink.Line({c + d * 31, c + d * 40}, 3.0f, Color::Hex(0xffd23a));
            }
        Canvas c2(96, 64);
        c2.Draw(layer, Affine{}, alpha[i]);
        out.Save(c2, "Effects/Critical/" + std::to_string(i));
    }
}

// The ice block laid over a frozen unit or zombie (filled upwards by the game): translucent
// cyan with facets, frost along the top and a white rim.
void Freeze() {
    // Drawn on a 96x128 design and squashed to the 96x96 the characters show it at (a figure is
    // at most 94 px tall), so it is made at the size it is shown.
    Canvas c(96, 96);
    Ink ink(c);
    const float ky = 96.0f / 128.0f;
    auto at = [ky](std::vector<Vec2> pts) {
        for (Vec2& p : pts) p.y *= ky;
        return pts;
    };
    Path block;
    block.AddRoundPolygon(
        at({{10, 14}, {36, 4}, {78, 10}, {90, 40}, {86, 118}, {50, 124}, {8, 116}, {4, 50}}), 6);
    ink.Flat(Stroke(block, 3.0f), Color::Hex(0x2a6f9a), 0.9f);
    ink.Flat(block, Color::Hex(0x8fe3ff), 0.45f);
    const Color facet = Color::Hex(0xd8f6ff);
    ink.Flat(Path().AddPolygon(at({{10, 14}, {36, 4}, {30, 40}, {6, 50}})), facet, 0.35f);
    ink.Flat(Path().AddPolygon(at({{36, 4}, {78, 10}, {60, 34}, {30, 40}})), facet, 0.25f);
    ink.Flat(Path().AddPolygon(at({{60, 34}, {90, 40}, {86, 80}, {62, 70}})), Color::Hex(0x5cc8f0),
             0.25f);
    ink.Flat(Path().AddPolygon(at({{8, 116}, {40, 96}, {50, 124}})), Color::Hex(0x5cc8f0), 0.3f);
    for (auto line : std::vector<std::vector<Vec2>>{{{30, 40}, {40, 70}, {34, 100}},
                                                     {{60, 34}, {62, 70}, {70, 96}},
                                                     {{40, 70}, {62, 70}}}) {
        ink.Line(at(line), 1.6f, palette::kWhite, 0.6f);
    }
    ink.Line(at({{14, 16}, {36, 8}, {74, 13}}), 3.0f, palette::kWhite, 0.85f);
    for (Vec2 g : at({Vec2{24, 24}, Vec2{72, 52}, Vec2{30, 104}})) {
        Path glint;
        glint.AddStar(g, 7, 1.5f, 4);
        ink.Flat(glint, palette::kWhite, 0.95f);
    }
    out.Save(c, "Effects/Freeze");
}

// Shown over the frost zombie when a freeze fails on it: a snowflake struck through in red.
void ImmuneMarker() {
    Canvas c(48, 48);
    Ink ink(c);
    Path disc;
    disc.AddCircle({24, 24}, 20);
    ink.Shape(disc, {Color::Hex(0xe9f8ff), Color::Hex(0xa8dcf0), 3.0f, 3, 0});
    for (int i = 0; i < 3; ++i) {
        float a = Radians(60.0f * static_cast<float>(i) + 90);
        Vec2 d{std::cos(a) * 13, std::sin(a) * 13};
        Vec2 c0{24, 24};
        ink.Line({c0 - d, c0 + d}, 3.0f, Color::Hex(0x3a9fd8));
        for (float s : {1.0f, -1.0f}) {
            Vec2 tip = c0 + d * s;
            Vec2 back = c0 + d * (s * 0.6f);
            Vec2 n{-d.y * 0.3f, d.x * 0.3f};
            ink.Line({back + n, tip, back - n}, 2.2f, Color::Hex(0x3a9fd8));
        }
    }
    icons::Slash(ink, {24, 24}, 44);
    out.Save(c, "Effects/ImmuneMarker");
}

// The dropped coin, spinning on its vertical axis over eight frames, and a still one.
void GoldDrop() {
    for (int i = 0; i <= 8; ++i) {
        Canvas face(48, 48);
        Ink fi(face);
        icons::Coin(fi, {24, 24}, 44);
        Path glint;
        glint.AddStar({16, 14}, 6, 1.3f, 4);
        fi.Flat(glint, palette::kWhite, 0.9f);
        Canvas c(40, 40);
        float squash = i == 8 ? 1.0f : std::fabs(std::cos(kPi * static_cast<float>(i) / 8.0f));
        squash = std::max(squash, 0.12f);
        Affine m = Affine::Translate(20, 20) * Affine::ScaleBy(squash * 40.0f / 48.0f, 40.0f / 48.0f) *
                   Affine::Translate(-24, -24);
        if (squash < 0.5f) {
            // Edge-on: the rim's thickness shows.
            Ink ink(c);
            Path edge;
            edge.AddRoundRect(20 - 3.5f, 3, 7, 34, 3);
            ink.Shape(edge, {palette::kGoldShade, palette::kGoldShade.Darker(0.2f), 2.5f, 0, 0});
        }
        c.Draw(face, m);
        out.Save(c, i == 8 ? "Effects/gold_coin" : "Effects/GoldDrop/" + std::to_string(i));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!out.Open(argc, argv, "gen_effects")) return 2;
    const int frames = 12;
    for (int i = 0; i < frames; ++i) {
        Canvas c(128, 128);
        Ink ink(c);
        effects::Explosion(ink, {64, 68}, 50, static_cast<float>(i) / (frames - 1), 42);
        out.Save(c, "Effects/Explosion/" + std::to_string(i));
    }
    {
        Canvas c(64, 40);
        Ink ink(c);
        effects::MuzzleFlash(ink, {6, 20}, 0, 40, 5);
        out.Save(c, "Effects/muzzle_flash");
    }
    {
        Canvas c(32, 32);
        Ink ink(c);
        Path glow;
        glow.AddCircle({16, 16}, 9);
        ink.Flat(glow, Color::Hex(0xfff4b0), 0.35f);
        Path star;
        star.AddStar({16, 16}, 15, 4.5f, 4);
        ink.Flat(star, Color::Hex(0xfff6c8));
        Path core;
        core.AddCircle({16, 16}, 3.5f);
        ink.Flat(core, palette::kWhite);
        out.Save(c, "Effects/star");
    }
    Plate(false);
    Plate(true);
    LaneStrip();
    LaneClosed();
    Critical();
    Freeze();
    ImmuneMarker();
    GoldDrop();
    return out.ExitCode();
}
