// Writes effect sprites under <out>/Textures/Effects/ and the build plates under
// <out>/Textures/Field/.

#include <cstdio>
#include <string>

#include "Effects.h"
#include "Palette.h"

using namespace vex::art;

namespace {

std::string gOut;
bool gOk = true;

void Save(const Canvas& c, const std::string& name) {
    gOk = c.SavePng(gOut + "/Textures/" + name + ".png") && gOk;
}

void Plate(bool highlight) {
    Canvas c(112, 72);
    Ink ink(c);
    Path rim;
    rim.AddEllipse({56, 38}, 50, 28);
    Color stone = Color::Hex(0x8e8a80);
    ink.Shape(rim, {stone, stone.Darker(0.3f), 3.5f, 6, 2, 0.35f});
    Path top;
    top.AddEllipse({56, 35}, 40, 20);
    ink.Flat(Stroke(top, 2.5f), kOutline, 0.6f);
    ink.Flat(top, Color::Hex(0x6f6b63));
    // Hazard chevrons marking the spot.
    for (int i = -2; i <= 2; ++i) {
        float x = 56 + static_cast<float>(i) * 14;
        Path chev;
        chev.AddPolygon({{x - 5, 28}, {x + 1, 28}, {x + 6, 35}, {x + 1, 42}, {x - 5, 42}, {x, 35}});
        c.Fill(Mask::Fill(chev, 112, 72).Intersect(Mask::Fill(top, 112, 72)),
               Color::Hex(0xf2c230), 0.85f);
    }
    if (highlight) {
        Path glow;
        glow.AddEllipse({56, 38}, 54, 32);
        c.Fill(Mask::Fill(Stroke(glow, 6), 112, 72), Color::Hex(0xfff27a), 0.9f);
        c.Fill(Mask::Fill(top, 112, 72), Color::Hex(0xfff6a0), 0.35f);
    }
    Save(c, highlight ? "Field/build_plate_highlight" : "Field/build_plate");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_effects OUTPUT_DIR\n");
        return 2;
    }
    gOut = argv[1];
    const int frames = 8;
    for (int i = 0; i < frames; ++i) {
        Canvas c(128, 128);
        Ink ink(c);
        effects::Explosion(ink, {64, 68}, 50, static_cast<float>(i) / (frames - 1), 42);
        Save(c, "Effects/Explosion/" + std::to_string(i));
    }
    {
        Canvas c(64, 40);
        Ink ink(c);
        effects::MuzzleFlash(ink, {6, 20}, 0, 40, 5);
        Save(c, "Effects/muzzle_flash");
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
        Save(c, "Effects/star");
    }
    Plate(false);
    Plate(true);
    return gOk ? 0 : 1;
}
